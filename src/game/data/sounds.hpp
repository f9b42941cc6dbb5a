// The sound table. Sending a sound's event asks the sound manager to play one of its files.
#pragma once

#include <array>
#include <string_view>

#include "engine/events/dispatcher.hpp"
#include "game/data/vocabulary.hpp"

namespace game::sounds {

// Events without a payload: the sender gives no detail, only which sound it wants. Being inline
// constexpr, they can be included from many source files and still be one object each, and they
// can be used in the constant table below.
inline constexpr Event<> alert_sound{"alert_sound"};
inline constexpr Event<> cure_pet_sound{"cure_pet_sound"};
// BedroomMenu sends this one both when it opens and when it closes.
inline constexpr Event<> menu_slide_sound{"menu_slide_sound"};
inline constexpr Event<> pet_idle_sound{"pet_idle_sound"};
inline constexpr Event<> pet_happy_sound{"pet_happy_sound"};
inline constexpr Event<> pet_sick_sound{"pet_sick_sound"};
inline constexpr Event<> pet_sleepy_sound{"pet_sleepy_sound"};
inline constexpr Event<> poop_sound{"poop_sound"};
inline constexpr Event<> button_sound{"button_sound"};
inline constexpr Event<> lamp_switch_sound{"lamp_switch_sound"};
inline constexpr Event<> pet_tap_sound{"pet_tap_sound"};
inline constexpr Event<> coin_gain_sound{"coin_gain_sound"};
inline constexpr Event<> coin_purchase_sound{"coin_purchase_sound"};
inline constexpr Event<> undo_sound{"undo_sound"};
inline constexpr Event<> seedling_sound{"seedling_sound"};
inline constexpr Event<> item_placed_in_inventory_sound{"item_placed_in_inventory_sound"};
inline constexpr Event<> equip_sound{"equip_sound"};
inline constexpr Event<> sponge_pickup_sound{"sponge_pickup_sound"};
inline constexpr Event<> sponge_drop_sound{"sponge_drop_sound"};
inline constexpr Event<> sponge_scrub_sound{"sponge_scrub_sound"};
// This and the three shower events further down each have a file of their own in soundTable, so
// they are not interchangeable.
inline constexpr Event<> shower_sound{"shower_sound"};
inline constexpr Event<> instagrow_sound{"instagrow_sound"};
inline constexpr Event<> dryer_pickup_sound{"dryer_pickup_sound"};
inline constexpr Event<> dryer_drop_sound{"dryer_drop_sound"};
inline constexpr Event<> dryer_on_sound{"dryer_on_sound"};
inline constexpr Event<> shower_on_sound{"shower_on_sound"};
inline constexpr Event<> shower_off_sound{"shower_off_sound"};
inline constexpr Event<> shower_running_sound{"shower_running_sound"};
inline constexpr Event<> pet_eat_sound{"pet_eat_sound"};
inline constexpr Event<> bullet_sound{"bullet_sound"};
// The name lacks the _sound ending of the others, but it is a request like them and has its row in
// soundTable.
inline constexpr Event<> asteroids_explosion{"asteroids_explosion"};
inline constexpr Event<> retro_button_sound{"retro_button_sound"};
inline constexpr Event<> watercan_sound{"watercan_sound"};
inline constexpr Event<> retro_play_sound{"retro_play_sound"};
inline constexpr Event<> ball_bounce_sound{"ball_bounce_sound"};
inline constexpr Event<> block_broken_sound{"block_broken_sound"};
inline constexpr Event<> invaders_move_sound{"invaders_move_sound"};
inline constexpr Event<> flip_card_sound{"flip_card_sound"};
inline constexpr Event<> bad_tap_sound{"bad_tap_sound"};
inline constexpr Event<> good_tap_sound{"good_tap_sound"};
inline constexpr Event<> flyer_loss_sound{"flyer_loss_sound"};
inline constexpr Event<> player_flap_sound{"player_flap_sound"};
inline constexpr Event<> level_up_sound{"level_up_sound"};
inline constexpr Event<> unlock_sound{"unlock_sound"};

// These three have no row in soundTable, so no file belongs to them. Code that walks the table
// will not come across them and has to handle them on their own.
inline constexpr Event<> stop_shower_sound{"stop_shower_sound"};
inline constexpr Event<> stop_water_sound{"stop_water_sound"};
inline constexpr Event<> stop_seed_sound{"stop_seed_sound"};

// One row of the table. The file names are views of string literals, which last as long as the
// program, so nothing has to own them.
struct Sound {
    // Held by value, so an event has to be declared above the table before a row can name it.
    Event<> request;
    /// Under assets/sound/. Unused places are empty.
    std::array<std::string_view, 4> files;
};

// Each event from alert_sound to unlock_sound has one row, in the order of the declarations; a new
// event needs a row here to get a file. alert_sound fills all four places, retro_button_sound two
// and the rest one; a fifth name would not compile until the array is made longer. File names need
// not follow the event, as bullet_sound has retro_shoot.wav, and they include the extension
// because both mp3 and wav occur.
inline constexpr Sound soundTable[] = {
    {alert_sound, {"alert1.mp3", "alert2.mp3", "alert3.mp3", "alert4.mp3"}},
    {cure_pet_sound, {"better.mp3"}},
    {menu_slide_sound, {"menu_slide.mp3"}},
    {pet_idle_sound, {"pet_cute_random.mp3"}},
    {pet_happy_sound, {"pet_happy.mp3"}},
    {pet_sick_sound, {"pet_sick.mp3"}},
    {pet_sleepy_sound, {"pet_sleepy.mp3"}},
    {poop_sound, {"poop.mp3"}},
    {button_sound, {"button_sound.mp3"}},
    {lamp_switch_sound, {"lamp.mp3"}},
    {pet_tap_sound, {"pet_tap_sound.mp3"}},
    {coin_gain_sound, {"coin_pet.mp3"}},
    {coin_purchase_sound, {"coin_purchase.wav"}},
    {undo_sound, {"undo.wav"}},
    {seedling_sound, {"veggie_seedling.mp3"}},
    {item_placed_in_inventory_sound, {"item_added_sound.mp3"}},
    {equip_sound, {"equip_item_sound.mp3"}},
    {sponge_pickup_sound, {"sponge_pickup.mp3"}},
    {sponge_drop_sound, {"sponge_drop.mp3"}},
    {sponge_scrub_sound, {"scrub_clean.mp3"}},
    {shower_sound, {"shower.mp3"}},
    {instagrow_sound, {"seed_instagrow.mp3"}},
    {dryer_pickup_sound, {"dryer_pickup.mp3"}},
    {dryer_drop_sound, {"dryer_drop.mp3"}},
    {dryer_on_sound, {"dryer_on_pet.mp3"}},
    {shower_on_sound, {"shower_on.mp3"}},
    {shower_off_sound, {"shower_off.mp3"}},
    {shower_running_sound, {"shower_running_water.mp3"}},
    {pet_eat_sound, {"pet_eat_sound.mp3"}},
    {bullet_sound, {"retro_shoot.wav"}},
    {asteroids_explosion, {"asteroids_explosion.mp3"}},
    {retro_button_sound, {"retro_button.mp3", "retro_button.wav"}},
    {watercan_sound, {"watergarden.mp3"}},
    {retro_play_sound, {"retro_select2.wav"}},
    {ball_bounce_sound, {"retro_blip.mp3"}},
    {block_broken_sound, {"breakout_block_break.mp3"}},
    {invaders_move_sound, {"space_aliens_enemy_move.mp3"}},
    {flip_card_sound, {"matching_card_flip.mp3"}},
    {bad_tap_sound, {"whackabird_bad_tap.mp3"}},
    {good_tap_sound, {"whackabird_good_tap.mp3"}},
    {flyer_loss_sound, {"flyer_loss.mp3"}},
    {player_flap_sound, {"flappy_swoosh.mp3"}},
    {level_up_sound, {"levelup.mp3"}},
    {unlock_sound, {"unlock.mp3"}},
};

}  // namespace game::sounds
