#include "bake/worn.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace bake {

Canvas wornCanvas(const Picture&) {
    const engine::Size size{610, 740};
    const auto toPet = engine::Transform::placing({-0.0135 * 768, -0.007 * 1136}, 0, {0.5, 0.4});
    return {size,
            engine::Transform{.tx = size.width / 2, .ty = size.height / 2} * *toPet.inverse()};
}

void requireUnclipped(const engine::Box& drawn, const Canvas& canvas) {
    const engine::Box whole{0, 0, canvas.size.width, canvas.size.height};
    if (drawn.xMin > 0 && drawn.yMin > 0 && drawn.xMax < whole.xMax && drawn.yMax < whole.yMax) {
        return;
    }
    const engine::Box room = canvas.fromDrawing.inverse()->boxAround(whole);
    throw std::runtime_error(fmt::format(
        "clipped by the picture's edge; keep it within x {:.0f} to {:.0f} and y {:.0f} to {:.0f}",
        room.xMin + 1, room.xMax - 1, room.yMin + 1, room.yMax - 1));
}

}  // namespace bake
