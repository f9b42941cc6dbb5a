// How a decoration, a costume or a wardrobe item is sold: the star or cart mark on its button, and
// the unlock and buy buttons that show while it is tried on.
#pragma once

#include <functional>
#include <string>

#include "engine/display/group.hpp"
#include "engine/motion/sequence.hpp"
#include "game/data/payloads.hpp"

namespace game {

class Factory;

/// Starts hidden, and removes itself when the thing has been bought.
class PricePanel : public Group {
public:
    struct Offer {
        PriceRecord terms;
        OwnershipRecord ownership;
        /// Called after each payment, with the record to save.
        std::function<void(const OwnershipRecord&)> onPaid;
        /// Called on every tap of a price button, also of a disabled one.
        Callback onTap;
    };

    PricePanel(Factory& factory, const Object& option, Offer offer);

    /// In front of the rest of its layer.
    void show();
    void hide() { isVisible = false; }

private:
    void addMarks(const Object& option);
    Handle<Group> newPriceButton(const std::string& buttonName, const std::string& file, int price,
                                 Vec2 position);
    void askToPay(const Handle<Group>& button, int price);
    void handleUnlock();
    void handleBuy();

    Factory& factory_;
    Offer offer_;
    Handle<Group> lockGroup_;
    /// In the option's list, so it is gone once that has been left. A handle to the option itself,
    /// which holds one to its panel, would keep both in memory for good.
    Handle<Object> boughtGroup_;
    Handle<Group> unlockButton_;
    Handle<Group> buyButton_;
};

/// An empty handle for something that is already bought. `layer` lies at the screen's origin. The
/// marks go on top of the list that holds `option`, so price a list once all its buttons are
/// placed.
Handle<PricePanel> newPricePanel(Factory& factory, Group& layer, const Handle<Object>& option,
                                 PricePanel::Offer offer);

}  // namespace game
