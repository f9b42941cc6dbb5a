// The engine as a whole. A game builds on the stage; a port feeds it time and input and draws its
// frames. With the same device and the same calls, a run is the same run.
#pragma once

#include <optional>
#include <string>

#include "engine/device/device.hpp"
#include "engine/display/group.hpp"
#include "engine/display/picture_sizes.hpp"
#include "engine/display/shapes.hpp"
#include "engine/input/button_keys.hpp"
#include "engine/input/touch_router.hpp"
#include "engine/motion/scheduler.hpp"
#include "engine/motion/timeline.hpp"
#include "engine/native/alerts.hpp"
#include "engine/native/notifications.hpp"
#include "engine/native/theme.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scenes/scene_manager.hpp"

namespace engine {

class TextField;

struct SystemEvent {
    enum class Type { applicationSuspend, applicationResume };

    Type type = Type::applicationResume;
};

namespace events {

/// The tick: 30 times a second, whatever the display does.
inline constexpr Event<> enterFrame{"enterFrame"};
inline constexpr Event<SystemEvent> system{"system"};

}  // namespace events

class Stage {
public:
    /// The physics step. Every second one is followed by a tick.
    static constexpr Duration kStep = Duration(1s) / 60;

    Stage(Device& device, Size contentArea, Theme theme = {});
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    // For the game.

    /// Holds the scenes at its very back, and above them whatever outlives a scene.
    Group& root() { return *root_; }
    /// Above the root, and below the alerts.
    Group& overlay() { return *overlay_; }
    Size size() const { return size_; }

    /// At the picture's natural size, unless another is given.
    Handle<Image> newImage(Group& parent, const std::string& file, std::optional<Size> size = {});
    Handle<Text> newText(Group& parent, std::string text, TextStyle style);
    Handle<TextField> newTextField(Group& parent, Size size, double fontSize);
    /// A group above everything, alerts included. Until it is removed it takes all input, even
    /// during a scene change, and the game's time stands still. A touch under way ends.
    Handle<Group> newCover();
    Size naturalSize(const std::string& file) { return pictures_.naturalSize(file); }
    /// Names a missing picture in the log, for an image that is not made by `newImage`.
    void checkPicture(const std::string& file) { pictures_.check(file); }

    /// The rest of the current touch goes to this object alone. An empty handle lets go.
    void setFocus(Handle<Object> object) { touches_.setFocus(std::move(object)); }
    /// An empty handle drops the focus, which the field does not report as the player's leaving.
    void setKeyboardFocus(const Handle<TextField>& field);
    /// A tap there would find no button still waiting to settle.
    bool isSettledAt(Vec2 point) { return touches_.isSettledAt(point); }

    // For the port.

    /// After a stall, only a few ticks' worth of the time is caught up.
    void advance(Duration time);
    void touch(TouchPhase phase, Vec2 point);
    void press(Key key) { press(KeyPress{.key = key}); }
    /// An alert or the text field in use takes the key; else it holds down one of its buttons.
    void press(const KeyPress& key);
    /// `code` is the one that the key's press gave.
    void release(int code);
    void turnWheel(Vec2 point, double notches);
    void type(std::string_view letters);
    void compose(std::string_view letters);
    /// Where typing goes, in content units, while it goes anywhere.
    std::optional<Box> keyboardArea() const;
    void suspend();
    void resume();
    bool isSuspended() const { return isSuspended_; }
    bool isCovered() const { return !covers_->children().empty(); }
    Frame frame() const;
    /// Something moves between ticks, so frames are worth drawing at the display's rate.
    bool isAnimating() const {
        return !isCovered() && (scheduler.isTweening() || physics.isMoving());
    }

    /// The root, the overlay, the alerts and the covers.
    Group& everything() { return *everything_; }

    Device& device;
    const Theme theme;
    Dispatcher events;
    Scheduler scheduler;

private:
    void step();
    /// Keys and the wheel reach no cover, and nothing while the game is away or changes scenes.
    bool takesKeys() const;
    Handle<TextField> typingField() const;

    Size size_;
    Handle<Group> everything_;
    Handle<Group> root_;
    Handle<Group> overlay_;
    Handle<Group> covers_;
    PictureSizes pictures_;
    /// Watches the covers too, for both routers.
    SettleWatch settling_;
    TouchRouter touches_;
    ButtonKeys buttonKeys_;
    /// Takes the touches that a cover leaves, so that the game does not.
    Dispatcher unheard_;
    TouchRouter coverTouches_;
    Handle<Object> keyboardFocus_;
    Timeline clockwork_;
    bool isTickDue_ = false;
    bool isSuspended_ = false;

public:
    Physics physics;
    SceneManager scenes;
    Alerts alerts;
    Notifications notifications;
};

}  // namespace engine
