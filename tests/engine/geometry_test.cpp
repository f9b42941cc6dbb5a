/*
 * Follows (1, 0) through a placing: scaled to (2, 0), turned to (0, 2), moved to (10, 22), then
 * back; a zero scale has no inverse.
 */
#include "engine/core/geometry.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Transform, ScalesThenTurnsClockwiseThenMovesAndCanBeUndone) {
    const auto transform = Transform::placing({10, 20}, 90, {2, 3});
    const Vec2 moved = transform.apply({1, 0});
    EXPECT_NEAR(moved.x, 10, 1e-9);
    EXPECT_NEAR(moved.y, 22, 1e-9);
    EXPECT_NEAR(transform.inverse()->apply(moved).x, 1, 1e-9);
    EXPECT_FALSE(Transform::placing({}, 0, {0, 1}).inverse());
}

}  // namespace
}  // namespace engine
