// The game is written in the engine's words: Handle, Group, Vec2, 300ms and the rest need no
// prefix.
#pragma once

#include "engine/core/color.hpp"
#include "engine/core/time.hpp"

namespace engine {

class Group;
class Image;
class Object;
class Stage;
class Text;

}  // namespace engine

namespace game {

using namespace engine;

}  // namespace game
