/*
 * Plays the bites as one sequence that can be cancelled, while each crumb flies on a sequence of
 * its own.
 */
#include "game/gameplay/pet_eating.hpp"

namespace game {
namespace {

constexpr int kBites = 3;
constexpr int kCrumbsPerBite = 5;

}  // namespace

void PetEating::eat(Callback onEnd) {
    Sequence bites;
    for (int bite = 0; bite < kBites; ++bite) {
        // Only between bites: three open beaks and two pauses of 100 ms make 500 ms before
        // `onEnd`.
        if (bite > 0) bites.wait(100ms);
        bites.then([this] {
            for (int i = 0; i < kCrumbsPerBite; ++i) throwCrumb();
            body_.replace("beak_closed", "beak_open");
        });
        bites.wait(100ms).then([this] { body_.replace("beak_open", "beak_closed"); });
    }
    bites_ = timeline().play(bites.then(std::move(onEnd)));
}

void PetEating::throwCrumb() {
    // Measured for each crumb, because crumbs live on the stage and not in the pet's group.
    const Vec2 beak = body_.part("beak_closed")->contentBounds().centre();
    const double side = random().between(14, 28);
    const auto crumb = factory().newUnscaledImage(
        stage().root(), "assets/images/buttons_other/Food Particle.png", {side, side}, beak);
    const Vec2 goal = beak + Vec2::polar(random().between(0, 360), 0.15 * screen().W);
    // Not kept in `bites_`, so cancelling the bites leaves the crumb to finish and remove itself.
    timeline().play(Sequence()
                        .tween(crumb, {.x = goal.x, .y = goal.y, .rotation = 350, .time = 300ms})
                        .remove(crumb));
}

}  // namespace game
