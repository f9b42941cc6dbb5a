/*
 * Puts the minigame and a hidden fitting room side by side, and ties button events to both the
 * room and the figure in it. A table pairs each part's event with the switcher method that answers
 * it.
 */
#include "game/scenes/scene_test.hpp"

namespace game {
namespace {

struct Toggle {
    Event<ButtonPress> event;
    void (PartSwitcher::*operation)();
};

constexpr Toggle kToggles[] = {
    {{"color_hit"}, &PartSwitcher::toggleColor},
    {{"cheeks_hit"}, &PartSwitcher::toggleCheeks},
    {{"clothes_hit"}, &PartSwitcher::toggleClothes},
    {{"costumes_hit"}, &PartSwitcher::toggleCostumes},
    {{"ears_hit"}, &PartSwitcher::toggleEars},
    {{"eyebrows_hit"}, &PartSwitcher::toggleEyebrows},
    {{"eyelashes_hit"}, &PartSwitcher::toggleEyelashes},
    {{"feet_hit"}, &PartSwitcher::toggleFeet},
    {{"glasses_hit"}, &PartSwitcher::toggleGlasses},
    {{"hair_hit"}, &PartSwitcher::toggleHair},
    {{"hats_hit"}, &PartSwitcher::toggleHats},
    {{"mustache_hit"}, &PartSwitcher::toggleMustache},
    {{"nose_hit"}, &PartSwitcher::toggleNose},
    {{"patterns_hit"}, &PartSwitcher::togglePatterns},
    {{"shoes_hit"}, &PartSwitcher::toggleShoes},
    {{"tails_hit"}, &PartSwitcher::toggleTails},
};

/// Returns the figure that stands in it.
Handle<PetBody> buildFittingRoom(App& app, Group& room) {
    room.isVisible = false;
    app.assetManager.getAssets("test/fitting_room", room);
    const auto figure = room.add<PetBody>(app);
    figure->name = "figure";
    figure->moveTo(app.screen.at(0.5, 0.362));
    return figure;
}

}  // namespace

// Members are initialised in the order the class declares them, and that order matters here:
// fittingRoom_ must exist before buildFittingRoom() fills it, and the figure returned from there
// is what switcher_ works on.
SceneTest::SceneTest(App& app, Handle<Group> view)
    : game_(app),
      fittingRoom_(app.stage.root().add()),
      switcher_(buildFittingRoom(app, *fittingRoom_)),
      listeners_(app.stage.events) {
    game_.initialize(*view);
    app.assetManager.getAssets("test/test", *view);

    // Capturing the entry by reference is sound because kToggles lives as long as the program. A
    // copy of the loop's reference alone would not outlast a local table.
    for (const Toggle& toggle : kToggles) {
        listeners_.add(toggle.event, [this, &toggle] { (switcher_.*toggle.operation)(); });
    }
    // Opening and closing only flip the visibility, so the figure is not rebuilt between visits.
    listeners_.add(events::wardrobe_hit, [this] { fittingRoom_->isVisible = true; });
    listeners_.add(events::close_hit, [this] { fittingRoom_->isVisible = false; });
}

void SceneTest::exit() {
    listeners_.detach();
    game_.destroy();
}

}  // namespace game
