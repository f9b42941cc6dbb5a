// The events that modules share, each once and with its payload, so that a wrong send does not
// compile. Sound requests are in sounds.hpp.
#pragma once

#include "engine/stage.hpp"
#include "game/data/payloads.hpp"

namespace game::events {

using namespace engine::events;

// The listener registry
inline constexpr Event<AddListener> addEvent{"addEvent"};
inline constexpr Event<ByName> removeEvent{"removeEvent"};
// Takes a ByTag where removeEvent takes a ByName, so the two ways of removal cannot be mixed up in
// a send.
inline constexpr Event<ByTag> removeAllEvents{"removeAllEvents"};

// Dragged objects
inline constexpr Event<Drag> began_drag{"began_drag"};
inline constexpr Event<Drag> check_collision{"check_collision"};
// The three drag events share the payload Drag, so a listener learns the stage of the drag from
// the event it registered for.
inline constexpr Event<Drag> stop_drag{"stop_drag"};

// Options and reminders
inline constexpr Event<Ticked> sound_toggle{"sound_toggle"};
inline constexpr Event<Ticked> music_toggle{"music_toggle"};
// The three toggles share Ticked, so sending one in place of another still compiles.
inline constexpr Event<Ticked> alerts_toggle{"alerts_toggle"};
inline constexpr Event<> addNotifications{"addNotifications"};
inline constexpr Event<> updateNotifications{"updateNotifications"};
inline constexpr Event<> clearAllNotifications{"clearAllNotifications"};
// Like the three events above it, this carries no data, so a listener has to get what it needs
// from elsewhere.
inline constexpr Event<> check_cache_time{"check_cache_time"};

// The pet's needs and conditions
inline constexpr Event<NeedChange> setEnergy{"setEnergy"};
inline constexpr Event<NeedChange> setHealth{"setHealth"};
// Food, health and energy have an event each but one payload type, NeedChange. The compiler
// therefore does not notice when the wrong need is sent.
inline constexpr Event<NeedChange> setFood{"setFood"};
inline constexpr Event<UseItem> use_item{"use_item"};
inline constexpr Event<EnergyQuery> get_pet_energy{"get_pet_energy"};
inline constexpr Event<> pet_is_dirty{"pet_is_dirty"};
inline constexpr Event<> pet_is_sick{"pet_is_sick"};
inline constexpr Event<> cured_sick_pet{"cured_sick_pet"};
inline constexpr Event<> cleaned_dirty_pet{"cleaned_dirty_pet"};
inline constexpr Event<> doPetSleep{"doPetSleep"};
inline constexpr Event<> doPetAwake{"doPetAwake"};
inline constexpr Event<> doEnjoyBehavior{"doEnjoyBehavior"};
inline constexpr Event<> scrub_pet{"scrub_pet"};
inline constexpr Event<> wash_bubbles{"wash_bubbles"};
inline constexpr Event<> dry_pet{"dry_pet"};
inline constexpr Event<> do_pet_star_effect{"do_pet_star_effect"};
inline constexpr Event<> pet_ball_tap{"pet_ball_tap"};
// Carries no result; a score travels separately, in submit_score.
inline constexpr Event<> game_finished{"game_finished"};

// The pet's place and looks
inline constexpr Event<Move> center_pet{"center_pet"};
inline constexpr Event<Move> reset_pet_position{"reset_pet_position"};
inline constexpr Event<> hidePet{"hidePet"};
inline constexpr Event<> showPet{"showPet"};
inline constexpr Event<> disable_pet_touch{"disable_pet_touch"};
// Enabling and disabling carry no sender or count, so a listener cannot tell from the event whose
// request is being undone.
inline constexpr Event<> enable_pet_touch{"enable_pet_touch"};
inline constexpr Event<ColorChange> change_pet_color{"change_pet_color"};
// Unlike change_pet_color it names no colour, so the listener must know by itself what to go back
// to.
inline constexpr Event<> undo_pet_color{"undo_pet_color"};
inline constexpr Event<Equip> equip_item{"equip_item"};
// Has the same payload as equip_item; only the choice of event says that the item is worn for a
// time.
inline constexpr Event<Equip> temp_equip_item{"temp_equip_item"};
// Takes an InSlot and not an Equip, so the sender gives no item as it does when equipping.
inline constexpr Event<InSlot> unequip_item{"unequip_item"};

// Coins and levels
inline constexpr Event<CoinGain> addToCoinCount{"addToCoinCount"};
inline constexpr Event<Purchase> coin_purchase{"coin_purchase"};
// Its payload, PaidFor, differs from the Purchase of coin_purchase, so a request cannot be sent as
// its own confirmation.
inline constexpr Event<PaidFor> confirm_coin_purchase{"confirm_coin_purchase"};
inline constexpr Event<LevelUp> leveled_up{"leveled_up"};

// Presents
inline constexpr Event<> do_presents{"do_presents"};
inline constexpr Event<> disable_gift_ground{"disable_gift_ground"};
inline constexpr Event<> enable_gift_ground{"enable_gift_ground"};
// Carries a whole InventoryEntry, the type that cropEntry() builds for a picked crop.
inline constexpr Event<InventoryEntry> gift_item{"gift_item"};

// The HUD
inline constexpr Event<CoinTotal> set_coin_text{"set_coin_text"};
inline constexpr Event<NeedLevel> update_energy{"update_energy"};
inline constexpr Event<NeedLevel> update_health{"update_health"};
// The HUD's need events carry a NeedLevel, while setFood and its like carry a NeedChange, so the
// two groups cannot be swapped.
inline constexpr Event<NeedLevel> update_food{"update_food"};
inline constexpr Event<LevelProgress> update_level{"update_level"};
// Takes a plain Number, whereas update_level takes a LevelProgress and leveled_up a LevelUp.
inline constexpr Event<Number> set_level{"set_level"};
inline constexpr Event<> toFrontHUD{"toFrontHUD"};
inline constexpr Event<> hideHUD{"hideHUD"};
inline constexpr Event<> showHUD{"showHUD"};
inline constexpr Event<> hideDeco{"hideDeco"};
inline constexpr Event<> showDeco{"showDeco"};
inline constexpr Event<> hide_HUD_buttons{"hide_HUD_buttons"};
inline constexpr Event<> show_HUD_buttons{"show_HUD_buttons"};
inline constexpr Event<ButtonPress> paint_hit{"paint_hit"};
inline constexpr Event<ButtonPress> camera_hit{"camera_hit"};

// Every room
inline constexpr Event<ButtonPress> left_hit{"left_hit"};
inline constexpr Event<ButtonPress> right_hit{"right_hit"};
inline constexpr Event<> hide_scene_arrows{"hide_scene_arrows"};
inline constexpr Event<> show_scene_arrows{"show_scene_arrows"};
inline constexpr Event<Move> center_current_scene{"center_current_scene"};
// Shares the payload Move with the events that centre and reset the pet.
inline constexpr Event<Move> reset_current_scene{"reset_current_scene"};

// Decorating
inline constexpr Event<ButtonPress> walldeco_hit{"walldeco_hit"};
inline constexpr Event<ButtonPress> back_walldeco_hit{"back_walldeco_hit"};
inline constexpr Event<ButtonPress> close_walldeco_hit{"close_walldeco_hit"};
inline constexpr Event<SceneItem> set_scene_item{"set_scene_item"};
// Gives the slot alone; set_scene_item is the one that carries a SceneItem.
inline constexpr Event<InSlot> bought_deco{"bought_deco"};
inline constexpr Event<> clear_deco_price_group{"clear_deco_price_group"};

// Shop panels
inline constexpr Event<ButtonPress> primary_hit{"primary_hit"};
// Carries the press of the button and not a Purchase; coin_purchase is the event for that.
inline constexpr Event<ButtonPress> item_purchase{"item_purchase"};
inline constexpr Event<ButtonPress> food_hit{"food_hit"};
inline constexpr Event<ButtonPress> close_kitchen_hit{"close_kitchen_hit"};
inline constexpr Event<ButtonPress> back_kitchen_shop_hit{"back_kitchen_shop_hit"};
inline constexpr Event<ButtonPress> medicine_hit{"medicine_hit"};
inline constexpr Event<ButtonPress> close_potions_hit{"close_potions_hit"};
inline constexpr Event<ButtonPress> mall_hit{"mall_hit"};
inline constexpr Event<ButtonPress> close_mall_hit{"close_mall_hit"};
inline constexpr Event<ButtonPress> back_mall_shop_hit{"back_mall_shop_hit"};
inline constexpr Event<ButtonPress> game_hit{"game_hit"};
// Differs from game_hit by one letter and has the same payload, so the compiler accepts either
// name in place of the other.
inline constexpr Event<ButtonPress> games_hit{"games_hit"};
inline constexpr Event<ButtonPress> close_games_hit{"close_games_hit"};

// The bathroom
inline constexpr Event<ButtonPress> shower_hit{"shower_hit"};
inline constexpr Event<> hideBathroomUI{"hideBathroomUI"};
inline constexpr Event<> showBathroomUI{"showBathroomUI"};

// The garden and its greenhouse
inline constexpr Event<ButtonPress> pot_hit{"pot_hit"};
inline constexpr Event<ButtonPress> close_greenhouse_hit{"close_greenhouse_hit"};
inline constexpr Event<ButtonPress> buy_seeds_hit{"buy_seeds_hit"};
inline constexpr Event<ButtonPress> close_seeds_hit{"close_seeds_hit"};
// As with item_purchase, the payload is the button press and holds no Purchase.
inline constexpr Event<ButtonPress> seed_purchase{"seed_purchase"};
inline constexpr Event<AtPile> seed_planted{"seed_planted"};
// Kept apart from seed_planted because instagrow counts as a seed but is never planted. Both carry
// an AtPile, so the event alone tells them apart.
inline constexpr Event<AtPile> instagrow_attempt{"instagrow_attempt"};
// Takes a Crop, where gift_item takes a finished InventoryEntry.
inline constexpr Event<Crop> addGardenInv{"addGardenInv"};

// The bedroom, its wardrobe and its menu
inline constexpr Event<ButtonPress> lamp_hit{"lamp_hit"};
inline constexpr Event<ButtonPress> more_games_hit{"more_games_hit"};
inline constexpr Event<ButtonPress> wardrobe_hit{"wardrobe_hit"};
inline constexpr Event<ButtonPress> option_chosen{"option_chosen"};
inline constexpr Event<ButtonPress> back_hit{"back_hit"};
inline constexpr Event<ButtonPress> close_hit{"close_hit"};
inline constexpr Event<ButtonPress> menu_hit{"menu_hit"};
// Carries a ButtonPress like the `_hit` events, although its name does not end that way.
inline constexpr Event<ButtonPress> close_menu{"close_menu"};
inline constexpr Event<ButtonPress> options_hit{"options_hit"};
inline constexpr Event<ButtonPress> close_options_hit{"close_options_hit"};
inline constexpr Event<ButtonPress> tutorial_hit{"tutorial_hit"};
inline constexpr Event<ButtonPress> close_tutorial_hit{"close_tutorial_hit"};
inline constexpr Event<ButtonPress> facebook_share_hit{"facebook_share_hit"};

// The boutique
inline constexpr Event<ButtonPress> primary_chosen{"primary_chosen"};
inline constexpr Event<ButtonPress> back_boutique_hit{"back_boutique_hit"};
inline constexpr Event<ButtonPress> close_boutique_hit{"close_boutique_hit"};
// Has no payload, unlike the button events around it, so it can be sent without a press.
inline constexpr Event<> clear_boutique_price_group{"clear_boutique_price_group"};

// The tutorial and the camera
inline constexpr Event<ButtonPress> tutorial_next{"tutorial_next"};
inline constexpr Event<ButtonPress> enter_name_hit{"enter_name_hit"};
inline constexpr Event<ButtonPress> close_camera_hit{"close_camera_hit"};
inline constexpr Event<ButtonPress> save_hit{"save_hit"};
inline constexpr Event<ButtonPress> send_hit{"send_hit"};
inline constexpr Event<ButtonPress> share_hit{"share_hit"};

// Every minigame
inline constexpr Event<ButtonPress> play_hit{"play_hit"};
inline constexpr Event<ButtonPress> pause_hit{"pause_hit"};
inline constexpr Event<ButtonPress> resume_hit{"resume_hit"};
inline constexpr Event<ButtonPress> retry_hit{"retry_hit"};
inline constexpr Event<ButtonPress> exit_hit{"exit_hit"};
// The one event of this group that does not carry a ButtonPress; the score goes with it as a
// FinalScore.
inline constexpr Event<FinalScore> submit_score{"submit_score"};

// Outside services
inline constexpr Event<> showInterstitial{"showInterstitial"};
// Starts a further session: ChartboostSystem::initialize() already starts one itself, and only
// after that does it listen for this event.
inline constexpr Event<> startChartboostSession{"startChartboostSession"};
inline constexpr Event<> postOnWall{"postOnWall"};

}  // namespace game::events
