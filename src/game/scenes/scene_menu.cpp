/*
 * Shows the title screen over a moving background and answers its buttons. The constructor does
 * all the setting up, including the listeners, which stand in a list of the menu's own. `exit`
 * therefore has to detach them itself, and brings back the HUD and the pet that the constructor
 * hid.
 */
#include "game/scenes/scene_menu.hpp"

#include "game/data/game_titles.hpp"
#include "game/data/service_events.hpp"

namespace game {
namespace {

constexpr Event<ButtonPress> gamecenter_hit{"gamecenter_hit"};

// In content units.
constexpr double kTitleHigh = 200;
// Larger than `kTitleHigh`, because y grows downwards.
constexpr double kTitleLow = 300;

}  // namespace

SceneMenu::SceneMenu(App& app, Handle<Group> view)
    : Module(app, "title_menu"), background_(app.factory), listeners_(app.stage.events) {
    send(events::hideHUD);
    send(events::hidePet);
    background_.initialize(*view);
    const Layout layout = assets().getAssets("menu/menu", *view);
    bob(layout["title"]);
    layout["button_more_games"]->isVisible = !app.settings.MORE_GAMES_LINK.empty();

    listeners_.add(events::play_hit, [this] { play(); });
    listeners_.add(events::more_games_hit, [this] { openMoreGames(); });
    listeners_.add(gamecenter_hit, [this] { openLeaderboards(); });
    listeners_.add(events::enterFrame, [this] { background_.update(); });
}

void SceneMenu::exit() {
    // Before the background goes, since the frame listener updates it.
    listeners_.detach();
    timeline().cancel();
    background_.destroy();
    send(events::showHUD);
    send(events::showPet);
}

void SceneMenu::bob(const Handle<Object>& title) {
    // The first move brings the title to the top from wherever the layout put it. The loop then
    // starts and ends at 200, so it repeats every 1.2 seconds without a jump.
    timeline().to(title, {.y = kTitleHigh, .time = 300ms}, [this, title] {
        timeline().play(Sequence()
                            .tween(title, {.y = kTitleLow, .time = 600ms})
                            .tween(title, {.y = kTitleHigh, .time = 600ms})
                            .repeat());
    });
}

void SceneMenu::play() {
    // `SceneGameplay` reads "game" to choose what to build.
    app().changeScene("scene_gameplay", {.params = {{"game", std::string(titles::kFlappyFlyer)}}});
    send(sounds::button_sound);
}

void SceneMenu::openMoreGames() {
    app().device.native.openUrl(app().settings.MORE_GAMES_LINK);
    send(sounds::button_sound);
}

void SceneMenu::openLeaderboards() {
    send(sounds::button_sound);
    send(events::openGameCenter);
}

}  // namespace game
