// The panel that a room's shop button slides up: a main list, and in the kitchen and the mall the
// list of the chosen category, with a way back. It stands on the stage, above the pet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/rooms.hpp"
#include "game/gameplay/shop_panel.hpp"

namespace game {

class RoomShopPanel : public Module {
public:
    struct Plan {
        std::string layout;
        std::string mainList;
        ListType mainListType;
        Event<ButtonPress> openEvent;
        Event<ButtonPress> closeEvent;
        /// Only for a main list of categories; the layout then has a `button_back`.
        std::optional<Event<ButtonPress>> backEvent;
        /// The layout's signs that cover the panel's own while their category shows.
        std::vector<std::string> headings;
    };

    /// For the room's build step. The panel works under the room's tag.
    RoomShopPanel(App& app, const RoomInfo& room, Plan plan);

    /// For the room's enter step.
    void enter();
    /// Closes, and lets another panel open without waiting for the end of the slide.
    void makeWay();
    /// Shows the named list in place of the categories, headed by one of the plan's `headings`
    /// if it is given. Only shop rows scroll.
    void openCategory(const std::string& list, ListType type, const std::string& heading = {});

    const std::vector<LayoutRecord>& mainEntries() const { return mainEntries_; }

private:
    void open();
    void close();
    void goBack();
    void showCategories(bool areShown);

    const RoomInfo& room_;
    const Plan plan_;
    const std::vector<LayoutRecord> mainEntries_;
    Owned<ShopPanel> panel_;
    Handle<Group> mainList_;
    Owned<Group> subList_;
    /// Held during the slides too, when the paint and camera buttons are not yet or no longer
    /// covered.
    PanelLock::Claim claim_;
};

}  // namespace game
