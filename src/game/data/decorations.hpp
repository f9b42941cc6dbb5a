// Wallpapers, floors, furniture and wall pieces: their terms, and the places they take in a room.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/records.hpp"

namespace game {

/// The two backgrounds. They have no placement and are never empty.
inline constexpr std::string_view kWallSlot = "wall";
inline constexpr std::string_view kFloorSlot = "floor";

inline constexpr std::string_view kBackDecoGroup = "backDecoGroup";
inline constexpr std::string_view kMidDecoGroup = "midDecoGroup";
inline constexpr std::string_view kFrontDecoGroup = "frontDecoGroup";

struct SlotPlacement {
    /// Fractions of the content area.
    double xPos = 0;
    double yPos = 0;
    double xScaleMod = 1;
    double yScaleMod = 1;
};

struct DecoSlot {
    std::string_view name;
    /// What its remove button is for: pieces on the "floor" or on the "wall".
    std::string_view category;
    /// The layer that it is drawn in.
    std::string_view group;
    SlotPlacement slotPlacement;
};

inline constexpr std::array<DecoSlot, 9> kDecoSlots{{
    {"chair", "floor", kMidDecoGroup, {0.25, 0.65}},
    {"vase", "floor", kFrontDecoGroup, {0.15, 0.75}},
    {"video", "floor", kMidDecoGroup, {0.85, 0.7}},
    {"lamp", "floor", kFrontDecoGroup, {0.9, 0.825}},
    {"centerpiece", "wall", kBackDecoGroup, {0.4, 0.48}},
    {"shelf", "wall", kBackDecoGroup, {0.4, 0.48}},
    {"clock", "wall", kBackDecoGroup, {0.63, 0.52}},
    {"walldecor2", "wall", kBackDecoGroup, {0.5, 0.5}},
    {"walldecor3", "wall", kBackDecoGroup, {0.85, 0.5}},
}};

/// Null for the two backgrounds and for any other name.
const DecoSlot* findDecoSlot(std::string_view name);

enum class DecoKind { floor, wallpaper, furniture, wallDecor };

struct Decoration {
    std::string file;
    DecoKind kind = DecoKind::floor;
    /// Which of its kind's four lists offers it, from 1.
    int set = 0;
    std::string_view slot;
    PriceRecord terms;
};

/// The picture of a kind's decoration, counted from 1.
std::string decorationFile(DecoKind kind, int number);

/// How far below its slot's place a piece stands, as a fraction of the content height.
double decorationShift(std::string_view file);

/// In the order of the menu's lists.
const std::vector<Decoration>& decorations();

const PriceTable& decoPriceTable();

}  // namespace game
