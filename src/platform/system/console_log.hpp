// The log on the terminal. Any thread may write to it.
#pragma once

#include <fmt/core.h>

#include <cstdio>

#include "engine/device/log.hpp"

namespace platform {

class ConsoleLog : public engine::Log {
public:
    explicit ConsoleLog(bool isVerbose) : isVerbose_(isVerbose) {}

    void trace(std::string_view line) override {
        if (isVerbose_) print(stdout, line);
    }
    void error(std::string_view line) override { print(stderr, fmt::format("quillop: {}", line)); }

private:
    // Unlike fmt::print, this does not throw when the terminal has gone.
    static void print(std::FILE* stream, std::string_view line) {
        std::fprintf(stream, "%.*s\n", static_cast<int>(line.size()), line.data());
        std::fflush(stream);
    }

    bool isVerbose_;
};

}  // namespace platform
