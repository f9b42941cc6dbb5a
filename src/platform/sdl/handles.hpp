// Owners for SDL's objects and subsystems.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <class Object, auto release>
using Owned = std::unique_ptr<Object, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Something that the game cannot start without has failed; SDL's reason is added.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what)
        : std::runtime_error(what + " (" + SDL_GetError() + ")") {}
};

/// Keeps one of SDL's subsystems running, if it starts.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(flag_); }

    bool isRunning() const { return flag_ != 0; }

private:
    Uint32 flag_;
};

}  // namespace platform
