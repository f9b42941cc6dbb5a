// What the game saves, as plain values. Fields carry the names that they have in the saved files,
// and default to what a new game starts with.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.hpp"

namespace game {

/// The most coins, experience or points there can be. The sum of two such counts still fits an int.
inline constexpr int kMaxCount = 999'999'999;
/// The last level whose experience goal stays below kMaxCount.
inline constexpr int kMaxLevel = 9'999;
inline constexpr int kFullNeed = 100;
inline constexpr double kPetStartScale = 1.5;
inline constexpr double kPetMaxScale = 2;

inline constexpr int kPileCount = 9;
inline constexpr engine::ClockSeconds kSecondsToRipen = 86'400;

/// A map that can be searched with a string_view.
template <typename Value>
using NameMap = std::map<std::string, Value, std::less<>>;

/// The terms of something that is first unlocked, by coins or by level, and then bought.
struct PriceRecord {
    int unlockPrice = 0;
    int unlockLevel = 0;
    int price = 0;

    /// The usual terms for a level.
    static constexpr PriceRecord atLevel(int level) { return {80 * level, level, 40 * level}; }
    bool operator==(const PriceRecord&) const = default;
};

struct OwnershipRecord {
    bool unlocked = false;
    bool isBought = false;

    bool operator==(const OwnershipRecord&) const = default;
};

/// Both are keyed by picture path, or by name for the pet's colours.
using PriceTable = NameMap<PriceRecord>;
using OwnershipTable = NameMap<OwnershipRecord>;

/// Gathers the `terms` of goods under their `file`.
template <typename Goods>
PriceTable priceTableOf(const std::vector<Goods>& goods) {
    PriceTable table;
    for (const Goods& each : goods) table[each.file] = each.terms;
    return table;
}

/// Unlocks everything of `prices` that a pet of `level` has reached.
void unlockUpToLevel(OwnershipTable& owned, const PriceTable& prices, int level);

struct AccessoryRecord {
    std::string file;
    /// Fractions of the content area, before the slot's own offset.
    double x = 0;
    double y = 0;
    /// Absent for a picture shown at its natural size.
    std::optional<double> width;
    std::optional<double> height;

    bool operator==(const AccessoryRecord&) const = default;
};

struct PetData {
    int level = 1;
    int energy = kFullNeed;
    int health = kFullNeed;
    int food = kFullNeed;
    int coins = 1000;
    int currentExp = 0;
    int prevToLevelExp = 0;
    std::string name = "Marfy";
    /// By slot.
    NameMap<AccessoryRecord> accessories;
    std::string color = "blue";
    bool isDirty = false;
    bool isSick = false;
    bool isSad = false;
    bool wasSleeping = false;
    bool sawTutorial = false;
    /// Absent until the first growth potion.
    std::optional<double> petXScale;
    std::optional<double> petYScale;

    bool operator==(const PetData&) const = default;
};

struct DecoRecord {
    std::string file;
    /// The layer's name; empty for the wall and the floor.
    std::string group;
    /// In content units.
    double xPos = 0;
    double yPos = 0;
    double xScale = 1;
    double yScale = 1;

    bool operator==(const DecoRecord&) const = default;
};

/// One unit of something bought, harvested or given.
struct InventoryEntry {
    std::string display_name;
    /// The icon.
    std::string itemFilename;
    /// The item's key, as in `itemEffects`.
    std::string file;

    bool operator==(const InventoryEntry&) const = default;
};

struct PlantedSeed {
    std::string display_name;
    engine::ClockSeconds timePlanted = 0;

    engine::ClockSeconds ripeAt() const { return timePlanted + kSecondsToRipen; }
    bool isRipe(engine::ClockSeconds now) const { return now >= ripeAt(); }
    bool operator==(const PlantedSeed&) const = default;
};

struct WardrobeData {
    OwnershipTable color;
    OwnershipTable items;

    bool operator==(const WardrobeData&) const = default;
};

/// Whether each shop key is open.
using ShopState = NameMap<bool>;

/// One room. What a room does not have stays empty and is not saved.
struct SceneData {
    /// By slot. A decorated room always has "wall" and "floor".
    NameMap<DecoRecord> decos;
    std::vector<InventoryEntry> inventory;
    /// Empty until the room's shop is first used.
    ShopState shop;
    /// The bedroom's.
    WardrobeData wardrobe;
    /// The mall's.
    OwnershipTable costumes;
    /// The garden's seed tray, and its piles by number from 1 to kPileCount.
    std::vector<InventoryEntry> seedData;
    std::map<int, PlantedSeed> plantedSeedData;

    bool operator==(const SceneData&) const = default;
};

using WallDecoData = OwnershipTable;

/// The best score by game title.
using HighScoreTable = NameMap<int>;

/// A present that has not been tapped yet.
struct WaitingPresent {
    /// "gift" or "poop".
    std::string kind;
    /// Where it lies, as a fraction of the content width.
    double x = 0;

    bool operator==(const WaitingPresent&) const = default;
};

struct TicksData {
    int hourTicks = 0;
    /// Taps and ball kicks that still pay a coin today.
    int petTaps = 5;
    int petBallCoinBounces = 10;
    // Both are absent until the first check.
    /// Seconds that have not yet made a whole hour.
    std::optional<engine::ClockSeconds> totalTime;
    /// Hours towards the next presents.
    std::optional<int> totalTicks;
    /// The presents of earlier days that are still waiting, oldest first.
    std::vector<WaitingPresent> presents;

    bool operator==(const TicksData&) const = default;
};

struct OptionsData {
    bool music = true;
    bool sound = true;
    bool alerts = true;

    bool operator==(const OptionsData&) const = default;
};

/// A picture that was put down in the placement editor.
struct PlacedObject {
    std::string name;
    std::string filename;
    std::string dispatch;
    /// The centre, as fractions of the content area.
    double xPos = 0;
    double yPos = 0;
};

}  // namespace game
