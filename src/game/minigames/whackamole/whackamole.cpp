/*
 * Runs waves in a loop: `raiseWave` fills the holes, a timer calls `sinkWave`, and that calls
 * `raiseWave` again. Taps arrive as events, change the score or the clock, and take the target out
 * of `wave_`; when none is left, the next wave comes at once. The waves run on their own timeline,
 * so `hold` can freeze them while other animations go on. The play ends on a clock step that finds
 * no time left.
 */
#include "game/minigames/whackamole/whackamole.hpp"

#include <algorithm>
#include <array>

#include "game/data/game_titles.hpp"
#include "game/data/rooms.hpp"
#include "game/minigames/whackamole/object_forge.hpp"

namespace game {
namespace {

/// In fractions of the screen.
struct Hole {
    Vec2 pipe;
    // A target's height, raised and lowered.
    double inY;
    // Heights grow downwards, so the larger number is the lower place, where the pipe's layer
    // covers the target.
    double outY;
};

constexpr std::array<Hole, 5> holePositions{{{{0.325, 0.75}, 0.375, 0.475},
                                             {{0.675, 0.75}, 0.375, 0.475},
                                             {{0.15, 0.9}, 0.525, 0.625},
                                             {{0.5, 0.9}, 0.525, 0.625},
                                             {{0.85, 0.9}, 0.525, 0.625}}};

constexpr Duration kMoveTime = 300ms;
constexpr Duration kStayUpCut = 250ms;
constexpr Duration kShortestStayUp = 1s;
constexpr int kPointsPerCoin = 80;

}  // namespace

Whackamole::Whackamole(App& app)
    : PetGame(app,
              {.title = titles::kWhackABird,
               .tag = "whack",
               .folder = "minigames/whackamole/",
               .exitScene = rooms::kGameRoom.scene,
               .exitOptions = slideRight()},
              {.step = 25ms}),
      waveTimeline_(app.stage.scheduler) {}

void Whackamole::build() {
    const Layout background =
        buildFrame({Layer::background, Layer::targets, Layer::pipes, Layer::instructions,
                    Layer::hud, Layer::topBar, Layer::pause, Layer::end});
    layer(Layer::pause)->alpha = 0;
    for (const Hole& hole : holePositions) {
        factory().newImage(*layer(Layer::pipes), "assets/images/Flappy Flyer/Pipe-02.png",
                           {157, 801}, screen().at(hole.pipe.x, hole.pipe.y));
    }
    // Moves out of the background into the pipes' layer, and so comes to lie in front of the
    // targets.
    layer(Layer::pipes)->insert(background["undergrowth"]);
    factory().newImage(*layer(Layer::hud), "assets/images/minigames/score_plate.png", {230, 80},
                       screen().at(0.5, 0.052));
    showScore(0.05);

    listen(events::mole_hit, &Whackamole::hitBird);
    listen(events::bonus_time_hit,
           [this](const TargetHit& hit) { hitTimeTarget(hit, sounds::unlock_sound); });
    listen(events::bad_mole_hit,
           [this](const TargetHit& hit) { hitTimeTarget(hit, sounds::ball_bounce_sound); });
}

void Whackamole::destroy() {
    // This timeline is the game's own, apart from the `timeline()` used for fades, so it is
    // cancelled here.
    waveTimeline_.cancel();
    PetGame::destroy();
}

void Whackamole::onPlayPressed() {
    timeline().to(layer(Layer::topBar), {.alpha = 0, .time = kPlayFade});
    timeline().to(layer(Layer::pause), {.alpha = 1, .time = kPlayFade});
}

void Whackamole::onInstructionsGone() {
    setRunning();
    startClock(1min, -1s);
    raiseWave();
}

void Whackamole::hold(bool isHeld) {
    layer(Layer::targets)->takesInput = !isHeld;
    isHeld ? waveTimeline_.pause() : waveTimeline_.resume();
}

void Whackamole::onClockStep() {
    // A bad mole can bring the clock to 0 between two steps; the play then ends on the next step,
    // unless a time bonus comes first.
    if (clock() > 0s) return;
    // Stops the waves and the taps, so no target can be hit behind the end screen.
    hold(true);
    // Any started 80 points earn a coin: 0 gives 0, 40 gives 1 and 140 gives 2.
    endPlay(divideRoundingUp(score(), kPointsPerCoin));
}

void Whackamole::raiseWave() {
    // After the last tap, the old wave's timer is still due. Left alone, it would sink the new
    // wave too early.
    waveTimeline_.cancel();
    Group& targets = *layer(Layer::targets);
    targets.removeChildren();

    // At least one target, since an empty wave could not be tapped away, and at most one for each
    // hole, which keeps the walk over the shuffled holes within bounds.
    wave_.resize(random().between(1, holePositions.size()));
    ObjectForge forge(factory(), targets);
    for (Target& target : wave_) target.object = forge.getRandomTarget(random());

    auto holes = holePositions;
    random().shuffle(holes);
    for (auto hole = holes.begin(); Target & target : wave_) {
        target.object->moveTo(screen().at(hole->pipe.x, hole->outY));
        target.outY = target.object->y;
        waveTimeline_.to(target.object, {.y = hole->inY * screen().H, .time = kMoveTime});
        ++hole;
    }
    waveTimeline_.after(stayUpTime_, [this] { sinkWave(); });
}

void Whackamole::sinkWave() {
    // The first wave stays 5 s, counted from the start of its rise, and the one after it 4.75 s;
    // 16 sinkings bring it down to 1 s. A wave that is tapped away never gets here and shortens
    // nothing.
    stayUpTime_ = std::max(stayUpTime_ - kStayUpCut, kShortestStayUp);
    for (const Target& target : wave_) {
        waveTimeline_.to(target.object, {.y = target.outY, .time = kMoveTime});
    }
    waveTimeline_.after(kMoveTime, [this] { raiseWave(); });
}

void Whackamole::hitBird(const TargetHit& hit) {
    send(sounds::unlock_sound);
    addScore(hit.score);
    // Goes on the background layer, because `raiseWave` clears the targets' layer and would take
    // the number with it. The place is read while the target still exists.
    const auto points = factory().newText(*layer(Layer::background), std::to_string(hit.score), 18,
                                          hit.target->position());
    timeline().play(Sequence().tween(points, {.alpha = 0, .time = 500ms}).remove(points));
    takeFromWave(hit.target);
}

void Whackamole::hitTimeTarget(const TargetHit& hit, Event<> sound) {
    moveClock(hit.amount * 1s);
    send(sound);
    takeFromWave(hit.target);
}

void Whackamole::takeFromWave(const Handle<Object>& target) {
    target.remove();
    // Once its object is removed, an entry's handle tests as empty, and that is how the tapped
    // target is found.
    std::erase_if(wave_, [](const Target& one) { return !one.object; });
    if (wave_.empty()) raiseWave();
}

}  // namespace game
