/*
 * Ties the bedroom's lamp, wardrobe, menu and link button to their events. Whether the light is
 * off is read from the app's black screen, which `handleLampHit` flips together with the glow, the
 * pet's sleep and the saved flag. What needs light goes through `lightFirst`. Opening the wardrobe
 * hides the arrows and the decoration controls, and closing it brings them back.
 */
#include "game/scenes/scene_bedroom.hpp"

#include "game/gameplay/wardrobe/wardrobe_unlocks.hpp"

namespace game {

SceneBedroom::SceneBedroom(App& app, Handle<Group> view)
    : DecoratedRoom(app, view, rooms::kBedroom, "scenes/bedroom"), wardrobe_(app) {
    const auto header = factory().newImage(*view, "assets/images/HUD/Bedroom Lower.png", {768, 257},
                                           screen().at(0.5, 0.955));
    header->name = "floor_header";
    // The header was added to the view just now and would otherwise lie over the buttons.
    interface().toFront();
    raiseWithRoom(layout()["button_lamp"]);
    raiseWithRoom(layout()["lamp_glow"]);
    layout()["button_more_games"]->isVisible = !app.settings.MORE_GAMES_LINK.empty();
    if (!saves().getIfUserDidTutorial()) tutorial_.initialize();
}

void SceneBedroom::addMainListeners(App& app) {
    // Captures the app alone, since it must work when no bedroom exists, and stands under "main"
    // instead of a room's tag.
    const auto unlock = makeListener<LevelUp>(
        [&app](const LevelUp& level) { unlockWardrobe(app.fileParsing, level.current); });
    app.stage.events.send(
        events::addEvent,
        {{.name = std::string(events::leveled_up.name), .func = unlock, .tag = "main"}});
}

void SceneBedroom::enter() {
    DecoratedRoom::enter();
    listen(events::wardrobe_hit, &SceneBedroom::openWardrobe);
    listen(events::close_hit, &SceneBedroom::closeWardrobe);
    wardrobe_.registerListeners();
    // Back to the wardrobe's top list makes the room's last decoration change final, as Close does.
    listen(events::back_hit, [this] {
        if (wardrobe_.goBack()) decor().forgetUndo();
    });
    listen(events::more_games_hit, &SceneBedroom::openMoreGames);
    listen(events::menu_hit, &SceneBedroom::openMenu);
    listen(events::lamp_hit, &SceneBedroom::handleLampHit);
}

void SceneBedroom::acknowledgeArrow() {
    // In the dark the switch of the lamp takes the place of the base's answer.
    if (!lightFirst()) DecoratedRoom::acknowledgeArrow();
}

void SceneBedroom::raise(const Move& move) {
    lightFirst();
    DecoratedRoom::raise(move);
}

void SceneBedroom::handleLampHit() {
    send(sounds::lamp_switch_sound);
    // Taken before the flip: a hidden black screen gives true, so the screen is shown, the glow
    // goes out, and the pet falls asleep and is saved as sleeping.
    const bool isDark = !app().blackScreen->isVisible;
    app().blackScreen->toFront();
    app().blackScreen->isVisible = isDark;
    layout()["lamp_glow"]->isVisible = !isDark;
    send(isDark ? events::doPetSleep : events::doPetAwake);
    saves().changePetData([isDark](PetData& pet) { pet.wasSleeping = isDark; });
}

bool SceneBedroom::lightFirst() {
    // Must be read first, because `handleLampHit` changes it.
    const bool wasDark = app().blackScreen->isVisible;
    if (wasDark) handleLampHit();
    return wasDark;
}

void SceneBedroom::openMenu() {
    send(sounds::button_sound);
    menu_.open();
}

void SceneBedroom::openMoreGames() {
    app().device.native.openUrl(app().settings.MORE_GAMES_LINK);
    send(sounds::button_sound);
}

void SceneBedroom::openWardrobe() {
    if (!wardrobe_.tryOpen()) return;
    // In a dark room the lamp's sound is heard instead of the slide's. The light is on after this,
    // so the `lightFirst` inside `raise` does nothing.
    if (!lightFirst()) send(sounds::menu_slide_sound);
    showArrows(false);
    raise({});
    send(events::hideDeco);
    send(events::center_pet);
}

void SceneBedroom::closeWardrobe() {
    // With the wardrobe shut there is no opening to undo, so neither the room nor the pet is
    // moved.
    if (!wardrobe_.isOpen()) return;
    send(sounds::menu_slide_sound);
    showArrows(true);
    wardrobe_.close();
    lower({});
    send(events::showDeco);
    send(events::reset_pet_position);
}

}  // namespace game
