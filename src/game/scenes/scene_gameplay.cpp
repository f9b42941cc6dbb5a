/*
 * Builds the minigame named by the "game" parameter and runs it in a group of its own, with the
 * HUD and the pet hidden. An unknown title leaves `game_` empty and leads to the game room, so the
 * later steps must allow for that.
 */
#include "game/scenes/scene_gameplay.hpp"

#include "game/data/rooms.hpp"
#include "game/minigames/minigame_list.hpp"

namespace game {

SceneGameplay::SceneGameplay(App& app, Handle<Group> view, const SceneParams& params,
                             MinigameMemory& memory)
    : Module(app, "gameplay"),
      gameTitle_(params.contains("game") ? params.at("game") : ""),
      game_(makeMinigame(gameTitle_, app, memory)) {
    send(events::hideHUD);
    send(events::hidePet);
    if (game_) {
        game_->initialize(*view->add());
    } else {
        log().error("Unknown minigame: " + gameTitle_);
        app.changeScene(rooms::kGameRoom.scene);
    }
}

void SceneGameplay::enter() {
    listen(events::submit_score, &SceneGameplay::keepBest);
}

void SceneGameplay::exit() {
    endWork();
    if (!game_) return;
    game_->destroy();
    send(events::game_finished);
}

void SceneGameplay::keepBest(const FinalScore& result) {
    HighScoreTable scores = saves().getHighScores();
    // An equal score is not written again: with 12 saved, 12 returns here and 13 is kept.
    if (result.score <= scores[gameTitle_]) return;
    scores[gameTitle_] = result.score;
    saves().saveHighScores(scores);
}

}  // namespace game
