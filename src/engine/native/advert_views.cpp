#include "engine/native/advert_views.hpp"

namespace engine {
namespace {

// In content units.
constexpr double kMargin = 22;
constexpr double kLine = 2.2;
constexpr Size kCloseButton{48, 50};
constexpr double kBannerHeight = 50;

Handle<Text> addTitle(Stage& stage, Group& parent, double size) {
    return stage.newText(parent, "Advert",
                         {.font = stage.theme.titleFont, .size = size, .color = stage.theme.ink});
}

}  // namespace

Handle<Group> newAdvertCard(Stage& stage, Callback onClose) {
    const Theme& theme = stage.theme;
    const Size screen = stage.size();
    const Size sheet{screen.width - 2 * kMargin, screen.height - 2 * kMargin};

    const auto card = stage.newCover();
    card->name = "advert";
    card->moveTo({screen.width / 2, screen.height / 2});
    card->add<Rect>(screen, RectLook{theme.frame});
    // The same shape 4 units lower, added before the paper so that only its lower edge shows, as a
    // rim.
    card->add<Rect>(sheet, RectLook{theme.ink, 18})->y = 4;
    card->add<Rect>(sheet, RectLook{theme.paper, 18, kLine, theme.ink});
    addTitle(stage, *card, 44)->y = -30;
    const TextStyle body{.font = theme.bodyFont, .size = 15, .color = theme.ink};
    stage.newText(*card, "Your game is waiting.\nClose this card to play on.", body)->y = 26;

    const auto close = stage.newImage(*card, theme.closeButton, kCloseButton);
    close->name = "close_advert";
    // Sits 12 units in from the sheet's upper right corner. On a 320 by 480 screen the sheet is
    // 276 by 436, which puts the button at (126, -206).
    close->moveTo({sheet.width / 2 - 12, 12 - sheet.height / 2});
    // Nothing here removes the card on a tap; that is left to onClose.
    close->onTap(std::move(onClose));
    return card;
}

Handle<Group> newAdvertBanner(Stage& stage, BannerPosition position) {
    const Size screen = stage.size();
    // The upper edge of the strip: on a screen 480 high, a bottom banner starts at 430 and has its
    // middle at 455.
    const double top = position == BannerPosition::top ? 0 : screen.height - kBannerHeight;

    const auto banner = stage.overlay().add();
    banner->name = "banner";
    banner->moveTo({screen.width / 2, top + kBannerHeight / 2});
    banner->add<Rect>(Size{screen.width, kBannerHeight},
                      RectLook{stage.theme.paper, 0, kLine, stage.theme.ink});
    addTitle(stage, *banner, 22);
    banner->swallowInput();
    return banner;
}

}  // namespace engine
