#include "game/gameplay/wardrobe/miniature.hpp"

#include <algorithm>

#include "engine/core/lookup.hpp"
#include "game/data/accessory_fit.hpp"
#include "game/utility/bird_figure.hpp"
#include "game/utility/factory.hpp"

namespace game {
namespace {

enum class Depth { behindBody, onBody, overFace };

struct SlotRule {
    std::string_view slot;
    Depth depth = Depth::onBody;
    /// In fractions of the screen.
    Vec2 nudge;
    /// How much of the item's offset on the real pet it keeps, in the slots that follow it.
    std::optional<Vec2> share;
};

constexpr SlotRule kSlotRules[] = {
    {.slot = "feet", .nudge = {0, 0.0075}},
    {.slot = "hats", .nudge = {-0.02, -0.005}},
    {.slot = "pattern", .nudge = {0, -0.005}},
    {.slot = "glasses", .depth = Depth::overFace, .nudge = {-0.005, 0.007}},
    {.slot = "mustache", .depth = Depth::overFace, .nudge = {-0.0005, 0.01}},
    {.slot = "nose", .depth = Depth::overFace, .nudge = {-0.0025, 0.01}},
    {.slot = "tail", .depth = Depth::behindBody, .share = Vec2{0.35, 0.55}},
    {.slot = "cheek", .share = Vec2{0.5, 0.5}},
    {.slot = "clothing", .share = Vec2{0.5, 0.25}},
    {.slot = "eyelashes", .share = Vec2{0.5, 0.45}},
};

/// A fraction of the screen's width.
constexpr double kClothingExtraWidth = 0.0075;
/// The miniature's height, as a part of the pet's.
constexpr double kShrink = 128.0 / 296;

SlotRule ruleFor(std::string_view slot) {
    const auto rule = engine::findBy(kSlotRules, slot, &SlotRule::slot);
    return rule == std::end(kSlotRules) ? SlotRule{} : *rule;
}

Vec2 placeOf(const WardrobeItem& item, const SlotRule& rule, const Screen& screen) {
    if (rule.share) return screen.at(item.equipX * rule.share->x, item.equipY * rule.share->y);
    return Vec2{item.equipX, item.equipY} + screen.at(rule.nudge.x, rule.nudge.y);
}

/// A picture that the real pet stretches is drawn short, and looks right only if fitted likewise.
void followStretch(Image& picture, const WardrobeItem& item, const Screen& screen) {
    const AccessoryFit fit = accessoryFit(item.file, item.slot, {item.equipX, item.equipY});
    if (fit.scale.y == kWornScale.y) return;
    picture.height *= fit.scale.y / kWornScale.y;
    picture.y = fit.position.y * kShrink * screen.H;
}

}  // namespace

void addMiniature(Factory& factory, Group& button, const WardrobeItem& item) {
    const Screen& screen = factory.screen;
    const SlotRule rule = ruleFor(item.slot);
    BirdParts parts(factory, button);
    const auto addItemAt = [&](Depth depth) {
        if (depth != rule.depth) return;
        const auto picture = parts.addAccessory(item.file, placeOf(item, rule, screen));
        if (item.slot == "clothing") picture->width += kClothingExtraWidth * screen.W;
        followStretch(*picture, item, screen);
    };

    addItemAt(Depth::behindBody);
    if (item.slot != "hair") parts.addHair();
    parts.addBody();
    addItemAt(Depth::onBody);
    if (item.slot != "eyebrows") parts.addEyebrows();
    parts.addFace();
    addItemAt(Depth::overFace);
}

}  // namespace game
