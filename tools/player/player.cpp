/*
 * Runs the game's life on the headless device: starting, ending, leaving and coming back, and
 * letting time pass. The clock and the stage are separate, so `wait` moves both, and the other
 * waits are built on it. Events are counted by name through an observer that `launch` puts on each
 * new stage. Actions that cannot go on throw a `Blunder` instead of looping for ever.
 */
#include "player/player.hpp"

#include <algorithm>
#include <ostream>

namespace player {

std::ostream& operator<<(std::ostream& out, const Census& census) {
    return out << census.objects << " objects, " << census.listeners << " listeners, "
               << census.tasks << " tasks, " << census.bodies << " bodies";
}

Player::Player(const DeviceOptions& options) : machine(folder.path(), options) {}

Player::~Player() = default;

void Player::launch() {
    // The old game goes first, because it still sends events while it ends; the counts are cleared
    // after that. Events sent while the new game is being built are not counted, as the observer
    // is set afterwards.
    game_.reset();
    machine.audio.channels.clear();
    forgetEvents();
    game_ = std::make_unique<Game>(machine.device, settings);
    stage().events.observer = [this](std::string_view event) {
        // Looks the name up as a view, so that a string is built only the first time an event is
        // heard.
        const auto counted = heard_.find(event);
        ++(counted == heard_.end() ? heard_[std::string(event)] : counted->second);
    };
}

void Player::start(const Preparation& prepare) {
    // No game is running while its saves are rewritten. `prepare` comes last, so it can change
    // what the two calls before it have saved.
    game_.reset();
    FileParsing files = saves();
    files.initUserData();
    files.saveUserCompleteTutorial();
    if (prepare) prepare(files);
    launch();
}

void Player::quit() {
    stage().suspend();
    game_.reset();
}

void Player::restart(std::chrono::seconds timeAway) {
    // The clock moves while no game exists, so the new one meets the time away when it starts.
    // `stepAway` keeps the same game, suspended.
    quit();
    machine.clock.time += timeAway;
    launch();
}

void Player::stepAway(std::chrono::seconds time) {
    stage().suspend();
    machine.clock.time += time;
    stage().resume();
}

void Player::wait(Duration time) {
    // Time passes in slices of at most one step, the last being what is left over. The clock moves
    // before the stage, so that a step sees its own time. Even a wait of zero advances the stage
    // once.
    do {
        const Duration slice = std::min(time, Stage::kStep);
        machine.clock.time += slice;
        stage().advance(slice);
        time -= slice;
    } while (time > 0ms);
}

void Player::waitUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is tested before the limit: one that already holds costs no time, and one that
    // comes true in the last step still counts.
    for (; !condition(); limit -= Stage::kStep) {
        if (limit <= 0ms) throw Blunder("Waited in vain in " + scene());
        wait(Stage::kStep);
    }
}

void Player::waitForScene() {
    waitUntil([this] { return !stage().scenes.isChanging(); });
}

int Player::heard(std::string_view event) const {
    const auto counted = heard_.find(event);
    return counted == heard_.end() ? 0 : counted->second;
}

Census Player::census() {
    // Starts with the listeners of the stage's own events; those of each object are added below.
    Census census{.listeners = stage().events.listenerCount(),
                  .tasks = stage().scheduler.runCount(),
                  .bodies = stage().physics.bodyCount()};
    stage().everything().forEachDescendant([&](const Handle<Object>& object) {
        ++census.objects;
        census.listeners += object->listeners().listenerCount();
    });
    return census;
}

void Player::answer(std::string_view label) {
    if (!alert()) throw Blunder("There is no alert to answer with " + std::string(label));
    wait(Alerts::kPopTime);
    tap(label);
    wait(Alerts::kGuardTime);
}

void Player::dismissAlerts() {
    while (alert()) {
        // Like a touch, a key waits for a scene change to end.
        if (stage().scenes.isChanging()) {
            wait(50ms);
        } else if (stage().isSuspended() || stage().isCovered()) {
            throw Blunder("The alert takes no keys");
        } else {
            stage().press(Key::escape);
        }
    }
}

void Player::walkTo(const RoomInfo& room) {
    const auto place = [](std::string_view name) {
        return std::ranges::find(kRooms, name, &RoomInfo::scene) - kRooms.begin();
    };
    const auto ring = std::ssize(kRooms);
    while (scene() != room.scene) {
        const std::string from = scene();
        // Counts the steps to the right, adding `ring` so that the remainder is not negative. In a
        // ring of five, going from place 4 to 1 gives 2, so right; from 1 to 4 gives 3, so left. A
        // tie goes right.
        const bool goesRight = (place(room.scene) - place(from) + ring) % ring <= ring / 2;
        tap(goesRight ? "button_right" : "button_left");
        waitForScene();
        if (scene() == from) throw Blunder("The arrow does nothing in " + from);
    }
}

}  // namespace player
