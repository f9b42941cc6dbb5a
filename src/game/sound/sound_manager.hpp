// Plays each sound request on the first free channel, and applies the player's two switches.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "game/utility/module.hpp"

namespace game {

class SoundManager : public Module {
public:
    explicit SoundManager(App& app) : Module(app, "sound"), audio_(app.device.audio) {}

    void initialize();

private:
    void play(const sounds::Sound& sound);
    /// Whether a sound that must not repeat too often was asked for a moment ago.
    bool isBlocked(std::string_view name);
    std::optional<int> freeChannel() const;
    void stop(Event<> sound);
    void toggleSound(const Ticked& box);
    void toggleMusic(const Ticked& box);
    void setEffectsAudible(bool isAudible);

    Audio& audio_;
    /// The channel on which each sound that can be stopped was last started.
    std::map<std::string_view, int> rememberedChannels_;
    std::set<std::string_view> blocked_;
};

}  // namespace game
