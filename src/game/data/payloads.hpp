// What travels with the events of events.hpp.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/display/object.hpp"
#include "game/data/decorations.hpp"
#include "game/data/records.hpp"
#include "game/data/vocabulary.hpp"

namespace game {

// The listener registry

struct ListenerRecord {
    std::string name;
    ListenerRef func;
    /// The object whose own events are meant; empty for the global dispatcher.
    Handle<Object> target;
    std::string tag;

    bool operator==(const ListenerRecord&) const = default;
};

struct AddListener {
    ListenerRecord data;
};

struct ByName {
    std::string eventName;
};

struct ByTag {
    std::string eventTag;
};

// Buttons and drags

/// Sent by every button, under the name in its `dispatch` field.
struct ButtonPress {
    Handle<Object> target;
    Touch event;
    /// Option buttons only.
    std::optional<int> price;
};

struct Toggled {
    /// "on" or "off".
    std::string toggle;
};

struct Ticked {
    bool state = false;
};

struct Drag {
    Handle<Object> target;
    std::optional<Touch> event;
};

struct AnimationEnd {
    Handle<Object> target;
};

// The pet

struct NeedChange {
    int mod = 0;
    /// "ball" for a kick of the ball, which cheers up only an unhappy pet.
    std::string source;
};

struct Move {
    bool skipAnim = false;
};

struct ColorChange {
    std::string color;
    /// False for a preview, which is not saved.
    bool toCache = true;
};

struct Equip {
    std::string filename;
    std::string slot;
    // Fractions of the content area.
    double xPos = 0;
    double yPos = 0;
    // The picture's natural size when absent.
    std::optional<double> width;
    std::optional<double> height;
};

struct InSlot {
    std::string slot;
};

struct UseItem {
    /// A key of `itemEffects`.
    std::string file;
};

struct EnergyQuery {
    std::function<void(int energy)> callback;
};

struct CoinGain {
    std::optional<int> amount;
};

// Paying

/// What is being paid for. The pet calls the function that fits, or else confirms the purchase.
struct PurchaseItem {
    /// "unlock" and "buy" are the two buttons of a price panel.
    std::string name;
    std::function<void()> handleUnlock;
    std::function<void()> handleBuy;
    std::function<void()> unlockShop;
    /// A shop row's unit, for the item bar or the seed tray.
    InventoryEntry entry;
};

struct Purchase {
    PurchaseItem item;
    std::optional<int> price;
};

struct PaidFor {
    PurchaseItem target;
};

// Reports to the HUD and the shops

struct CoinTotal {
    int coins = 0;
};

struct NeedLevel {
    int count = 0;
};

struct LevelProgress {
    int count = 0;
    double base = 0;
    int max = 0;
    int current = 0;
};

struct Number {
    int num = 0;
};

struct LevelUp {
    int current = 0;
};

// Rooms

struct SceneItem {
    /// The tapped option.
    struct Target {
        std::string name;
        std::string slot;
        std::string filename;
        /// "floor" or "wall", on a remove button.
        std::string cat;
        /// The item is not owned, so it is only shown for trying.
        bool priceGroup = false;
    };

    Target target;
    std::string filename;
    std::string slot;
    std::optional<SlotPlacement> data;
};

struct AtPile {
    int pile = 0;
};

struct Crop {
    std::string item;
};

struct FinalScore {
    int score = 0;
};

}  // namespace game
