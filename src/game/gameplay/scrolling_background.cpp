#include "game/gameplay/scrolling_background.hpp"

#include <cmath>

namespace game {
namespace {

struct Scenery {
    const char* name;
    double speed;
};

/// From the far to the near.
constexpr Scenery kScenery[] = {{"clouds", 0.25}, {"hills", 0.5}, {"meadow", 1}};

/// The pictures repeat after the canvas's width, and overlap a little so that no seam shows.
constexpr Size kSceneryPicture{kReferenceCanvas.width + 8, kReferenceCanvas.height};

std::string menuPicture(const std::string& name) {
    return "assets/images/menu/" + name + ".png";
}

}  // namespace

void ScrollingBackground::initialize(Group& view) {
    const Screen& screen = factory_.screen;
    const auto landscape = view.add();
    landscape->clip = Box{0, 0, screen.W, screen.H};
    factory_.newImage(*landscape, menuPicture("sky"), kReferenceCanvas, screen.centre());
    for (const auto& [name, speed] : kScenery) {
        const auto group = landscape->add();
        group->name = name;
        for (const double across : {0.5, 1.5}) {
            factory_.newImage(*group, menuPicture(name), kSceneryPicture, screen.at(across, 0.5));
        }
        bands_.push_back({group, speed});
    }
}

void ScrollingBackground::update() {
    for (const auto& [group, speed] : bands_) {
        group->x = std::fmod(group->x - speed, factory_.screen.W);
    }
}

}  // namespace game
