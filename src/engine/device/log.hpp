// Lines for the console.
#pragma once

#include <string_view>

namespace engine {

class Log {
public:
    virtual ~Log() = default;

    /// What the game is doing; shown only on request.
    virtual void trace(std::string_view line) = 0;
    /// Something went wrong; always shown.
    virtual void error(std::string_view line) = 0;
};

}  // namespace engine
