/*
 * Builds the wardrobe from a compact list of drawings and answers lookups in it. Each Design is
 * expanded by addDesign into items, their rows of terms and, when it has several names, a variant
 * list plus a folder on the main list that points to it. The result is built once, on the first
 * call to wardrobeCategories, and does not change after that, so the pointers handed out by the
 * two find functions stay valid until the program ends. A picture's full path is the key that ties
 * an item to its terms.
 */
#include "game/data/wardrobe_catalogue.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/geometry.hpp"
#include "engine/core/lookup.hpp"

namespace game {
namespace {

using engine::Vec2;
using Names = std::vector<std::string>;

/// One drawing. With several names it is a folder of variants that share its terms.
struct Design {
    // At least one name is needed, and order counts: the first gives the folder its picture, and
    // the fifth onwards use lateOffset if there is one.
    Names names;
    Vec2 offset;
    PriceRecord terms;
    /// Where these differ from `offset`: the folder's own, and that of the fifth variant onwards.
    std::optional<Vec2> folderOffset;
    std::optional<Vec2> lateOffset;
};

// Counted from 0, so the first four variants use the plain offset and the fifth is the first late
// one.
constexpr std::size_t kFirstLateVariant = 4;

/// "Hat1.1", "Hat1.2" and so on.
Names variants(std::string_view stem, int count, std::string_view suffix = "") {
    Names names;
    for (int number = 1; number <= count; ++number) {
        // The suffix goes after the number: "Costume6" with "-07" gives "Costume6.1-07" first.
        names.push_back(fmt::format("{}.{}{}", stem, number, suffix));
    }
    return names;
}

/// "Tail1", then "Tail1.1" and so on.
Names plainAndVariants(std::string_view stem, int count) {
    Names names = variants(stem, count);
    // The plain drawing goes in front, so it becomes the folder's picture and counts as the first
    // variant: "Tail1" with 6 gives seven names, and Tail1.4 is already the fifth.
    names.emplace(names.begin(), stem);
    return names;
}

PriceRecord level(int unlockLevel) {
    return PriceRecord::atLevel(unlockLevel);
}

// The main list grows by one entry per design, whether that is the item itself or a folder.
void addDesign(WardrobeCategory& category, const Design& design) {
    WardrobeList items;
    for (const std::string& name : design.names) {
        // The size before the push is the index of this item. Costume4 therefore puts variants 1
        // to 4 at y 0, and variants 5 and 6 at y 0.01.
        const bool isLate = items.size() >= kFirstLateVariant;
        const Vec2 offset = isLate ? design.lateOffset.value_or(design.offset) : design.offset;
        const std::string file = fmt::format("{}{}.png", kWardrobePictures, name);
        items.push_back({file, std::nullopt, category.slot, offset.x, offset.y});
        // Each variant gets its own row with the same terms. The folder adds none, and its picture
        // leads to the row of its first variant.
        category.terms[file] = design.terms;
    }
    // ref is empty on this item, which is what marks it as something to wear and not a folder.
    if (items.size() == 1) {
        category.mainList.push_back(items.front());
        return;
    }
    // Copied, not moved, because items.front() is read again below.
    category.variantLists.push_back(items);
    // Taken after the push, so it counts from 1. Designs with one name use up no number: among the
    // costumes, Costume1, Costume4 and Costume6 get 1, 2 and 3.
    const int ref = static_cast<int>(category.variantLists.size());
    const Vec2 offset = design.folderOffset.value_or(design.offset);
    category.mainList.push_back({items.front().file, ref, category.slot, offset.x, offset.y});
}

// Designs keep their order on the main list. Categories may share a slot: feet and shoes both use
// "feet", costumes and clothes both use "clothing".
WardrobeCategory category(const char* button, const char* key, const char* slot,
                          const std::vector<Design>& designs) {
    WardrobeCategory result{.button = button, .key = key, .slot = slot};
    for (const Design& design : designs) addDesign(result, design);
    return result;
}

}  // namespace

// A design may end with a folder offset and then a late offset. Clothes4 writes {} for the first
// to reach the second, so its folder and first four variants sit at y 0.015 and the last two at y
// 0.
const std::vector<WardrobeCategory>& wardrobeCategories() {
    // clang-format off
    static const std::vector<WardrobeCategory> categories{
        category("button_hair", "hair", "hair", {
            {variants("Hair1", 7), {-0.005, -0.01}, level(3)},
            {variants("Hair2", 7), {-0.005, -0.01}, level(9)},
            {variants("Hair3", 7), {-0.005, -0.01}, level(15)},
            {variants("Hair4", 7), {-0.005, -0.01}, level(23)},
            {variants("Hair5", 7), {-0.005, -0.01}, level(31)}}),
        category("button_hats", "hats", "hats", {
            {variants("Hat1", 6), {-0.043, -0.013}, level(2)},
            {variants("Hat2", 6), {-0.043, -0.013}, level(6)},
            {variants("Hat3", 6), {-0.043, -0.013}, level(13)},
            {variants("Hat4", 6), {-0.043, -0.01}, level(21)},
            {variants("Hat5", 6), {-0.043, -0.01}, level(29)}}),
        category("button_mustache", "mustache", "mustache", {
            {{"Mustache1"}, {-0.005, 0.01}, level(5)},
            {{"Mustache2"}, {-0.005, 0.018}, level(11)},
            {{"Mustache3"}, {-0.005, 0.013}, level(18)},
            {{"Mustache4"}, {-0.005, 0.014}, level(26)},
            {{"Mustache5"}, {-0.005, 0.009}, level(34)}}),
        category("button_eyebrows", "eyebrows", "eyebrows", {
            {{"Eyebrows1"}, {0.002, -0.005}, level(2)},
            {{"Eyebrows2"}, {0.004, -0.0015}, level(7)},
            {{"Eyebrows3"}, {0.002, 0}, level(14)},
            {{"Eyebrows4"}, {0.002, -0.005}, level(22)},
            {{"Eyebrows5"}, {0.002, -0.005}, level(30)}}),
        category("button_glasses", "glasses", "glasses", {
            {{"Glasses1"}, {-0.008, 0.015}, level(3)},
            {{"Glasses2"}, {-0.008, 0.015}, level(8)},
            {{"Glasses3"}, {-0.008, 0.015}, level(16)},
            {{"Glasses4"}, {-0.0115, 0.015}, level(24)},
            {{"Glasses5"}, {-0.008, 0.015}, level(33)}}),
        category("button_ears", "ears", "ears", {
            {variants("Ears1", 7), {-0.005, -0.005}, level(4)},
            {plainAndVariants("Ears2", 7), {-0.005, -0.005}, level(10)},
            {plainAndVariants("Ears3", 6), {-0.005, -0.005}, level(17)},
            {variants("Ears4", 6), {-0.005, -0.005}, level(27)},
            {plainAndVariants("Ears5", 7), {-0.005, -0.015}, level(36)}}),
        category("button_feet", "feet", "feet", {
            {variants("Feet3", 6), {0.002, 0.015}, level(6)},
            {variants("Feet4", 6), {0.002, 0.015}, level(19)},
            {variants("Feet5", 6), {0.002, 0.015}, level(32)}}),
        category("button_shoes", "shoes", "feet", {
            {variants("Shoes1", 6), {0, 0.013}, level(7)},
            {variants("Shoes2", 6), {0.007, 0.013}, level(25)}}),
        category("button_eyelashes", "eyelashes", "eyelashes", {
            {{"Eyelashes1"}, {0.002, 0.045}, level(5)},
            {{"Eyelashes2"}, {0.002, 0.045}, level(9)},
            {{"Eyelashes3"}, {0.002, 0.045}, level(15)},
            {variants("Eyelashes4", 6), {0.002, 0.045}, level(20)},
            {{"Eyelashes4"}, {0.002, 0.045}, level(28)}}),
        category("button_noses", "noses", "nose", {
            {variants("Nose1", 6), {-0.0075, 0.018}, level(2)},
            {variants("Nose2", 6), {-0.0075, 0.018}, level(8)},
            {variants("Nose3", 6), {-0.009, 0.024}, level(18)},
            {variants("Nose4", 6), {-0.0075, 0.018}, level(28)},
            {variants("Nose5", 6), {-0.0075, 0.018}, level(37)}}),
        category("button_patterns", "patterns", "pattern", {
            {{"Pattern1"}, {-0.0035, -0.003}, level(4)},
            {{"Pattern2"}, {-0.0035, -0.003}, level(12)},
            {{"Pattern3"}, {-0.0035, -0.007}, level(22)},
            {{"Pattern4"}, {-0.0035, -0.006}, level(31)},
            {{"Pattern5"}, {-0.0015, -0.006}, level(39)}}),
        category("button_tails", "tails", "tail", {
            {plainAndVariants("Tail1", 6), {0.02, 0.013}, level(6)},
            {plainAndVariants("Tail2", 7), {0.02, 0.013}, level(13)},
            {variants("Tail3", 6), {0.02, 0.013}, level(24)},
            {variants("Tail4", 6), {0.02, 0.013}, level(35)},
            {variants("Tail5", 6), {0.01, -0.02}, level(40)}}),
        category("button_cheeks", "cheek", "cheek", {
            {{"Cheeks1"}, {-0.0175, 0.04}, {800, 10, 400}},
            {{"Cheeks2"}, {-0.0175, 0.04}, {800, 10, 450}},
            {{"Cheeks3"}, {-0.0175, 0.04}, {900, 10, 500}},
            {{"Cheeks4"}, {-0.0175, 0.045}, {1000, 11, 500}},
            {{"Cheeks5"}, {-0.0175, 0.045}, {1100, 12, 550}}}),
        category("button_costumes", "costumes", "clothing", {
            {variants("Costume1", 6), {-0.005, -0.005}, level(8)},
            {{"Costume2"}, {-0.005, -0.005}, level(16)},
            {{"Costume3"}, {-0.005, -0.005}, level(23)},
            {variants("Costume4", 6), {-0.005, 0}, level(30), Vec2{-0.005, -0.005}, Vec2{-0.005, 0.01}},
            {{"Costume5"}, {-0.005, 0.01}, level(35)},
            {variants("Costume6", 6, "-07"), {-0.012, 0}, level(38), Vec2{-0.005, -0.005}}}),
        category("button_clothes", "clothes", "clothing", {
            {variants("Clothes1", 6), {-0.005, 0.015}, {1200, 12, 500}},
            {variants("Clothes2", 6), {-0.005, 0.015}, {1400, 13, 550}},
            {variants("Clothes3", 6), {-0.005, 0.015}, {1600, 14, 700}},
            {variants("Clothes4", 6), {-0.005, 0.015}, {1800, 17, 800}, {}, Vec2{-0.005, 0}},
            {variants("Clothes5", 6), {-0.005, 0.01}, {2000, 20, 900}, Vec2{-0.005, 0.015}}}),
    };
    // clang-format on
    return categories;
}

const WardrobeCategory* findWardrobeCategory(std::string_view button) {
    const auto& categories = wardrobeCategories();
    // Matches the button and not the key: "button_shoes", not "shoes".
    const auto found = engine::findBy(categories, button, &WardrobeCategory::button);
    return found == categories.end() ? nullptr : &*found;
}

const WardrobeItem* findWardrobeItem(std::string_view file) {
    for (const WardrobeCategory& category : wardrobeCategories()) {
        // Every item that can be worn has a row in its category's terms, so this passes over whole
        // categories without searching their lists.
        if (!category.terms.contains(file)) continue;
        for (const WardrobeItem& entry : category.mainList) {
            // A folder has the same file as its first variant. A search for the picture of Hat1.1
            // must skip the folder entry, whose ref is 1, and go on to the variant lists.
            if (!entry.ref && entry.file == file) return &entry;
        }
        for (const WardrobeList& list : category.variantLists) {
            const auto found = engine::findBy(list, file, &WardrobeItem::file);
            if (found != list.end()) return &*found;
        }
    }
    return nullptr;
}

const PriceTable& wardrobeTerms() {
    // The lambda is called on the spot, so the merge runs once and the map can be const.
    static const PriceTable terms = [] {
        PriceTable all;
        for (const WardrobeCategory& category : wardrobeCategories()) {
            all.insert(category.terms.begin(), category.terms.end());
        }
        return all;
    }();
    return terms;
}

}  // namespace game
