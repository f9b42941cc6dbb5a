/*
 * Runs the costume shop in a bottom panel that keeps a stack of lists: a choice in the first list
 * pushes a list of costumes, and a tap there dresses the pet. A visit starts with open(), which
 * builds the panel and its listeners before it asks the panel to slide up, and ends with
 * destroy(), handed to the panel's close() as a callback. Unlocking by level stands apart from the
 * visits: its listener captures the app and no Boutique.
 */
#include "game/gameplay/boutique.hpp"

#include "game/data/costumes.hpp"
#include "game/data/rooms.hpp"
#include "game/utility/option_button_forge.hpp"
#include "game/utility/priced_lists.hpp"

namespace game {
namespace {

/// A fraction of the screen's height.
constexpr double kOpenY = 0.805;

}  // namespace

void Boutique::addMainListeners(App& app) {
    const auto unlock = makeListener<LevelUp>([&app](const LevelUp& level) {
        app.fileParsing.changeSceneData(rooms::kMall.key, [&](SceneData& mall) {
            unlockUpToLevel(mall.costumes, costumeTable(), level.current);
        });
    });
    app.stage.events.send(
        events::addEvent,
        {{.name = std::string(events::leveled_up.name), .func = unlock, .tag = "main"}});
}

void Boutique::initialize() {
    panel_ = stage().root().add<BottomPanel>(app(), "boutique/boutique", kOpenY);
    panel_->name = "boutique";
    app().optionButtonForge->initialize(assets().getData("boutique/boutique_primary"),
                                        panel_->pushList(BottomPanel::Scrolling::none),
                                        {.type = ListType::boutique});
    listen(events::close_boutique_hit, &Boutique::close);
    listen(events::back_boutique_hit, &Boutique::goBack);
    listen(events::primary_chosen, &Boutique::showCostumes);
    listen(events::option_chosen, &Boutique::dressPet);
}

void Boutique::open() {
    if (app().panelLock.isHeld()) return;
    initialize();
    // The panel can refuse to open. What initialize() has just built is then taken down again,
    // before the scene has been told to change.
    if (!panel_->tryOpen()) return destroy();
    send(events::center_current_scene);
    send(events::hide_scene_arrows);
    send(events::center_pet);
    send(events::hideDeco);
    send(sounds::menu_slide_sound);
}

// Answers the scene events of open() one for one, so an event added there needs its counterpart
// here.
void Boutique::hide() {
    send(events::reset_current_scene);
    send(events::reset_pet_position);
    send(events::show_scene_arrows);
    send(events::showDeco);
    send(sounds::menu_slide_sound);
    panel_->close([this] { destroy(); });
}

void Boutique::destroy() {
    endWork();
    panel_.remove();
}

void Boutique::showCostumes(const ButtonPress& press) {
    send(sounds::button_sound);
    // The button's `ref` picks the layout: 3 loads `boutique/boutique_options3`, and a button
    // without one loads list 1.
    const int ref = press.target.as<OptionButton>()->ref.value_or(1);
    app().optionButtonForge->initialize(
        assets().getData("boutique/boutique_options" + std::to_string(ref)), panel_->pushList(),
        {.type = ListType::boutique, .lockData = &costumeTable()});
}

void Boutique::dressPet(const ButtonPress& press) {
    const auto button = press.target.as<CostumeButton>();
    send(sounds::equip_sound);
    // With a price group the costume goes out as a temporary equip, without one as an ordinary
    // equip.
    send(button->priceGroup ? events::temp_equip_item : events::equip_item, button->costume);
}

void Boutique::goBack() {
    send(sounds::button_sound);
    send(events::clear_boutique_price_group);
    panel_->popList();
}

void Boutique::close() {
    send(sounds::button_sound);
    // Clearing the prices of a list that then stays open would give its costumes away.
    if (panel_->isMoving()) return;
    send(events::clear_boutique_price_group);
    hide();
}

}  // namespace game
