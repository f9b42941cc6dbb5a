/*
 * Turns events into changes on a strip of gauges and numbers, and into movements of two buttons
 * that stand in a group of their own. Nothing is polled: each listener passes the value from its
 * event straight to the gauge, text or group concerned. The coin total is the one value that is
 * also saved on its way to the screen.
 */
#include "game/gameplay/hud.hpp"

#include <algorithm>

#include "game/utility/animation.hpp"

namespace game {
namespace {

/// A fraction of the screen's height, which takes the buttons out of sight.
constexpr double kButtonsAway = 0.3;
constexpr Duration kSlideTime = 400ms;

// In content units. The star is drawn a little below the middle of its picture.
constexpr Vec2 kStarCentre{0, 5};
constexpr double kRoomInStar = 21;
/// A fraction of the screen's width.
constexpr double kRoomInPill = 0.225;

// Shrinks a number that is wider than `room` but never enlarges one: a width of 30 in a room of 21
// gives a scale of 0.7, and a width of 15 stays at 1.
void showNumber(Text& text, int number, double room) {
    text.setText(std::to_string(number));
    text.xScale = text.yScale = std::min(1.0, room / text.width);
}

}  // namespace

// The order matters. The listeners write to objects that build creates, and the menu must register
// before the HUD so that it has already opened or stayed shut when the HUD's own paint_hit
// listener asks.
void HUD::initialize() {
    build();
    decoMenu_.initialize();
    registerListeners();
}

void HUD::build() {
    buttonsGroup_ = stage().root().add();
    mainGroup_ = stage().root().add();
    mainGroup_->name = "HUD";

    const Layout layout = assets().getAssets("HUD/HUD", *mainGroup_);
    // The layout loads everything into the main group. Taking the two buttons out lets them slide
    // and hide without the strip, and means that toFrontHUD raises the strip alone.
    buttonsGroup_->insert(layout["button_paint"]);
    buttonsGroup_->insert(layout["button_camera"]);
    layout.get<FrameAnimation>("coin")->play();
    energy_.attach(layout.get<Meter>("energy"));
    heart_.attach(layout.get<Meter>("heart"));
    food_.attach(layout.get<Meter>("food"));
    star_.attach(layout.get<Meter>("star"));

    levelText_ = factory().newText(*mainGroup_, "", 16, layout["star"]->position() + kStarCentre);
    levelText_->name = "level_text";
    coinText_ = factory().newText(*mainGroup_, "", 20, screen().at(0.84, 0.05));
    coinText_->name = "coin_text";
    // The right edge stays in place, so a longer total grows to the left.
    coinText_->anchor.x = 1;
}

void HUD::registerListeners() {
    listen(events::set_level, &HUD::showLevel);
    listen(events::update_energy, [this](const NeedLevel& need) { energy_.showNeed(need.count); });
    listen(events::update_health, [this](const NeedLevel& need) { heart_.showNeed(need.count); });
    listen(events::update_food, [this](const NeedLevel& need) { food_.showNeed(need.count); });
    listen(events::update_level, [this](const LevelProgress& progress) {
        // A maximum of 0 counts as 1, which avoids a division by zero. Progress of 30 out of 120
        // fills a quarter of the star.
        star_.fillTo(static_cast<double>(progress.current) / std::max(progress.max, 1));
    });
    listen(events::set_coin_text, &HUD::storeAndShowCoins);
    listen(events::hideDeco, [this] { slideButtons(kButtonsAway); });
    listen(events::showDeco, [this] { slideButtons(0); });
    listen(events::paint_hit, [this] {
        // The menu has heard it first, and stays shut while another panel has the room.
        if (decoMenu_.isOpen()) slideButtons(kButtonsAway);
    });
    listen(events::camera_hit, &HUD::openCamera);
    listen(events::close_walldeco_hit, [this] { slideButtons(0); });
    listen(events::toFrontHUD, [this] { mainGroup_->toFront(); });
    listen(events::hideHUD, [this] { setVisible(false); });
    listen(events::showHUD, [this] { setVisible(true); });
    listen(events::show_HUD_buttons, [this] { setButtonsVisible(true); });
    listen(events::hide_HUD_buttons, [this] { setButtonsVisible(false); });
}

void HUD::showLevel(const Number& level) {
    showNumber(*levelText_, level.num, kRoomInStar);
}

void HUD::storeAndShowCoins(const CoinTotal& total) {
    // A payment's new balance reaches the saved file only through here.
    saves().changePetData([&](PetData& pet) { pet.coins = total.coins; });
    showNumber(*coinText_, total.coins, kRoomInPill * screen().W);
}

void HUD::openCamera() {
    send(sounds::button_sound);
    camera_.initialize();
}

void HUD::slideButtons(double height) {
    // A slide that is still running is cancelled, or it would pull the buttons towards its old
    // target at the same time.
    timeline().cancel();
    for (const auto& button : buttonsGroup_->children()) {
        // The target is measured from the resting place and not from where the button is now, so
        // repeated calls do not add up. On a screen 1000 high, 0.3 puts a button 300 above its
        // rest, and 0 brings it back.
        timeline().to(button, {.y = button->originalY - height * screen().H, .time = kSlideTime});
    }
}

void HUD::setVisible(bool isVisible) {
    buttonsGroup_->isVisible = mainGroup_->isVisible = isVisible;
}

// Works on the buttons themselves, while setVisible works on their group. The two are independent:
// a button hidden here stays hidden after showHUD, until show_HUD_buttons arrives.
void HUD::setButtonsVisible(bool areVisible) {
    for (const auto& button : buttonsGroup_->children()) button->isVisible = areVisible;
}

}  // namespace game
