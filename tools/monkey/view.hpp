// One look at the screen: what is showing, and what a finger could reach.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/player.hpp"

namespace monkey {

using namespace player;
namespace events = game::events;

/// It goes out of date with the next touch or tick.
class View {
public:
    explicit View(Player& player);

    const std::string& scene() const { return scene_; }
    /// Null in a minigame.
    const RoomInfo* room() const;

    /// The topmost showing object of that name.
    Handle<Object> find(std::string_view name) const;
    bool shows(std::string_view name) const { return static_cast<bool>(find(name)); }
    /// The showing objects that listen for taps or touches, covered or not.
    const std::vector<Handle<Object>>& controls() const { return controls_; }

    /// A point at which the hit test gets to the object before anything else that listens.
    std::optional<Vec2> aimAt(const Handle<Object>& object) const;
    /// The same for any object of that name.
    std::optional<Vec2> aimAt(std::string_view name) const;

private:
    void collect(const Group& group);
    bool isOnTopAt(const Handle<Object>& object, Vec2 point) const;

    Stage& stage_;
    std::string scene_;
    std::vector<Handle<Object>> named_;
    std::vector<Handle<Object>> controls_;
};

}  // namespace monkey
