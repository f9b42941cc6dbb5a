// Builds every list of options and every shop list from its data file. It never decides what an
// option does: a tap only sends the event that the entry names.
#pragma once

#include <string>
#include <vector>

#include "game/utility/module.hpp"
#include "game/utility/option_button.hpp"
#include "game/utility/priced_lists.hpp"

namespace game {

enum class ListType { floor_deco, shop, food_primary, games, boutique };
enum class FirstButton { none, remove, undo };

struct ListOptions {
    ListType type;
    /// Shop lists: the key of the room whose locks apply. Without one, nothing is locked.
    std::string scene;
    /// Decoration lists: the button before the entries, and what a remove button clears.
    FirstButton firstButtonType = FirstButton::none;
    std::string cat;
    /// Decoration and costume lists: the terms of what is for sale.
    const PriceTable* lockData = nullptr;
};

class OptionButtonForge : public Module {
public:
    explicit OptionButtonForge(App& app) : Module(app, "forge") {}

    /// Attaches what must be heard from start-up on, whether or not a list has been built.
    void addMainListeners();

    /// Builds one button or row for each entry into `group`.
    void initialize(const std::vector<LayoutRecord>& list, Group& group,
                    const ListOptions& options);

    /// Gives the button `optionTap` as its tap handler.
    void makeTappable(const Handle<OptionButton>& button);

private:
    void buildShopRows(const std::vector<LayoutRecord>& list, Group& group,
                       const std::string& scene);
    void buildImageButtons(const std::vector<LayoutRecord>& list, Group& group);
    void optionTap(const Handle<OptionButton>& button, const Touch& touch);
    void openKitchenRows(const LevelUp& level);

    PricedLists pricedLists_{app()};
};

}  // namespace game
