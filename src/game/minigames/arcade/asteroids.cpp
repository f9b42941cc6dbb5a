/*
 * Keeps a stream of enemies falling towards the ship. Each tick lowers them, moves ship and shots,
 * and runs the collision pass, whose events bring the score and the end. New enemies are appended
 * above the last one, which keeps enemies_ sorted by height; dropEnemies() and takeNextPlace()
 * both rely on that order.
 */
#include "game/minigames/arcade/asteroids.hpp"

#include <fmt/core.h>

#include "game/data/game_titles.hpp"

namespace game {
namespace {

struct AsteroidKind {
    std::string_view picture;
    int health;
    Size hitbox;
    int score;
};

constexpr AsteroidKind asteroidKinds[] = {
    {"roid2", 2, {400, 300}, 100},
    {"roid3", 3, {340, 300}, 200},
    {"roid1", 4, {350, 300}, 350},
    {"asteroidsalien", 5, {200, 90}, 500},
};

constexpr std::size_t kFullField = 10;
constexpr double kFallSpeed = 3;

}  // namespace

Asteroids::Asteroids(App& app)
    : ShooterGame(app,
                  {.title = titles::kAsteroids,
                   .tag = "asteroids",
                   .folder = "minigames/asteroids/",
                   .playerSpeed = 6,
                   .canBeWon = false},
                  {.hitbox = {25, 85}, .cooldown = 250ms, .shotSpeed = 18}) {}

void Asteroids::tick() {
    if (isRunning()) dropEnemies();
    stepShip();
    moveShots();
    if (!isRunning()) return;
    collision().updateAsteroidsCollision(hitbox(), enemies_, shots());
    // Also keeps the list from being empty at the next tick, when dropEnemies() reads its front
    // unchecked.
    if (enemies_.empty()) fillField();
}

Handle<Object> Asteroids::newShot() {
    const double side = 0.005 * screen().H;
    const auto shot =
        layer(Layer::shots)->add<Rect>(Size{side, side}, RectLook{.fill = palette::kYellow});
    shot->moveTo(player()->position());
    return shot;
}

void Asteroids::dropEnemies() {
    for (const auto& enemy : enemies_) enemy->y += kFallSpeed;
    if (enemies_.front()->contentBounds().yMin <= screen().H) return;
    // They are far enough apart that only the lowest can have left.
    enemies_.front().remove();
    // remove() has emptied the handle, and erasing it leaves the others in order.
    forgetRemoved(enemies_);
    fillField();
}

void Asteroids::fillField() {
    // Enemies that were shot are not replaced at once: the gaps are filled when the lowest one
    // leaves the screen or none is left.
    while (enemies_.size() < kFullField) {
        const auto enemy = newEnemy();
        // The place is taken before the enemy joins the list, since it is measured from the enemy
        // now at the back.
        enemy->moveTo(takeNextPlace());
        enemies_.push_back(enemy);
    }
}

Handle<Enemy> Asteroids::newEnemy() {
    const AsteroidKind& kind = random().pick(asteroidKinds);
    const auto enemy = layer(Layer::game)->add<Enemy>(stage());
    const auto newPicture = [&](std::string_view suffix) {
        const auto picture = stage().newImage(
            *enemy,
            fmt::format("assets/images/Mall/Arcade/asteroids/{}{}.png", kind.picture, suffix));
        picture->setScale(screen().scale());
        return picture;
    };
    enemy->name = "enemy";
    enemy->health = kind.health;
    enemy->score = kind.score;
    enemy->normalImage = newPicture("");
    enemy->flashImage = newPicture("flash");
    enemy->flashImage->isVisible = false;
    enemy->hitbox = newHitbox(*enemy, kind.hitbox);
    return enemy;
}

Vec2 Asteroids::takeNextPlace() {
    Vec2 place = screen().at(isNextOnLeft_ ? 0.2 : 0.7, 0.05);
    isNextOnLeft_ = !isNextOnLeft_;
    if (!enemies_.empty()) {
        const double highest = enemies_.back()->y;
        // On a screen 1000 high the first enemy starts at 50, and the second between -350 and
        // -200, out of sight above the top.
        place.y = random().within(highest - 0.4 * screen().H, highest - 0.25 * screen().H);
    }
    return place;
}

}  // namespace game
