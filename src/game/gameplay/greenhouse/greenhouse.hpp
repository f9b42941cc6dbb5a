// The screen behind the garden's pot, where seeds are bought, planted, ripened and picked. Every
// opening builds it anew from the garden's saved record.
#pragma once

#include <optional>
#include <string>

#include "game/gameplay/greenhouse/garden_inventory.hpp"
#include "game/gameplay/greenhouse/planting.hpp"
#include "game/gameplay/greenhouse/planting_piles.hpp"
#include "game/gameplay/shop_panel.hpp"

namespace game {

class Greenhouse : public Module {
public:
    explicit Greenhouse(App& app) : Module(app, "greenhouse"), tray_(app, piles_) {}

    /// Whoever opens it has hidden the pet and the HUD; closing shows them again.
    void initialize(Group& parent);
    void destroy();

private:
    void buildScreen();
    void buildShop();
    void registerListeners();
    void showSavedPlants();
    void close();

    void startPlanting(const AtPile& at);
    void ripen(const AtPile& at);
    void showCrop(int pile, const std::string& crop);
    void harvest(int pile, const std::string& crop);

    void openShop();
    void closeShop();
    void buySeed(const ButtonPress& press);
    void storeSeed(const PaidFor& paid);

    Owned<Group> root_;
    Handle<Group> greenhouseGroup_;
    Handle<Draggable> can_;
    Handle<ShopPanel> shop_;
    PlantingPiles piles_;
    GardenInventory tray_;
    /// While there is one, the greenhouse is busy: it neither closes nor opens its shop.
    std::optional<Planting> planting_;
};

}  // namespace game
