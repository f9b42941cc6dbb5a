// Puts the player's choices on the pet: what is owned for good, and anything else only on trial,
// with its price panel showing. All lists of one category share a slot, so one trial is all there
// is.
#pragma once

#include <optional>
#include <string>

#include "game/data/wardrobe_catalogue.hpp"
#include "game/utility/module.hpp"
#include "game/utility/price_panel.hpp"

namespace game {

class Fitting : public Module {
public:
    explicit Fitting(App& app);

    /// `price` is false for what is owned.
    void chooseItem(const WardrobeItem& item, const Handle<PricePanel>& price = {});
    void chooseColor(const std::string& color, const Handle<PricePanel>& price = {});
    /// An item on trial leaves its slot empty; a colour gives way to the saved one.
    void takeOffUnpaid();
    /// Empties the slot, and ends the trial of what was in it, whose price panel goes with it.
    void takeOff(const std::string& slot);

private:
    void showPrice(const Handle<PricePanel>& price);

    /// True while something is on trial.
    Handle<PricePanel> shownPrice_;
    /// The slot of the last choice, or nothing when that was a colour.
    std::optional<std::string> slot_;
};

}  // namespace game
