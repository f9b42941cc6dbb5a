// The bedroom's panel in which the pet is dressed and coloured: categories, their lists, and the
// variants inside a list's folders.
#pragma once

#include <list>
#include <string>

#include "game/gameplay/wardrobe/fitting.hpp"
#include "game/utility/bottom_panel.hpp"

namespace game {

class Wardrobe : public Module {
public:
    explicit Wardrobe(App& app);

    /// Answers the buttons of its lists. Opening, closing and Back are left to the room.
    void registerListeners();
    /// False while this panel or another is open.
    [[nodiscard]] bool tryOpen();
    bool isOpen() const { return panel_->isOpen(); }
    void close();
    /// True once the top list shows.
    bool goBack();

private:
    void enterCategory(const ButtonPress& press);
    Group& pushList();

    void showColors();
    void chooseColor(const ButtonPress& press);
    void payForColor(const std::string& color, const OwnershipRecord& ownership);

    void showItems(const WardrobeCategory& category, const WardrobeList& items);
    void chooseEntry(const WardrobeCategory& category, const WardrobeItem& item,
                     const Handle<PricePanel>& price);
    void payForItem(const WardrobeItem& item, const OwnershipRecord& ownership);

    Handle<PricePanel> offer(const Handle<Object>& button, PricePanel::Offer terms);

    /// It lies on the stage like the price panels, so that no furniture, pet or present covers
    /// them.
    Owned<BottomPanel> panel_;
    Fitting fitting_;
    /// The price panels, in one group for each list above the first.
    std::list<Owned<Group>> priceLayers_;
    NameMap<Handle<PricePanel>> colorPrices_;
};

}  // namespace game
