/*
 * Plays the planting of one seed from the sowing to a card that the player taps away. The
 * constructor starts it: sow() drops the seed, awaitWater() gives the can to the player, and
 * water() takes over when the can touches the seed. From there a single timed sequence runs
 * through drops, seedling, sparkles and glow to the card. Tapping the card calls `onDone_`, which
 * tells the owner that the can and the piles are free again.
 */
#include "game/gameplay/greenhouse/planting.hpp"

#include "game/utility/collision.hpp"

namespace game {
namespace {

constexpr char kTag[] = "planting";

constexpr char kSeedPicture[] = "assets/images/garden/seed.png";
constexpr char kFlashPicture[] = "assets/images/garden/watercan_flash.png";
constexpr char kTiltedCanPicture[] = "assets/images/garden/Watering Can-46.png";
constexpr char kDropPicture[] = "assets/images/buttons_other/Waterdrop.png";
constexpr char kSparklePicture[] = "assets/images/garden/Particles/yellow1.png";
constexpr char kGlowPicture[] = "assets/images/garden/Particles/glow_particles.png";
constexpr char kCardPicture[] = "assets/images/garden/button_seedplanted.png";

constexpr Size kCanSize{192, 192};
/// How far a sparkle swings to either side of the seedling, in content units.
constexpr double kSparkleSwing = 24;

constexpr int kDropCount = 20;
constexpr Duration kDropInterval = 20ms;
constexpr Duration kDropFallTime = 200ms;
constexpr Duration kSparkleLegTime = 300ms;
constexpr Duration kFadeTime = 200ms;

}  // namespace

Planting::Planting(App& app, Handle<Group> layer, Handle<Draggable> can, PlantingPile& pile,
                   Callback onDone)
    : Module(app, kTag),
      layer_(std::move(layer)),
      can_(std::move(can)),
      pile_(pile),
      onDone_(std::move(onDone)) {
    sow();
}

void Planting::sow() {
    // The can stays disabled for the 600 ms in which the seed appears and sinks; awaitWater()
    // enables it again.
    can_->disabled = true;
    const Vec2 abovePile{pile_.x, pile_.contentBounds().yMin - 0.03 * screen().H};
    seed_ = factory().newUnscaledImage(*layer_, kSeedPicture, {15, 20}, abovePile);
    seed_->name = "seed";
    seed_->alpha = 0;
    startFlash();
    timeline().play(Sequence()
                        .tween(seed_, {.alpha = 1, .time = 300ms})
                        .tween(seed_, {.y = pile_.y, .time = 300ms})
                        .then([this] { awaitWater(); }));
}

void Planting::awaitWater() {
    can_->disabled = false;
    // The flash marks the can's resting place. It goes when a drag begins and is made anew when a
    // drag stops without a watering.
    listen(events::began_drag, [this] { flash_.remove(); });
    listen(events::stop_drag, &Planting::startFlash);
    listen(events::check_collision, [this](const Drag& drag) {
        if (drag.target == can_ && isColliding(can_, seed_)) water();
    });
}

void Planting::water() {
    // One watering is enough: from here on, the can may be dragged to no effect.
    send(events::removeAllEvents, {kTag});
    can_->takeFromFinger();

    const auto tiltedCan = factory().newImage(*layer_, kTiltedCanPicture, kCanSize,
                                              seed_->position() + screen().at(0.075, -0.12));
    tiltedCan->rotation = -60;
    send(sounds::watercan_sound);
    // The first wait covers the whole shower: the last of the 20 drops starts after 19 * 20 = 380
    // ms and falls for 200, so the can begins to fade at 580 ms. The later waits likewise match
    // the sparkles' two legs and the glow, which run in sequences of their own; a change to those
    // must be made here too.
    timeline().play(Sequence()
                        .then([this, tiltedCan] { sprinkle(tiltedCan->position()); })
                        .wait((kDropCount - 1) * kDropInterval + kDropFallTime)
                        .tween(tiltedCan, {.alpha = 0, .time = kFadeTime})
                        .remove(tiltedCan)
                        .then([this] { sprout(); })
                        .wait(2 * kSparkleLegTime)
                        .then([this] { glow(); })
                        .wait(kFadeTime)
                        .then([this] { showCard(); }));
}

void Planting::startFlash() {
    flash_ =
        factory().newImage(*layer_, kFlashPicture, kCanSize, {can_->originalX, can_->originalY});
    timeline().play(Sequence()
                        .tween(flash_, {.alpha = 0, .time = 300ms})
                        .tween(flash_, {.alpha = 1, .time = 300ms})
                        .repeat());
}

void Planting::sprinkle(Vec2 canPlace) {
    const Vec2 from = canPlace + screen().at(-0.05, 0.05);
    const Vec2 to = canPlace + screen().at(-0.025, 0.08);
    // All the drops are made at once but hidden, and each has its own delay: number 5 shows up
    // after 100 ms. They start at random points below the can's spout and fade out on the way to
    // the seed.
    for (int i = 0; i < kDropCount; ++i) {
        const auto drop = factory().newImage(*layer_, kDropPicture, {28, 64});
        drop->x = random().within(from.x, to.x);
        drop->y = random().within(from.y, to.y);
        drop->isVisible = false;
        timeline().play(
            Sequence()
                .wait(i * kDropInterval)
                .then([drop] { drop->isVisible = true; })
                .tween(drop, {.x = seed_->x, .y = seed_->y, .alpha = 0, .time = kDropFallTime})
                .remove(drop));
    }
}

void Planting::sprout() {
    seed_.remove();
    // Must be set before the calls below, since sparkle() and later glow() take their places from
    // the seedling.
    seedling_ = pile_.showSeedling();
    send(sounds::seedling_sound);
    send(sounds::stop_water_sound);
    sparkle(-kSparkleSwing);
    sparkle(kSparkleSwing);
}

// Sends a star from the foot of the seedling across its middle to the tip. With the centre at 200
// and a `side` of 24, x runs from 224 to 176 and ends at 200; the call with -24 mirrors it, so
// that the two paths cross.
void Planting::sparkle(double side) {
    const Box plant = seedling_->contentBounds();
    const Vec2 centre = seedling_->position();
    const auto star =
        factory().newImage(*layer_, kSparklePicture, {48, 48}, {centre.x + side, plant.yMax});
    timeline().play(Sequence()
                        .tween(star, {.x = centre.x - side, .y = centre.y, .time = kSparkleLegTime})
                        .tween(star, {.x = centre.x, .y = plant.yMin, .time = kSparkleLegTime})
                        .remove(star));
}

void Planting::glow() {
    const Vec2 tip{seedling_->x, seedling_->contentBounds().yMin};
    const auto light = factory().newImage(*layer_, kGlowPicture, {256, 360}, tip);
    timeline().play(Sequence().tween(light, {.alpha = 0, .time = kFadeTime}).remove(light));
}

void Planting::showCard() {
    send(sounds::alert_sound);
    const auto card = factory().newImage(*layer_, kCardPicture, {700, 800}, screen().centre());
    card->name = "seed_planted_card";
    card->alpha = 0;
    timeline().to(card, {.alpha = 1, .time = kFadeTime});
    // The handler holds its own copy of the callback, because the callback may destroy this
    // Planting, and `onDone_` with it. Nothing after the call may use `this`.
    card->onTap([this, card, onDone = onDone_] {
        send(sounds::stop_seed_sound);
        card.remove();
        onDone();
        return true;
    });
}

}  // namespace game
