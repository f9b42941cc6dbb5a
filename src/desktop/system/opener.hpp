// Hands links and mails to the player's own programs, without waiting for them.
#pragma once

#include <filesystem>
#include <future>
#include <list>

#include "desktop/system/launcher.hpp"
#include "engine/device/device.hpp"

namespace desktop {

class Opener {
public:
    Opener(Launcher& launcher, engine::Log& log) : launcher_(launcher), log_(log) {}
    /// Programs that are still open stay open.
    ~Opener() { stop_.request_stop(); }

    void openUrl(std::string_view url);
    /// An empty path attaches nothing. False when the mail program failed at once, as it does when
    /// it is missing or finds no composer; a composer that stays open is a success.
    bool composeMail(const engine::Mail& mail, const std::filesystem::path& attachment);

private:
    /// False when the program failed within `patience`.
    bool start(Command command, std::string failure, engine::Duration patience = {});

    Launcher& launcher_;
    engine::Log& log_;
    std::stop_source stop_;
    std::list<std::future<bool>> running_;
};

}  // namespace desktop
