/*
 * Takes a play through its states: build() lays out the screen under the instructions, play()
 * starts the run, pause() and resume() halt and continue it, and end() settles it. Buttons, frames
 * and points arrive as events, and a derived game joins in through buildField(), start() and
 * tick(). state_ gates the handlers: the player moves and a play ends only while running, and
 * points no longer count once it is over. collision() and player() may be used only after build()
 * has set them.
 */
#include "game/minigames/arcade/arcade_game.hpp"

#include <algorithm>

#include "game/data/rooms.hpp"
#include "game/utility/animation.hpp"

namespace game {
namespace {

constexpr int kPointsPerCoin = 200;
constexpr double kCoinTextSize = 24;
constexpr Vec2 kDigitScale{0.7, 0.7};

}  // namespace

ArcadeGame::ArcadeGame(App& app, const ArcadeInfo& info)
    : MinigameModule(app, {.title = info.title,
                           .tag = info.tag,
                           .folder = info.folder,
                           .exitScene = rooms::kMall.scene,
                           .retrySound = sounds::retro_play_sound,
                           .exitSound = sounds::retro_button_sound}),
      info_(info),
      playTimers_(stage().scheduler) {}

void ArcadeGame::destroy() {
    // Games put callbacks that capture themselves on this timeline, so it is cancelled before
    // anything they touch is torn down.
    playTimers_.cancel();
    collision_.reset();
    MinigameModule::destroy();
}

void ArcadeGame::build() {
    using enum Layer;
    makeLayers(
        {background, shots, game, aliens, hud, instructions, buttons, Layer::pause, Layer::end});
    const Layout field = loadLayout("background", background);
    loadLayout("instructions", instructions);
    player_ = field["player"];
    layer(game)->insert(player_);
    for (const auto& object : field.objects) {
        if (object->name.starts_with("button_")) layer(buttons)->insert(object);
    }
    loadPauseScreen();
    endScreen_ = loadEndScreen();
    registerListeners();
    collision_.emplace(stage(), layer(hud)->add());
    layer(hud)->insert(field["scoreboard"]);
    scoreRows_ = layer(hud)->add();
    drawScore();
    // Comes last because the games read player() and the layers while they build their own
    // objects.
    buildField(field);
}

void ArcadeGame::registerListeners() {
    listen(events::play_hit, &ArcadeGame::play);
    listen(events::pause_hit, &ArcadeGame::pause);
    listen(events::resume_hit, &ArcadeGame::resume);
    listen(events::enterFrame, &ArcadeGame::tick);
    listen(events::end_game, [this] { end(Outcome::lost); });
    listen(events::addToScore, &ArcadeGame::addToScore);
    listen(events::left_hit, &ArcadeGame::steer);
    listen(events::right_hit, &ArcadeGame::steer);
}

void ArcadeGame::play() {
    // The state changes in the callback, so ticks during the fade still see State::instructions
    // and nothing moves yet.
    const bool isFirst = fadeInstructions([this] {
        state_ = State::running;
        start();
    });
    if (isFirst) send(sounds::retro_play_sound);
}

void ArcadeGame::pause() {
    send(sounds::retro_button_sound);
    if (!isRunning()) return;
    state_ = State::paused;
    showPauseScreen(true);
    playTimers_.pause();
}

void ArcadeGame::resume() {
    send(sounds::retro_button_sound);
    if (state_ != State::paused) return;
    showPauseScreen(false);
    playTimers_.resume();
    state_ = State::running;
}

void ArcadeGame::steer(const ButtonPress& press) {
    if (press.event.phase == TouchPhase::ended || press.event.phase == TouchPhase::cancelled) {
        stage().setFocus({});
        // Both buttons share one direction, so lifting a finger from either stops the player.
        direction_ = Direction::stopped;
        return;
    }
    // Also for a finger that slid onto the button, whose lifting would otherwise be missed.
    stage().setFocus(press.target);
    direction_ = press.target->name == "button_left" ? Direction::left : Direction::right;
}

void ArcadeGame::stepPlayer() {
    if (!isRunning()) return;
    // With a margin of 0.5, a player 100 wide keeps its centre 50 from the side, so its edge can
    // just touch; a margin of 1 leaves half a width free.
    const double margin = info_.playerMargin * player_->contentBounds().width();
    const double step = static_cast<int>(direction_) * info_.playerSpeed;
    player_->x = std::clamp(player_->x + step, margin, screen().W - margin);
}

// A collision pass runs on after the hit that ends the play, and the end has been paid for.
void ArcadeGame::addToScore(const Points& points) {
    if (state_ == State::over) return;
    score_ += points.amount;
    drawScore();
}

void ArcadeGame::drawScore() {
    scoreRows_->removeChildren();
    drawDigits("score", score_, 0.18);
    // The best score climbs along with the play: with 250 stored and 300 scored, it already shows
    // 300.
    drawDigits("best", std::max(score_, storedBest()), 0.75);
}

void ArcadeGame::drawDigits(std::string name, int value, double across) {
    const auto row = factory().forgeDigitsFromString(*scoreRows_, "assets/images/Mall/Arcade/gui/",
                                                     value, 0.065 * screen().W, kDigitScale);
    row->name = std::move(name);
    row->moveTo(screen().at(across, 0.06) + Vec2{row->localBounds().width() / 2, 0});
}

void ArcadeGame::end(Outcome outcome) {
    if (!isRunning()) return;
    // Set before the payout, so that a second end() stops at the guard above and late points are
    // dropped.
    state_ = State::over;
    // A march that lands calls end() from work on this very timeline, so cancel() has to work from
    // inside a callback.
    playTimers_.cancel();
    // Rounds up: 0 points pay nothing, 1 to 200 pay one coin, and 201 pay two.
    const int coins = (score_ + kPointsPerCoin - 1) / kPointsPerCoin;
    if (info_.canBeWon) showOutcome(outcome, coins);
    finish(score_, coins);
}

void ArcadeGame::showOutcome(Outcome outcome, int coins) {
    const bool isWon = outcome == Outcome::won;
    endScreen_.get<FrameAnimation>("coin")->play();
    // The end screen holds the texts and buttons of both outcomes, so the ones that don't apply
    // are hidden: a win hides the game over text and the retry button.
    endScreen_[isWon ? "game_over_text" : "win_text"]->isVisible = false;
    endScreen_[isWon ? "button_retry" : "button_play_again"]->isVisible = false;
    const auto amount = factory().newText(*layer(Layer::end), std::to_string(coins), kCoinTextSize,
                                          screen().at(0.57, 0.497), palette::kPaper);
    amount->anchor.x = 1;
}

}  // namespace game
