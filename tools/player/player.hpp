// Plays the whole game without a window, as a person would: by touching what is on the screen.
// What cannot be done that way throws a `Blunder`.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/data/events.hpp"
#include "game/data/rooms.hpp"
#include "game/main/game.hpp"
#include "game/utility/app.hpp"
#include "player/headless_device.hpp"
#include "player/temp_folder.hpp"

namespace player {

using namespace game;
namespace events = game::events;

struct Blunder : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How much is alive in the game; equal counts before and after mean that nothing was left behind.
struct Census {
    std::size_t objects = 0;
    std::size_t listeners = 0;
    std::size_t tasks = 0;
    std::size_t bodies = 0;

    bool operator==(const Census&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Census& census);

/// Objects are found by their name, by the text that they show, or by their picture's path or file
/// name. "outer>inner" looks for the one inside the other. Of several, the topmost counts.
class Player {
public:
    using Preparation = std::function<void(FileParsing& saves)>;

    explicit Player(const DeviceOptions& options = {});
    ~Player();

    // Running the game

    /// Starts on the folder as it is: the first time, with the tutorial.
    void launch();
    /// Starts as someone who has seen the tutorial, after `prepare` has changed the saved files.
    void start(const Preparation& prepare = {});
    /// Suspends and ends the game, as closing its window does.
    void quit();
    void restart(std::chrono::seconds timeAway = {});
    /// Minimises the game for that long. A negative time sets the clock back.
    void stepAway(std::chrono::seconds time);

    void wait(Duration time);
    /// Throws when the condition has not come true within the limit.
    void waitUntil(const std::function<bool()>& condition, Duration limit = 10s);
    /// Waits until a scene change has ended.
    void waitForScene();

    // Looking

    /// Among the objects that are showing, whether or not they are scrolled into view.
    Handle<Object> find(std::string_view path);
    std::vector<Handle<Object>> findAll(std::string_view path);
    /// Throws when there is none.
    Handle<Object> get(std::string_view path);
    /// It is showing, and its centre is on the screen.
    bool sees(std::string_view path);
    std::string scene() { return app().stage.scenes.currentName().substr(sizeof "scenes"); }
    const Alert* alert() { return stage().alerts.current(); }
    /// How often an event has been sent since `forgetEvents`, or since the game started.
    int heard(std::string_view event) const;
    void forgetEvents() { heard_.clear(); }
    Census census();

    // Touching

    /// Scrolls the object into view if it is in a list. Throws when something else takes the tap.
    void tap(std::string_view path) { tap(get(path)); }
    void tap(const Handle<Object>& object);
    /// Taps, and waits out the slide of a panel or a scene.
    void tapAndWait(std::string_view path);
    void tapAt(Vec2 point);
    /// As a person would, waits until the buttons under the point have come to rest.
    void waitToSettle(Vec2 point);
    /// Picks the object up and lets go over the point. Throws when something else takes the touch.
    void drag(std::string_view path, Vec2 to);
    void swipe(Vec2 from, Vec2 to);
    void scrollTo(const Handle<Object>& object);
    /// Throws when something else takes the touch.
    void press(std::string_view path);
    void pressAt(Vec2 point);
    /// In small steps, without letting time pass.
    void moveTo(Vec2 point);
    void release();

    /// Taps a button of the alert that is showing.
    void answer(std::string_view label);
    void dismissAlerts();
    /// Takes the shorter way round the ring.
    void walkTo(const RoomInfo& room);

    // Behind the screen

    App& app() { return game_->app(); }
    Stage& stage() { return game_->stage(); }
    const Screen& screen() { return app().screen; }
    /// Reads what is on the disk now.
    FileParsing saves() { return {machine.files, machine.log, machine.clock}; }

    template <class Payload>
    void send(Event<Payload> event, const std::type_identity_t<Payload>& payload = {}) {
        stage().events.send(event, payload);
    }

    TempFolder folder;
    HeadlessDevice machine;
    /// Read when the game starts.
    Settings settings;

private:
    /// Whether the event got to the object, or to something in it, while `action` ran.
    bool reaches(const Handle<Object>& object, Event<Touch> event, const Callback& action);

    NameMap<int> heard_;
    Vec2 finger_;
    /// Last, because it still sends events while it ends.
    std::unique_ptr<Game> game_;
};

}  // namespace player
