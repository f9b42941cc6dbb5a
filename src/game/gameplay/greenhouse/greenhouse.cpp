/*
 * Ties the piles, the seed tray, the shop and a planting in progress into one screen, and keeps
 * them in step with the garden's saved record. The tray saves a planted seed and sends an event,
 * on which startPlanting() creates a Planting; its callback frees the screen again. Instagrow and
 * harvest change the record here and then the pile on screen. Whenever a pile is filled or
 * emptied, openFirstFree() is called afterwards to choose the pile that takes the next seed.
 */
#include "game/gameplay/greenhouse/greenhouse.hpp"

#include <algorithm>

#include "game/data/rooms.hpp"
#include "game/utility/shop_row.hpp"

namespace game {

void Greenhouse::initialize(Group& parent) {
    root_ = parent.add();
    root_->name = "greenhouse";
    buildScreen();
    registerListeners();
    // The shop comes before the tray, so that its rows hear the counts.
    buildShop();
    tray_.initialize(*greenhouseGroup_, rooms::kGarden.key);
    // The tray has just been added to the same group, so the can is raised to be drawn and touched
    // above it.
    can_->toFront();
    showSavedPlants();
}

void Greenhouse::destroy() {
    // A shop that was still on its way up will never be closed.
    if (shop_ && shop_->isOpen()) send(events::enable_pet_touch);
    // The planting works on objects under `root_`, so it ends before they are removed.
    planting_.reset();
    endWork();
    tray_.destroy();
    root_.remove();
    send(events::removeAllEvents, {kShopUpdateTag});
}

void Greenhouse::buildScreen() {
    greenhouseGroup_ = root_->add();
    const Layout layout = assets().getAssets("scenes/garden/greenhouse", *greenhouseGroup_);
    layout["background"]->swallowInput();
    can_ = layout.get<Draggable>("water_can");
    piles_.initialize(app(), *greenhouseGroup_->add());
    // A crop on the top right pile reaches under this button.
    layout["button_close"]->toFront();
}

void Greenhouse::buildShop() {
    shop_ = root_->add<ShopPanel>(app(), "scenes/garden/garden_shop", 0.5);
    shop_->addList(assets().getData("scenes/garden/seed_shop_options"),
                   {ListType::shop, std::string(rooms::kGarden.key)},
                   ShopPanel::Scrolling::vertical);
}

void Greenhouse::registerListeners() {
    listen(events::close_greenhouse_hit, &Greenhouse::close);
    listen(events::buy_seeds_hit, &Greenhouse::openShop);
    listen(events::close_seeds_hit, &Greenhouse::closeShop);
    listen(events::seed_planted, &Greenhouse::startPlanting);
    listen(events::instagrow_attempt, &Greenhouse::ripen);
    listen(events::seed_purchase, &Greenhouse::buySeed);
    listen(events::confirm_coin_purchase, &Greenhouse::storeSeed);
}

void Greenhouse::showSavedPlants() {
    const SceneData garden = saves().getGardenData();
    for (const auto& [pile, seed] : garden.plantedSeedData) {
        piles_[pile].occupied = true;
        if (seed.isRipe(now())) {
            showCrop(pile, seed.display_name);
        } else {
            piles_[pile].showSeedling();
        }
    }
    // Comes after the loop, when all the saved plants have marked their piles as occupied.
    piles_.openFirstFree();
}

void Greenhouse::close() {
    if (planting_) return;
    send(sounds::button_sound);
    send(events::showPet);
    send(events::showHUD);
    destroy();
}

void Greenhouse::startPlanting(const AtPile& at) {
    // The pile is marked first; otherwise openFirstFree() could choose the very pile that has just
    // been planted.
    piles_[at.pile].occupied = true;
    piles_.openFirstFree();
    piles_.dimDigging(true);
    // The callback destroys the Planting that calls it, so Planting must not touch its own members
    // afterwards.
    planting_.emplace(app(), greenhouseGroup_, can_, piles_[at.pile], [this] {
        planting_.reset();
        piles_.dimDigging(false);
        tray_.enable();
    });
}

// Offers an instagrow to a pile, and returns early if nothing is planted there or the plant is
// ripe already. The instagrow is taken from the tray in the last step, so a refused one costs
// nothing.
void Greenhouse::ripen(const AtPile& at) {
    SceneData garden = saves().getGardenData();
    const auto planted = garden.plantedSeedData.find(at.pile);
    if (planted == garden.plantedSeedData.end()) return;
    PlantedSeed& seed = planted->second;

    // Ripeness is seen when the screen opens: a seedling that has ripened since stays one until
    // then, and takes no instagrow.
    if (seed.isRipe(now())) return;

    // The planting lies in the future if the clock has been set back since.
    seed.timePlanted = std::min(seed.timePlanted, now()) - kSecondsToRipen;
    // `seed` refers into the local copy `garden`, so the new time takes effect only with this
    // save. A seed planted at 1000 now counts as planted the full ripening time before 1000.
    saves().saveGardenData(garden);
    showCrop(at.pile, seed.display_name);
    send(events::updateNotifications);
    tray_.useInstagrow();
}

void Greenhouse::showCrop(int pile, const std::string& crop) {
    piles_[pile].showCrop(crop)->onTap([this, pile, crop] {
        harvest(pile, crop);
        return true;
    });
}

// Moves the crop to the garden's inventory and frees the pile, first in the record and then on
// screen, before the next open pile is chosen.
void Greenhouse::harvest(int pile, const std::string& crop) {
    send(sounds::alert_sound);
    send(events::addGardenInv, {crop});
    app().putAwayPlantGrownPopup();
    saves().changeSceneData(rooms::kGarden.key,
                            [&](SceneData& garden) { garden.plantedSeedData.erase(pile); });
    piles_[pile].clear();
    piles_.openFirstFree();
    send(events::updateNotifications);
}

void Greenhouse::openShop() {
    if (planting_) return;
    send(sounds::menu_slide_sound);
    // The gifts listen to this event as well and stay hidden until the pet's touch is enabled
    // again, which closeShop() or destroy() does.
    send(events::disable_pet_touch);
    shop_->open();
}

void Greenhouse::closeShop() {
    send(sounds::menu_slide_sound);
    send(events::enable_pet_touch);
    shop_->close();
}

// Starts the purchase and no more. The seed reaches the tray through storeSeed(), once the
// purchase is confirmed.
void Greenhouse::buySeed(const ButtonPress& press) {
    send(sounds::button_sound);
    send(events::coin_purchase, ShopRow::purchaseFor(press));
}

void Greenhouse::storeSeed(const PaidFor& paid) {
    send(sounds::item_placed_in_inventory_sound);
    tray_.addItem(paid.target.entry);
}

}  // namespace game
