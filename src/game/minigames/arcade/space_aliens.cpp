/*
 * Marches a formation of aliens down the screen while beams and shots cross it. Two repeating
 * timers, set up by start(), drive the march and the aliens' fire, while tick() moves ship, beams
 * and shots and then tests them. The play is won when no alien is left, and lost when the
 * formation lands or the collision pass reports the end.
 */
#include "game/minigames/arcade/space_aliens.hpp"

#include <fmt/core.h>

#include "game/data/game_titles.hpp"

namespace game {
namespace {

struct AlienType {
    std::string_view picture;
    int score;
};

/// One for each row, from the top.
constexpr AlienType alienTypes[] = {
    {"purp", 500}, {"green", 250}, {"yellow", 100}, {"orange", 50}, {"red", 25},
};

/// The formation's round, in fractions of the screen.
constexpr Vec2 kMarch[] = {{0.05, 0},  {0.05, 0},  {0.05, 0}, {-0.05, 0},
                           {-0.05, 0}, {-0.05, 0}, {0, 0.03}};
/// An alien below this fraction of the screen's height has landed.
constexpr double kGround = 0.85;
constexpr int kColumns = 6;
constexpr Size kAlienSize{85, 75};
constexpr Size kBeamSize{14, 80};
constexpr double kBeamSpeed = 5;
constexpr Duration kMarchPeriod = 1200ms;
constexpr Duration kBeamPeriod = 1500ms;

std::string pictureFile(std::string_view name) {
    return fmt::format("assets/images/Mall/Arcade/spaceinvaders/{}.png", name);
}

/// Swaps an alien's two pictures.
void toggle(const Group& alien) {
    for (const auto& picture : alien.children()) picture->isVisible = !picture->isVisible;
}

}  // namespace

SpaceAliens::SpaceAliens(App& app)
    : ShooterGame(
          app,
          {.title = titles::kSpaceAliens,
           .tag = "invaders",
           .folder = "minigames/spaceinvaders/",
           .playerSpeed = 3},
          {.hitbox = app.screen.part(0.3, 0.075), .cooldown = 500ms, .shotSpeed = kBeamSpeed}) {}

void SpaceAliens::buildField(const Layout& background) {
    armShip();
    shields_ = {background["left_shield"], background["right_shield"]};
    formation_ = layer(Layer::aliens)->add();
    for (int row = 0; row < std::ssize(alienTypes); ++row) {
        for (int column = 0; column < kColumns; ++column) addAlien(row, column);
    }
}

void SpaceAliens::addAlien(int row, int column) {
    const AlienType& type = alienTypes[row];
    const auto alien = formation_->add<Enemy>(stage());
    alien->name = "alien";
    // health stays at 1 and the pictures for blink() stay empty, so an alien that should survive a
    // hit needs normalImage and flashImage as well.
    alien->score = type.score;
    // The last column starts at 0.82 of the width, and the three steps to the right bring its
    // centre to 0.97, still on the screen.
    alien->moveTo(screen().at(0.07 + column * 0.15, 0.15 + row * 0.08));
    for (const int pose : {1, 2}) {
        const std::string file = pictureFile(fmt::format("{}{}", type.picture, pose));
        // Column 0 shows pose 1 and column 1 pose 2, so neighbours step in turn. Exactly one
        // picture must start visible, since toggle() only flips both.
        factory().newImage(*alien, file, kAlienSize)->isVisible = pose == column % 2 + 1;
    }
    aliens_.push_back(alien);
}

void SpaceAliens::start() {
    // On playTimers(), so that the march and the beams halt with the pause screen and end with the
    // play.
    playTimers().every(kMarchPeriod, [this] { march(); });
    playTimers().every(kBeamPeriod, [this] { fireBeam(); });
}

void SpaceAliens::tick() {
    if (!isRunning()) return;
    stepShip();
    moveBeams();
    moveShots();
    collision().updateInvadersCollision(hitbox(), aliens_, shots(), beams_, shields_);
    // Has no effect if the pass has just ended the play with a loss.
    if (aliens_.empty()) end(Outcome::won);
}

void SpaceAliens::march() {
    // A round takes seven steps: three right, three left and one down, so the formation is back in
    // its column, 3% lower, every 8.4 seconds.
    const Vec2 step = kMarch[marchStep_++ % std::size(kMarch)];
    formation_->moveBy(screen().at(step.x, step.y));
    for (const auto& alien : aliens_) toggle(*alien);
    send(sounds::invaders_move_sound);
    // The bounds are those of the whole formation, so its lowest alien decides.
    if (formation_->contentBounds().yMax > kGround * screen().H) end(Outcome::lost);
}

void SpaceAliens::fireBeam() {
    // Needs at least one alien: tick() ends the play as soon as the list is empty, which cancels
    // this timer.
    const Handle<Enemy> alien = random().pick(aliens_);
    send(sounds::bullet_sound);
    // Taken from the content bounds, because the alien's own position is relative to the
    // formation, which has moved.
    beams_.push_back(newBeam(alien->contentBounds().centre()));
    beams_.back()->name = "beam";
}

void SpaceAliens::moveBeams() {
    for (const auto& beam : beams_) {
        beam->y += kBeamSpeed;
        if (beam->contentBounds().yMin > screen().H) beam.remove();
    }
    forgetRemoved(beams_);
}

Handle<Object> SpaceAliens::newShot() {
    return newBeam(player()->position() - screen().at(0, 0.005));
}

Handle<Object> SpaceAliens::newBeam(Vec2 position) {
    return factory().newImage(*layer(Layer::shots), pictureFile("invadersbeam"), kBeamSize,
                              position);
}

}  // namespace game
