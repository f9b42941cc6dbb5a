/*
 * Leads a play from the instructions through waiting and running to over, with paused as a side
 * step from running. `buildFrame` wires the buttons to these steps, and the state decides which of
 * them still count. A derived game hooks in through the virtual methods, and has to call
 * `setRunning` itself before pausing can work. The clock timer drives `onClockStep`, and `endPlay`
 * closes the play by stopping that timer, filling the end layer and handing in the results.
 */
#include "game/minigames/pet_game.hpp"

#include <algorithm>

#include "game/utility/animation.hpp"

namespace game {
namespace {

constexpr double kNumberSize = 24;

}  // namespace

PetGame::PetGame(App& app, MinigameInfo info, CountUp countUp, Pictures pictures)
    : MinigameModule(app, std::move(info)), countUp_(countUp), pictures_(pictures) {}

Layout PetGame::buildFrame(std::initializer_list<Layer> layers) {
    makeLayers(layers);
    Layout background = loadLayout("background", Layer::background);
    Layout instructions = loadLayout("instructions", Layer::instructions);
    swapPicture(background, "backdrop", pictures_.backdrop);
    swapPicture(instructions, "how_to", pictures_.howTo);
    listen(events::play_hit, &PetGame::play);
    if (hasLayer(Layer::topBar)) {
        loadLayout("top_HUD", Layer::topBar);
        listen(events::back_topbar_hit, &PetGame::exitToRoom);
        listen(events::close_topbar_hit, &PetGame::exitToRoom);
    }
    if (hasLayer(Layer::pause)) {
        loadPauseScreen();
        listen(events::pause_hit, [this] { setPaused(true); });
        listen(events::resume_hit, [this] { setPaused(false); });
    }
    loadEndScreen().get<FrameAnimation>("coin")->play();
    return background;
}

void PetGame::swapPicture(Layout& layout, std::string_view name, std::string_view file) {
    if (file.empty()) return;
    const auto old = layout.get<Image>(name);
    const auto parent = old->parent();
    if (!parent) return;
    const auto picture =
        factory().newImage(*parent, std::string(file), {old->width, old->height}, old->position());
    picture->name = old->name;
    picture->originalRotation = picture->rotation = old->rotation;
    bool isAbove = false;
    // Walks a copy, because `toFront` reorders the children. The new picture starts on top, so
    // everything that stood above the old one is lifted over it in turn: a, old, b, c, new becomes
    // a, old, new, b, c, and then the old picture goes.
    for (const auto& sibling : std::vector(parent->children())) {
        if (isAbove && sibling != picture) sibling->toFront();
        isAbove = isAbove || sibling == old;
    }
    // The layout's own list has to follow, or later lookups by name would still find the removed
    // picture.
    std::replace(layout.objects.begin(), layout.objects.end(), Handle<Object>(old),
                 Handle<Object>(picture));
    old->remove();
}

void PetGame::play() {
    send(sounds::button_sound);
    // The state is set before the hook runs, so a game may call `setRunning` inside
    // `onInstructionsGone` without being put back to waiting.
    const bool isFirstPress = fadeInstructions([this] {
        state_ = State::waiting;
        onInstructionsGone();
    });
    if (isFirstPress) onPlayPressed();
}

void PetGame::setPaused(bool isPaused) {
    send(sounds::button_sound);
    // Pausing works only from running and resuming only from paused, so a press during the
    // instructions or after the end just makes its sound.
    if (state_ != (isPaused ? State::running : State::paused)) return;
    state_ = isPaused ? State::paused : State::running;
    showPauseScreen(isPaused);
    isPaused ? clockTimer_.pause() : clockTimer_.resume();
    hold(isPaused);
}

void PetGame::showScore(double height) {
    scoreText_ = factory().newText(*layer(Layer::hud), "0", kNumberSize, screen().at(0.5, height));
    scoreText_->name = "running_score";
}

// A collision pass runs on after the hit that ends the play, and the end has been paid for.
void PetGame::addScore(int points) {
    if (state_ == State::over) return;
    score_ += points;
    if (scoreText_) scoreText_->setText(std::to_string(score_));
}

void PetGame::startClock(Duration start, Duration step) {
    factory().newImage(*layer(Layer::hud), "assets/images/minigames/clock_plate.png", {158, 80},
                       screen().at(0.895, 0.052));
    moveClock(start);
    clockTimer_ = timeline().every(1s, [this, step] {
        moveClock(step);
        // Runs after the clock has moved, so a game sees the new time, 0 included.
        onClockStep();
    });
}

void PetGame::moveClock(Duration change) {
    // With 3 seconds left, a change of -5 seconds leaves 0.
    clock_ = std::max(clock_ + change, Duration{});
    clockText_ = factory().getTextTimer(*layer(Layer::hud), clock_);
    clockText_->name = "clock";
    clockText_->moveTo(screen().at(0.85, 0.05));
}

void PetGame::endPlay(int award) {
    if (state_ == State::over) return;
    state_ = State::over;
    clockTimer_.cancel();
    addEndText("score", std::to_string(score_), {0.25, 0.3}, palette::kDeepRed);
    // The stored best dates from before this play, so a new record has to be taken from the score
    // itself.
    addEndText("best", std::to_string(std::max(score_, storedBest())), {0.75, 0.3},
               palette::kDeepBlue);
    const auto shownCoins = addEndText("award", "+0", {0.5, countUp_.height}, palette::kInk);

    Sequence countUp;
    // Each step holds its own number. With a step of 50 ms, an award of 3 shows +1 at 50 ms, +2 at
    // 100 ms and +3 at 150 ms; an award of 0 leaves "+0" standing.
    for (int coins = 1; coins <= award; ++coins) {
        countUp.wait(countUp_.step).then([this, shownCoins, coins] {
            shownCoins->setText("+" + std::to_string(coins));
            send(sounds::coin_gain_sound);
        });
    }
    timeline().play(countUp);
    // Handed in at once, without waiting for the coins to finish counting up on the screen.
    finish(score_, award);
}

Handle<Text> PetGame::addEndText(const char* name, std::string text, Vec2 place, Color color) {
    const auto label = factory().newText(*layer(Layer::end), std::move(text), kNumberSize,
                                         screen().at(place.x, place.y), color);
    label->name = name;
    return label;
}

}  // namespace game
