// The status strip over every room: three needs, the level, the coins, and the paint and camera
// buttons. It lives for the whole run and is driven only by events.
#pragma once

#include "game/gameplay/camera.hpp"
#include "game/gameplay/gauge.hpp"
#include "game/gameplay/wallfloor_deco_menu.hpp"
#include "game/utility/module.hpp"

namespace game {

class HUD : public Module {
public:
    explicit HUD(App& app) : Module(app, "HUD") {}

    void initialize();

private:
    void build();
    void registerListeners();

    void showLevel(const Number& level);
    void storeAndShowCoins(const CoinTotal& total);
    void openCamera();

    /// `height` is a fraction of the screen's, above the buttons' resting place.
    void slideButtons(double height);
    void setVisible(bool isVisible);
    void setButtonsVisible(bool areVisible);

    WallfloorDecoMenu decoMenu_{app()};
    Camera camera_{app()};
    Handle<Group> buttonsGroup_;
    Handle<Group> mainGroup_;
    Gauge energy_{stage()};
    Gauge heart_{stage()};
    Gauge food_{stage()};
    Gauge star_{stage()};
    Handle<Text> levelText_;
    Handle<Text> coinText_;
};

}  // namespace game
