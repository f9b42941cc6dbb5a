// The option-button builder's decoration and costume lists: their buttons, their price panels, and
// which option is being tried without having been bought.
#pragma once

#include <vector>

#include "game/utility/module.hpp"
#include "game/utility/option_button.hpp"
#include "game/utility/price_panel.hpp"

namespace game {

struct ListOptions;

/// A decoration, a category of them, or the remove or undo button of their list.
class DecoButton : public OptionButton {
public:
    std::string filename;
    std::string slot;
    /// "floor" or "wall", on a remove button.
    std::string cat;
    /// True while the decoration is not owned.
    Handle<PricePanel> priceGroup;
};

class CostumeButton : public OptionButton {
public:
    /// How the pet wears it.
    Equip costume;
    /// True while the costume is not owned.
    Handle<PricePanel> priceGroup;
};

class PricedLists : public Module {
public:
    using Buttons = std::vector<Handle<OptionButton>>;

    explicit PricedLists(App& app) : Module(app, "forge") {}

    void addMainListeners();

    Buttons buildDecoList(const std::vector<LayoutRecord>& list, Group& group,
                          const ListOptions& options);
    Buttons buildBoutiqueList(const std::vector<LayoutRecord>& list, Group& group,
                              const ListOptions& options);

    /// Hides the price panel that is showing, and shows the button's if it has one.
    void select(const Handle<OptionButton>& button);

private:
    Handle<DecoButton> newFirstButton(Group& group, const ListOptions& options);
    Handle<DecoButton> newDecoButton(Group& group, const LayoutRecord& entry);
    Handle<CostumeButton> newCostumeButton(Group& group, const LayoutRecord& entry);
    void priceDecos(const std::vector<Handle<DecoButton>>& buttons, const PriceTable& lockData);
    void priceCostumes(const std::vector<Handle<CostumeButton>>& buttons,
                       const PriceTable& lockData);
    void clearDecoPrices();
    void clearBoutiquePrices();

    Owned<Group> decoPriceLayer_;
    Owned<Group> boutiquePriceLayer_;
    Handle<DecoButton> decoSelection_;
    Handle<CostumeButton> boutiqueSelection_;
};

}  // namespace game
