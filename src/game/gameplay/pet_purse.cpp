/*
 * Keeps the coin balance and passes its changes to the HUD and, for gains, to the save. Purchases
 * arrive as events: pay() checks the price and takes the coins, then deliver() either runs the
 * item's own callback or sends the item on for confirmation.
 */
#include "game/gameplay/pet_purse.hpp"

#include "game/gameplay/pet_counts.hpp"
#include "game/utility/animation.hpp"

namespace game {
namespace {

/// Empty for a shop row that is simply being bought. A copy, as the call may change the item.
Callback completionOf(const PurchaseItem& item) {
    if (item.name == "unlock" && item.handleUnlock) return item.handleUnlock;
    if (item.name == "buy" && item.handleBuy) return item.handleBuy;
    return item.unlockShop;
}

}  // namespace

void PetPurse::initialize(const PetData& saved) {
    coins_ = saved.coins;
    send(events::set_coin_text, {coins_});
    listen(events::addToCoinCount, &PetPurse::addCoins);
    listen(events::coin_purchase, &PetPurse::pay);
}

// The pointer to member picks the allowance to draw on. With 1 left it pays and leaves 0, and the
// next call returns false.
bool PetPurse::awardCoinFrom(int TicksData::*allowance) {
    if (saves().getTicks().*allowance <= 0) return false;
    send(sounds::coin_gain_sound);
    saves().changeTicks([allowance](TicksData& ticks) { --(ticks.*allowance); });
    addCoins({1});
    showRisingCoin();
    return true;
}

void PetPurse::addCoins(const CoinGain& gain) {
    // A gain without an amount is ignored; any other sum is kept within kMaxCount.
    if (!gain.amount) return;
    send(sounds::coin_gain_sound);
    coins_ = addWithin(coins_, *gain.amount, kMaxCount);
    send(events::set_coin_text, {coins_});
    saves().changePetData([this](PetData& pet) { pet.coins = coins_; });
}

void PetPurse::showRisingCoin() {
    const auto coin = stage().root().add<FrameAnimation>(factory(), coinAnimation(129, 0.5, 0.55));
    coin->play();
    timeline().play(Sequence()
                        .tween(coin, {.y = coin->y - 0.2 * screen().H, .alpha = 0, .time = 300ms})
                        .remove(coin));
}

void PetPurse::pay(const Purchase& purchase) {
    // A negative price would add coins, so it is dropped. A price equal to the balance passes: 50
    // coins for 50 leave 0.
    if (!purchase.price || *purchase.price < 0) return;
    if (*purchase.price > coins_) return showAlert({"Not enough!", "Not enough coins!", {"Okay"}});
    coins_ -= *purchase.price;
    // The HUD saves the balance that it is told.
    send(events::set_coin_text, {coins_});
    deliver(purchase.item);
}

void PetPurse::deliver(const PurchaseItem& item) {
    const Callback complete = completionOf(item);
    if (!complete) return send(events::confirm_coin_purchase, {item});
    complete();
    send(sounds::unlock_sound);
}

}  // namespace game
