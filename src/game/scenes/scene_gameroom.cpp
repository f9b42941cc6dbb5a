/*
 * Joins the ball, the picker panel and the launcher into one room. The plan has no back event, so
 * the panel keeps to a single list that does not scroll. `enter` ties the picker's buttons to the
 * launcher.
 */
#include "game/scenes/scene_gameroom.hpp"

#include "game/data/game_titles.hpp"

namespace game {
namespace {

struct GameButton {
    Event<ButtonPress> event;
    std::string_view title;
};

// Each button has an event of its own, so a row is all that links it to a game: `flappy_flyer_hit`
// launches `titles::kFlappyFlyer`.
constexpr GameButton kGameButtons[] = {
    {{"matching_hit"}, titles::kMatchingGame},
    {{"endless_flying_hit"}, titles::kEndlessFlyer},
    {{"flappy_flyer_hit"}, titles::kFlappyFlyer},
    {{"whackamole_hit"}, titles::kWhackABird},
    {{"matching_birds_hit"}, titles::kMatchingBirds},
};

}  // namespace

SceneGameroom::SceneGameroom(App& app, Handle<Group> view)
    : DecoratedRoom(app, std::move(view), rooms::kGameRoom, "scenes/gameroom/gameroom"),
      ball_(app),
      panel_(app, rooms::kGameRoom,
             {.layout = "scenes/gameroom/game_select",
              .mainList = "scenes/gameroom/game_select_options",
              .mainListType = ListType::games,
              .openEvent = events::games_hit,
              .closeEvent = events::close_games_hit}),
      launcher_(app) {
    // The games come back here, and have hidden both.
    send(events::showHUD);
    send(events::showPet);
    ball_.initialize(interface());
}

void SceneGameroom::enter() {
    DecoratedRoom::enter();
    panel_.enter();
    for (const GameButton& button : kGameButtons) {
        // The title is copied as a view, which stays valid because the constant text behind it
        // does.
        listen(button.event, [this, title = button.title] { launcher_.launch(title); });
    }
    launcher_.readEnergy();
}

}  // namespace game
