/*
 * Draws a kind of target by a roll and builds it from a common base with its own picture and
 * payload. `newTarget` fixes at creation which event a tap will send and with what score or time,
 * so whoever listens needs to know nothing of the kinds. A bubble, where there is one, takes the
 * first tap in place of the event.
 */
#include "game/minigames/whackamole/object_forge.hpp"

#include "game/data/sounds.hpp"
#include "game/utility/bird_figure.hpp"

namespace game {
namespace {

/// The highest roll, from 0 to 100, that gives each kind. The rest are bonus birds.
constexpr struct {
    int time_bonus = 5;
    int time_penalty = 20;
    int normal = 60;
    int shielded = 90;
} spawnOdds;

// `bubble` stays empty for every kind but the shielded one, and the tap handler tells them apart
// by it alone.
struct Target : Group {
    Handle<Object> bubble;
};

}  // namespace

Handle<Group> ObjectForge::getRandomTarget(Random& random) {
    // The limits are cumulative and tested from the lowest up: 5 gives a time bonus, 6 a bad mole,
    // 21 a normal one, 61 a shielded one and 91 a bonus.
    const int roll = random.between(0, 100);
    if (roll <= spawnOdds.time_bonus) return getTimeBonus();
    if (roll <= spawnOdds.time_penalty) return getBadMole();
    if (roll <= spawnOdds.shielded) return getNormalMole(roll > spawnOdds.normal);
    return getBonusMole();
}

Handle<Group> ObjectForge::getTimeBonus() {
    const auto target = newTarget(events::bonus_time_hit, {.amount = 5});
    factory_.newImage(*target, "assets/images/buttons_other/Alert.png", {128, 128});
    return target;
}

Handle<Group> ObjectForge::getBadMole() {
    const auto target = newTarget(events::bad_mole_hit, {.amount = -5});
    target->add<BirdFigure>(factory_, "devil");
    return target;
}

Handle<Group> ObjectForge::getNormalMole(bool isShielded) {
    const auto target = newTarget(events::mole_hit, {.score = isShielded ? 100 : 40});
    target->add<BirdFigure>(factory_, "blue");
    if (isShielded) {
        target.as<Target>()->bubble =
            factory_.newImage(*target, "assets/images/buttons_other/Bubble.png", {156, 156},
                              factory_.screen.at(-0.005, 0));
    }
    return target;
}

Handle<Group> ObjectForge::getBonusMole() {
    const auto target = newTarget(events::mole_hit, {.score = 200});
    target->add<BirdFigure>(factory_, "yellow");
    return target;
}

Handle<Group> ObjectForge::newTarget(Event<TargetHit> dispatch, TargetHit hit) {
    const auto target = parent_.add<Target>();
    target->name = "target";
    // Has to be set before the handler below copies `hit`.
    hit.target = target;
    // Captures the dispatcher and not the forge, which may be gone by the time of the tap:
    // Whackamole keeps its forge only while it fills a wave.
    target->onTap([&dispatcher = factory_.stage.events, target, dispatch, hit] {
        if (target->bubble) {
            target->bubble.remove();
            dispatcher.send(sounds::good_tap_sound);
        } else {
            dispatcher.send(dispatch, hit);
        }
        return true;
    });
    return target;
}

}  // namespace game
