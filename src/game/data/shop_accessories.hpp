// The goods of the accessory shop, which stands apart from the wardrobe and the boutique.
#pragma once

#include <string_view>

namespace game {

// An aggregate whose rows in kShopAccessories are filled by position, so the order of the fields
// matters. The views do not own their text: the string literals used there last for the whole run,
// but a view of a temporary std::string would dangle.
struct ShopAccessory {
    // Need not match the title: "star_sprite_pink" is titled "red flower".
    std::string_view name;
    // Plain words with spaces, where the name has underscores.
    std::string_view title;
    // A single price with no unlock terms, unlike PriceRecord. The rows run from 500 to 5000.
    int price = 0;
    /// Under assets/images/shop/.
    std::string_view icon;
    // Comes last, so a row that left it out would still compile, with an empty text.
    std::string_view description;
};

/// In the order of the shop's grid.
// clang-format off
inline constexpr ShopAccessory kShopAccessories[] = {
    {"crown", "crown", 500, "hat1icon.png", "I'd like a cuppa' tea please!"},
    {"flat_top", "flat top", 500, "hat2icon.png", "Flat on top, fancy all over"},
    {"sock_hat", "sock hat", 1000, "hat3icon.png", "Never been on a foot. Promise!"},
    {"hat_mushroom_blue", "blue mushroom hat", 1000, "hat4icon.png", "Picked once in a blue moon"},
    {"eyepatch", "eyepatch", 2000, "eyepatch_icon.png", "Eye eye, captain!"},
    {"hat_mushroom_red", "red mushroom hat", 2000, "hat7icon.png", "Easy to spot in the woods"},
    {"hat_mushroom_purple", "purple mushroom hat", 2000, "hat6icon.png", "Not mushroom under here!"},
    {"hat_mushroom_green", "green mushroom hat", 2000, "hat5icon.png", "Keeps the rain off"},
    {"mask", "mask", 2000, "mask_icon.png", "Incognito"},
    {"pink_glasses", "pink glasses", 3000, "icon_pinkglasses.png", "Everything looks rosy"},
    {"sunglasses", "sunglasses", 2000, "icon_sunglasses.png", "The coolest bird in town"},
    {"thick_glasses", "thick glasses", 3000, "icon_thickglasses.png", "For spotting bookworms"},
    {"star_sprite_blue", "blue flower", 5000, "icon_blueflower.png", "A dreamy little friend"},
    {"star_sprite_green", "green flower", 5000, "icon_greenflower.png", "Brings luck wherever you go"},
    {"star_sprite_pink", "red flower", 5000, "icon_redflower.png", "Your very best bud"},
};
// clang-format on

}  // namespace game
