/*
 * Maps item keys to the changes they make to the pet's needs. The table lives inside its accessor
 * and is handed out by reference, so callers share one constant map. Most goods work through
 * numbers alone, while a few potions carry an action for the caller to carry out, since nothing
 * here touches a pet.
 */
#include "game/data/item_effects.hpp"

namespace game {

// The map is const, so operator[] does not compile on it. Look keys up with find, which accepts a
// string_view without building a std::string, and compare the result with end() before using it.
const NameMap<ItemEffect>& itemEffects() {
    // Rows fill ItemEffect by position: food, heart, energy, action. Values left out at the end
    // keep their defaults, so {8, 6} for the eggs means 8 food, 6 health, no energy and no action,
    // while zeros in front must be written, as in {0, 0, 100}. Swapping the int fields of
    // ItemEffect would silently change what the rows mean. Keys must be unique, because the map
    // keeps one entry for each: "button_corn" gives 24 food and the crop "corn" gives 42.
    static const NameMap<ItemEffect> effects{
        // Potions
        {"button_medicine", {0, 0, 0, ItemAction::cure}},
        {"button_energy", {0, 0, 100}},
        {"button_food", {100, 0}},
        {"button_heart", {0, 100}},
        {"button_allinone", {100, 100, 100, ItemAction::allinone}},
        {"button_levelup", {0, 0, 0, ItemAction::levelup}},
        {"button_grow", {0, 0, 0, ItemAction::grow}},
        // Main dishes
        {"button_cereal", {8, 0}},
        {"button_eggs", {8, 6}},
        {"button_bacon", {10, 8}},
        {"button_pancakes", {14, 10}},
        {"button_cheese", {16, 12}},
        {"button_turkeyleg", {20, 12}},
        {"button_bread", {24, 14}},
        {"button_burger", {40, 16}},
        // Drinks
        {"button_water", {4, 0}},
        {"button_milk", {6, 2}},
        {"button_orange_soda", {7, 3}},
        {"button_lemon_soda", {8, 4}},
        {"button_strawberry_soda", {10, 5}},
        {"button_grape_soda", {12, 6}},
        {"button_pear_soda", {14, 6}},
        {"button_apple_soda", {16, 7}},
        {"button_cherry_soda", {18, 8}},
        {"button_latte", {20, 10}},
        // Fruit
        {"button_pear", {4, 2}},
        {"button_orange", {6, 3}},
        {"button_kiwi", {8, 4}},
        {"button_apple", {10, 4}},
        {"button_strawberry", {12, 6}},
        {"button_banana", {16, 6}},
        {"button_blueberries", {20, 6}},
        {"button_raspberry", {24, 8}},
        // Vegetables
        {"button_carrot", {8, 0}},
        {"button_avocado", {10, 2}},
        {"button_potatoes", {14, 2}},
        {"button_artichoke", {16, 4}},
        {"button_broccoli", {18, 4}},
        {"button_radish", {20, 6}},
        {"button_corn", {24, 6}},
        {"button_pumpkin", {28, 6}},
        // Snacks
        {"button_cheeseburger", {5, 3}},
        {"button_fries", {6, 4}},
        {"button_hot_dog", {7, 4}},
        {"button_cheese_pizza", {10, 6}},
        {"button_popcorn", {14, 8}},
        {"button_waffle_cone", {18, 8}},
        {"button_onion_rings", {20, 8}},
        {"button_vanilla_sundae", {24, 8}},
        // Desserts
        {"button_ice_cream", {4, 2}},
        {"button_chocolate_pie", {4, 2}},
        {"button_cupcake", {6, 4}},
        {"button_white_cupcake", {8, 4}},
        {"button_star_cupcake", {12, 4}},
        {"button_heart_cupcake", {16, 6}},
        {"button_pink_popsicle", {18, 7}},
        {"button_blue_swirl", {22, 8}},
        {"button_chocolate_cone", {24, 10}},
        {"button_fudge_sundae", {28, 12}},
        // The cafe
        {"button_croissant", {26, 8}},
        {"button_donuts", {28, 8}},
        {"button_caramel_pie", {30, 10}},
        {"button_cherry_pie", {32, 10}},
        {"button_huckleberry_pie", {34, 10}},
        {"button_berry_tart", {34, 12}},
        {"button_blackberry_pie", {36, 12}},
        {"button_pretzel", {38, 12}},
        {"button_cranberry_loaf", {38, 12}},
        {"button_baked_bread", {40, 12}},
        {"button_baguette", {42, 12}},
        {"button_sugar_cookies", {44, 14}},
        {"button_ginger_cookies", {44, 14}},
        {"button_cappuccino", {44, 14, 4}},
        {"button_mocha", {46, 16, 4}},
        {"button_gingerbread_latte", {48, 16, 6}},
        {"button_oolong_tea", {48, 18, 6}},
        {"button_mint_tea", {48, 18, 6}},
        {"button_double_espresso", {48, 18, 8}},
        {"button_black_tea", {50, 18, 8}},
        // Crops
        {"cauliflower", {40, 16}},
        {"corn", {42, 18}},
        {"pumpkin", {44, 22}},
        {"watermelon", {46, 24}},
    };
    // Being a static local, the table is built on the first call and the reference stays valid
    // until the program exits.
    return effects;
}

}  // namespace game
