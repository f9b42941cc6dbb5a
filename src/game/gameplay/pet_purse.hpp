// The coin balance. Every shop pays through here, and none changes the balance itself.
#pragma once

#include "game/utility/module.hpp"

namespace game {

class PetPurse : public Module {
public:
    explicit PetPurse(App& app) : Module(app, "pet") {}

    void initialize(const PetData& saved);

    /// Pays one coin out of a daily allowance. False when that is used up.
    bool awardCoinFrom(int TicksData::*allowance);

private:
    void addCoins(const CoinGain& gain);
    void showRisingCoin();
    void pay(const Purchase& purchase);
    void deliver(const PurchaseItem& item);

    int coins_ = 0;
};

}  // namespace game
