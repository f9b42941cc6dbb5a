// Turns the display tree into the list of what is to be seen.
#pragma once

#include "engine/display/frame.hpp"

namespace engine {

class Group;

Frame flatten(Group& root, Size contentArea);

}  // namespace engine
