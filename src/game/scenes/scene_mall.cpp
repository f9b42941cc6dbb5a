/*
 * Sends each category of the mall's panel its own way: the cafe opens shop rows, the arcade opens
 * a list of games in the same panel, and the boutique replaces the panel altogether. Arcade
 * buttons share one event and are told apart by name.
 */
#include "game/scenes/scene_mall.hpp"

#include "game/data/game_titles.hpp"

namespace game {
namespace {

// The categories' `ref`.
constexpr int kCafe = 1;
constexpr int kBoutique = 2;
constexpr int kArcade = 3;

// The panel's own sign says "Mall"; the cafe and the arcade put up their own over it.
constexpr char kCafeHeading[] = "heading_cafe";
constexpr char kArcadeHeading[] = "heading_arcade";

// `name` must equal the button's name in the layout, since `startGame` compares the two.
struct ArcadeButton {
    std::string_view name;
    std::string_view title;
};

constexpr ArcadeButton kArcadeButtons[] = {
    {"button_asteroids", titles::kAsteroids},
    {"button_breakout", titles::kBreakout},
    {"button_space_aliens", titles::kSpaceAliens},
};

}  // namespace

SceneMall::SceneMall(App& app, Handle<Group> view)
    : ShopRoom(app, std::move(view), rooms::kMall, "scenes/mall/mall",
               {.layout = "scenes/mall/mall_shop",
                .mainList = "scenes/mall/mall_shop_buttons",
                .mainListType = ListType::food_primary,
                .openEvent = events::mall_hit,
                .closeEvent = events::close_mall_hit,
                .backEvent = events::back_mall_shop_hit,
                .headings = {kCafeHeading, kArcadeHeading}}) {
    // The arcade's games come back here, and have hidden both.
    send(events::showHUD);
    send(events::showPet);
}

void SceneMall::enter() {
    ShopRoom::enter();
    sellOn(events::item_purchase);
    listen(events::primary_hit, &SceneMall::openCategory);
    listen(events::game_hit, &SceneMall::startGame);
    launcher_.readEnergy();
}

void SceneMall::openCategory(const ButtonPress& press) {
    // If it is empty, none of the comparisons below holds and nothing opens.
    const std::optional<int> ref = press.target.as<OptionButton>()->ref;
    if (ref == kCafe) openRows("scenes/mall/mall_shop_sub_buttons1", kCafeHeading);
    if (ref == kBoutique) openBoutique();
    if (ref == kArcade) {
        // Goes to the panel directly, with the type for games, so this list does not scroll as
        // shop rows do.
        panel().openCategory("scenes/mall/mall_shop_sub_buttons3", ListType::games, kArcadeHeading);
    }
}

void SceneMall::startGame(const ButtonPress& press) {
    for (const ArcadeButton& button : kArcadeButtons) {
        if (button.name == press.target->name) launcher_.launch(button.title);
    }
}

void SceneMall::openBoutique() {
    // First, because the panel would otherwise keep its claim until its slide ends, and the
    // boutique opens at once.
    panel().makeWay();
    boutique_.open();
}

}  // namespace game
