/*
 * Expands a compact table of runs into the full list of decorations, with a picture path, list,
 * slot and terms for each. runs() holds the numbers and levels, listDecorations() walks them, and
 * decorationFile() makes the paths. The same paths serve decorationShift() as keys, so a change to
 * their form reaches both. The finished tables are built once, on first use.
 */
#include "game/data/decorations.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/lookup.hpp"

namespace game {
namespace {

/// Decorations with consecutive numbers that share a list and a slot.
struct Run {
    DecoKind kind;
    // Runs may share a list and differ in slot: wall decor list 2 holds both the shelves and the
    // clocks.
    int set;
    std::string_view slot;
    int firstNumber;
    // One level for each decoration, so the length of this list sets how many there are. The first
    // belongs to firstNumber, the second to the number after it.
    std::vector<int> levels;
};

/// The one decoration whose unlock price does not follow from its level.
constexpr int kDearFloor = 11;
// Replaces the unlock price alone; the other terms of floor 11 still come from its level, 14.
constexpr int kDearFloorUnlockPrice = 1220;

std::vector<Run> runs() {
    using enum DecoKind;
    // Within a kind, the number ranges must not overlap. Floors 1 to 8 are followed by a run from
    // 9, so a ninth level in the first run would use the picture of floor 9 twice. The ranges need
    // not rise with the lists: chairs are 11 to 18 and vases 1 to 10.
    return {
        {floor, 1, kFloorSlot, 1, {4, 5, 6, 7, 16, 17, 19, 21}},
        {floor, 2, kFloorSlot, 9, {10, 25, 14, 26, 27, 32, 32, 32}},
        {floor, 3, kFloorSlot, 17, {33, 33, 34, 35, 36, 37, 38, 40}},
        {floor, 4, kFloorSlot, 25, {2, 3, 8, 12, 15, 20, 23, 29}},
        {wallpaper, 1, kWallSlot, 1, {2, 4, 6, 9, 13, 17, 22, 27, 33}},
        {wallpaper, 2, kWallSlot, 10, {3, 5, 8, 11, 15, 19, 24, 30, 36}},
        {wallpaper, 3, kWallSlot, 19, {4, 7, 10, 14, 18, 23, 28, 34, 39}},
        {wallpaper, 4, kWallSlot, 28, {6, 9, 12, 16, 20, 25, 31, 37, 40}},
        {furniture, 1, "chair", 11, {3, 7, 12, 17, 22, 28, 33, 39}},
        {furniture, 2, "vase", 1, {2, 4, 6, 9, 13, 18, 23, 27, 31, 36}},
        {furniture, 3, "video", 19, {6, 11, 16, 21, 26, 32, 40}},
        {furniture, 4, "lamp", 26, {3, 8, 14, 19, 24, 30, 37}},
        {wallDecor, 1, "centerpiece", 1, {2, 5, 10, 15, 20, 25, 31, 38}},
        {wallDecor, 2, "shelf", 9, {5, 11, 18, 26, 34}},
        {wallDecor, 2, "clock", 14, {4, 9, 16, 24, 35}},
        {wallDecor, 3, "walldecor2", 19, {3, 7, 13, 21, 29, 38}},
        {wallDecor, 4, "walldecor3", 25, {2, 8, 14, 22, 30, 39}},
    };
}

std::vector<Decoration> listDecorations() {
    std::vector<Decoration> all;
    for (const Run& run : runs()) {
        int number = run.firstNumber;
        for (const int level : run.levels) {
            PriceRecord terms = PriceRecord::atLevel(level);
            // The kind is tested too, because wallpaper, furniture and wall decor have a number 11
            // of their own. The test comes before number is raised below.
            if (run.kind == DecoKind::floor && number == kDearFloor) {
                terms.unlockPrice = kDearFloorUnlockPrice;
            }
            all.push_back({decorationFile(run.kind, number++), run.kind, run.set, run.slot, terms});
        }
    }
    return all;
}

}  // namespace

const DecoSlot* findDecoSlot(std::string_view name) {
    // The result points into kDecoSlots, which lasts for the whole run, so callers may keep it and
    // must not free it.
    const auto found = engine::findBy(kDecoSlots, name, &DecoSlot::name);
    return found == kDecoSlots.end() ? nullptr : &*found;
}

std::string decorationFile(DecoKind kind, int number) {
    // The order must match DecoKind, whose value is the index here. Furniture 15 gives
    // "assets/images/deco_menu/Furniture/furniture15.png"; a kind without a stem makes at() throw.
    constexpr std::array kStems{"Floor Images/floor", "Wallpaper Items/wallpaper",
                                "Furniture/furniture", "Wall Decor/walldecor"};
    return fmt::format("assets/images/deco_menu/{}{}.png",
                       kStems.at(static_cast<std::size_t>(kind)), number);
}

double decorationShift(std::string_view file) {
    // The four numbers are all chairs. A positive shift moves a piece down, so chair 16 stands
    // 0.05 lower than its slot and chair 15 stands 0.02 higher.
    constexpr std::pair<int, double> kShifts[] = {
        {15, -0.02}, {16, 0.05}, {17, 0.05}, {18, -0.065}};
    for (const auto& [number, shift] : kShifts) {
        // The whole path is compared, so wallpaper 15 or a file from another folder gets no shift.
        if (file == decorationFile(DecoKind::furniture, number)) return shift;
    }
    return 0;
}

const std::vector<Decoration>& decorations() {
    static const std::vector<Decoration> all = listDecorations();
    return all;
}

const PriceTable& decoPriceTable() {
    // priceTableOf() gets the finished list, so the changed price of floor 11 is already in it.
    static const PriceTable table = priceTableOf(decorations());
    return table;
}

}  // namespace game
