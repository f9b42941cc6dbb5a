/*
 * Holds the prices and opening terms of what the shops sell as tables of rows, and turns the rows
 * into maps for lookup by key. The prices of all four tables are merged into one map, while the
 * opening terms stay apart by room. The maps are built on the first call that needs them and live
 * until the program ends, so callers may keep the references they get. The state of a new game is
 * derived from the same terms.
 */
#include "game/data/shop_terms.hpp"

#include <span>

#include "game/data/rooms.hpp"

namespace game {
namespace {

// Rows are filled by position: {"button_bacon", 50, {kLocked, 1400, 8}} is a key, a price of 50,
// and terms that start locked with an unlock price of 1400 and an unlock level of 8.
struct Row {
    const char* key;
    int price;
    ShopUnlock unlock;
};

constexpr bool kOpen = true;
constexpr bool kLocked = false;

// No terms are given here, so each row takes the defaults of ShopUnlock: open, price 0, level 1.
// Only the prices of this table are used below.
constexpr Row kPotions[] = {
    {"button_medicine", 100}, {"button_energy", 300},   {"button_food", 300},
    {"button_heart", 300},    {"button_allinone", 750}, {"button_levelup", 3000},
    {"button_grow", 3000},
};

// An open item may still carry a level, as button_kiwi does with 5; firstShopState reads only the
// flag, so it starts open all the same.
constexpr Row kKitchen[] = {
    {"button_cereal", 15, {kOpen, 0, 1}},
    {"button_eggs", 30, {kOpen, 0, 1}},
    {"button_bacon", 50, {kLocked, 1400, 8}},
    {"button_pancakes", 100, {kLocked, 2400, 14}},
    {"button_cheese", 150, {kLocked, 2900, 17}},
    {"button_turkeyleg", 200, {kLocked, 3300, 20}},
    {"button_bread", 250, {kLocked, 5300, 32}},
    {"button_burger", 500, {kLocked, 5700, 34}},
    {"button_water", 10, {kOpen, 0, 1}},
    {"button_milk", 25, {kOpen, 0, 1}},
    {"button_orange_soda", 50, {kLocked, 900, 5}},
    {"button_lemon_soda", 100, {kLocked, 1500, 9}},
    {"button_strawberry_soda", 150, {kLocked, 2500, 15}},
    {"button_grape_soda", 200, {kLocked, 3500, 21}},
    {"button_pear_soda", 250, {kLocked, 4000, 28}},
    {"button_apple_soda", 300, {kLocked, 4200, 30}},
    {"button_cherry_soda", 400, {kLocked, 3700, 22}},
    {"button_latte", 500, {kLocked, 4800, 29}},
    {"button_pear", 50, {kOpen, 0, 1}},
    {"button_orange", 75, {kOpen, 0, 1}},
    {"button_kiwi", 100, {kOpen, 0, 5}},
    {"button_apple", 150, {kLocked, 1400, 8}},
    {"button_strawberry", 175, {kLocked, 2000, 12}},
    {"button_banana", 200, {kLocked, 2400, 14}},
    {"button_blueberries", 250, {kLocked, 2700, 16}},
    {"button_raspberry", 500, {kLocked, 3300, 20}},
    {"button_carrot", 50, {kOpen, 0, 1}},
    {"button_avocado", 75, {kLocked, 1900, 11}},
    {"button_potatoes", 100, {kLocked, 3000, 18}},
    {"button_artichoke", 150, {kLocked, 3200, 19}},
    {"button_broccoli", 175, {kLocked, 3300, 20}},
    {"button_radish", 200, {kLocked, 4000, 24}},
    {"button_corn", 250, {kLocked, 4500, 27}},
    {"button_pumpkin", 500, {kLocked, 5800, 35}},
    {"button_cheeseburger", 100, {kOpen, 0, 1}},
    {"button_fries", 150, {kOpen, 0, 11}},
    {"button_hot_dog", 200, {kOpen, 0, 18}},
    {"button_cheese_pizza", 300, {kOpen, 0, 19}},
    {"button_popcorn", 400, {kLocked, 1000, 6}},
    {"button_waffle_cone", 500, {kLocked, 1400, 8}},
    {"button_onion_rings", 600, {kLocked, 1700, 10}},
    {"button_vanilla_sundae", 750, {kLocked, 2400, 14}},
    {"button_ice_cream", 50, {kOpen, 0, 1}},
    {"button_chocolate_pie", 75, {kLocked, 1000, 6}},
    {"button_cupcake", 100, {kLocked, 1200, 7}},
    {"button_white_cupcake", 150, {kLocked, 1700, 10}},
    {"button_star_cupcake", 175, {kLocked, 2200, 13}},
    {"button_heart_cupcake", 200, {kLocked, 2500, 15}},
    {"button_pink_popsicle", 250, {kLocked, 3700, 22}},
    {"button_blue_swirl", 500, {kLocked, 3800, 23}},
    {"button_chocolate_cone", 650, {kLocked, 4200, 25}},
    {"button_fudge_sundae", 750, {kLocked, 4300, 26}},
};

constexpr Row kCafe[] = {
    {"button_croissant", 50, {kOpen, 0, 35}},
    {"button_donuts", 75, {kLocked, 6000, 37}},
    {"button_caramel_pie", 100, {kLocked, 6400, 39}},
    {"button_cherry_pie", 150, {kLocked, 6500, 40}},
    {"button_huckleberry_pie", 175, {kLocked, 6600, 41}},
    {"button_berry_tart", 200, {kLocked, 6700, 42}},
    {"button_blackberry_pie", 250, {kLocked, 6800, 43}},
    {"button_pretzel", 500, {kLocked, 6900, 44}},
    {"button_cranberry_loaf", 650, {kLocked, 7000, 45}},
    {"button_baked_bread", 750, {kLocked, 7100, 46}},
    {"button_baguette", 50, {kLocked, 7200, 47}},
    {"button_sugar_cookies", 75, {kLocked, 7300, 48}},
    {"button_ginger_cookies", 100, {kLocked, 7400, 49}},
    {"button_cappuccino", 150, {kLocked, 7500, 50}},
    {"button_mocha", 175, {kLocked, 7600, 51}},
    {"button_gingerbread_latte", 200, {kLocked, 7700, 52}},
    {"button_oolong_tea", 250, {kLocked, 7800, 53}},
    {"button_mint_tea", 500, {kLocked, 7900, 54}},
    {"button_double_espresso", 650, {kLocked, 8000, 55}},
    {"button_black_tea", 750, {kLocked, 8100, 56}},
};

constexpr Row kSeeds[] = {
    {"button_seed_instagrow", 5000, {kOpen, 0, 1}},
    {"button_seed_cauliflower", 500, {kOpen, 0, 1}},
    {"button_seed_corn", 1000, {kOpen, 0, 1}},
    {"button_seed_pumpkin", 1500, {kLocked, 8000, 10}},
    {"button_seed_watermelon", 2000, {kLocked, 12000, 14}},
};

// A key that stood twice would keep the terms of its last row, as the assignment overwrites.
ShopUnlockTable unlocksOf(std::span<const Row> rows) {
    ShopUnlockTable table;
    for (const Row& row : rows) table[row.key] = row.unlock;
    return table;
}

// Spans let tables of different lengths pass in one list without copying their rows. All keys
// share one map, so a key used in two tables would get the price of the later one.
NameMap<int> pricesOf(std::initializer_list<std::span<const Row>> shops) {
    NameMap<int> prices;
    for (const auto rows : shops) {
        for (const Row& row : rows) prices[row.key] = row.price;
    }
    return prices;
}

}  // namespace

const NameMap<int>& shopPrices() {
    static const NameMap<int> prices = pricesOf({kPotions, kKitchen, kCafe, kSeeds});
    return prices;
}

const ShopUnlockTable& shopUnlockTable(std::string_view roomKey) {
    static const ShopUnlockTable kitchen = unlocksOf(kKitchen);
    static const ShopUnlockTable cafe = unlocksOf(kCafe);
    static const ShopUnlockTable seeds = unlocksOf(kSeeds);
    // An empty table for other rooms. It is static because the function returns a reference, and a
    // plain local would be gone by then.
    static const ShopUnlockTable none;
    // rooms::kKitchen is the room, not the table of rows above; only the prefix tells them apart.
    if (roomKey == rooms::kKitchen.key) return kitchen;
    if (roomKey == rooms::kMall.key) return cafe;
    if (roomKey == rooms::kGarden.key) return seeds;
    return none;
}

ShopState firstShopState(std::string_view roomKey) {
    ShopState state;
    // For the kitchen, button_eggs becomes true and button_bacon false; a room without a shop
    // gives an empty state.
    for (const auto& [key, terms] : shopUnlockTable(roomKey)) state[key] = terms.unlocked;
    return state;
}

}  // namespace game
