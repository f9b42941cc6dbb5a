#include "game/gameplay/item_card.hpp"

namespace game {
namespace {

constexpr char kCardPicture[] = "assets/images/shops/item_card.png";

// In content units.
constexpr double kFontSize = 16;
constexpr double kTwoLineFontSize = 13;

// In reference pixels. The shift keeps the card clear of the room's title; the tray's arrows are
// drawn to match.
constexpr Vec2 kShift{16, 0};
constexpr Size kCardSize{200, 216};
constexpr Vec2 kCardPlace{0, 4};
constexpr Vec2 kIconPlace{0, -44};
constexpr double kNameY = 37;
constexpr double kNameWidth = 178;
constexpr double kLineHeight = 29;
constexpr Vec2 kQuantityPlace{0, 84};

Handle<Text> addNameLine(Factory& factory, Group& card, std::string text, double size, double y) {
    const auto line = factory.newText(card, std::move(text), size, {0, y * factory.screen.sy});
    shrinkToWidth(*line, kNameWidth * factory.screen.sx);
    return line;
}

/// A name is broken in two where that gives it larger letters.
void addName(Factory& factory, Group& card, const std::string& name) {
    const auto whole = addNameLine(factory, card, name, kFontSize, kNameY);
    const std::size_t space = name.rfind(' ');
    if (space == name.npos || whole->xScale * kFontSize >= kTwoLineFontSize) return;
    whole.remove();
    addNameLine(factory, card, name.substr(0, space), kTwoLineFontSize, kNameY - kLineHeight / 2);
    addNameLine(factory, card, name.substr(space + 1), kTwoLineFontSize, kNameY + kLineHeight / 2);
}

}  // namespace

ItemCard::ItemCard(Factory& factory, const InventoryEntry& item, int quantity, Size iconSize) {
    const Screen& screen = factory.screen;
    moveTo(screen.fromCanvas(kShift));
    factory.newImage(*this, kCardPicture, kCardSize, screen.fromCanvas(kCardPlace));
    addName(factory, *this, item.display_name);
    factory.newText(*this, "x" + std::to_string(quantity), kFontSize,
                    screen.fromCanvas(kQuantityPlace), palette::kDeepPurple);
    icon_ = factory.newImage(*this, item.itemFilename, iconSize, screen.fromCanvas(kIconPlace));
    icon_->name = "item_icon";
}

}  // namespace game
