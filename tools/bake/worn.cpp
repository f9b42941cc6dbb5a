/*
 * Works out where a worn picture sits on the pet and turns that placement round, so that a drawing
 * made on the pet lands on the picture's own pixels. wornCanvas builds this mapping from the
 * game's fit, and requireUnclipped uses its inverse to state limits in the pet's frame.
 */
#include "bake/worn.hpp"

#include <fmt/core.h>

#include <stdexcept>

#include "game/data/accessory_fit.hpp"
#include "game/data/costumes.hpp"
#include "game/data/wardrobe_catalogue.hpp"

namespace bake {
namespace {

constexpr engine::Size kCanvas{768, 1136};

game::AccessoryFit fitOf(const Picture& picture) {
    const std::string file = "assets/images/" + picture.output.string();
    if (picture.fit == Fit::costume) {
        return game::accessoryFit(file, game::kCostumeSlot, game::kCostumeOffset);
    }
    const game::WardrobeItem* item = game::findWardrobeItem(file);
    if (!item) throw std::runtime_error("the wardrobe has no such item");
    return game::accessoryFit(file, item->slot, {item->equipX, item->equipY});
}

}  // namespace

Canvas wornCanvas(const Picture& picture) {
    const game::AccessoryFit fit = fitOf(picture);
    // The fit's position is a fraction of the pet's frame: 0.5 and 0.5 give 384 and 568.
    const engine::Vec2 centre{fit.position.x * kCanvas.width, fit.position.y * kCanvas.height};
    const engine::Size size = game::kAccessoryPictureSize;
    // The right-hand move puts the picture's middle at the origin, so that it is scaled about its
    // middle and then set down at the centre.
    const auto worn = engine::Transform::placing(centre, 0, fit.scale) *
                      engine::Transform{.tx = -size.width / 2, .ty = -size.height / 2};
    return {size, *worn.inverse()};
}

void requireUnclipped(const engine::Box& drawn, const Canvas& canvas) {
    const engine::Box whole{0, 0, canvas.size.width, canvas.size.height};
    // `drawn` is in the picture's pixels, and merely touching an edge already counts as clipped.
    if (drawn.xMin > 0 && drawn.yMin > 0 && drawn.xMax < whole.xMax && drawn.yMax < whole.yMax) {
        return;
    }
    const engine::Box room = canvas.fromDrawing.inverse()->boxAround(whole);
    // The spare unit keeps the limits inside after rounding: room from 100.4 to 299.6 is told as
    // 101 to 299.
    throw std::runtime_error(fmt::format(
        "clipped by the picture's edge; keep it within x {:.0f} to {:.0f} and y {:.0f} to {:.0f}",
        room.xMin + 1, room.xMax - 1, room.yMin + 1, room.yMax - 1));
}

}  // namespace bake
