// The seven rooms and the ring in which they stand.
#pragma once

#include <array>
#include <string_view>

namespace game {

struct RoomInfo {
    std::string_view scene;
    std::string_view tag;
    /// Names the room's saved record.
    std::string_view key;
    /// Empty for a room without a title.
    std::string_view titleImage;
    /// A fraction of the content height.
    double titleY = 0;
    /// The numbers of a new game's wallpaper and floor; 0 out of doors.
    int wallpaper = 0;
    int floor = 0;
    bool hasItemBar = false;

    constexpr bool isDecorated() const { return wallpaper != 0; }
    const RoomInfo& left() const;
    const RoomInfo& right() const;
};

namespace rooms {

inline constexpr RoomInfo kBedroom{
    "scene_bedroom", "bedroom", "bedroom", "assets/images/Text/text_bedroom.png", 0.94, 8, 18};
inline constexpr RoomInfo kLab{
    "scene_potions", "LAB", "potions", "assets/images/Text/text_pharmacy.png", 0.95, 9, 11, true};
inline constexpr RoomInfo kKitchen{"scene_kitchen",
                                   "KITCHEN",
                                   "kitchen",
                                   "assets/images/Text/button_market.png",
                                   0.94,
                                   3,
                                   3,
                                   true};
inline constexpr RoomInfo kBathroom{"scene_bathroom",
                                    "BATHROOM",
                                    "bathroom",
                                    "assets/images/Text/button_bathroom.png",
                                    0.94,
                                    35,
                                    31};
inline constexpr RoomInfo kGameRoom{"scene_gameroom",
                                    "GAMESROOM",
                                    "gameroom",
                                    "assets/images/Text/button_minigames.png",
                                    0.95,
                                    36,
                                    12};
inline constexpr RoomInfo kMall{"scene_mall", "mall", "mall", "assets/images/Text/button_mall.png",
                                0.95,         33,     30,     true};
inline constexpr RoomInfo kGarden{
    .scene = "scene_garden", .tag = "garden", .key = "garden", .hasItemBar = true};

}  // namespace rooms

/// From left to right; the last leads back to the first.
inline constexpr std::array kRooms{rooms::kBedroom,  rooms::kLab,      rooms::kKitchen,
                                   rooms::kBathroom, rooms::kGameRoom, rooms::kMall,
                                   rooms::kGarden};

}  // namespace game
