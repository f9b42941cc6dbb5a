/*
 * Shows a catalogue of pictures in pages of six and passes the one the finger lifts from to the
 * callback. The constructor builds all pages at once, with only the first visible, and adds the
 * arrows last. Turning a page just swaps which group is visible, so `page_` must always be the
 * index of the visible one.
 */
#include "game/gameplay/object_palette.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr std::size_t kPicturesPerPage = 6;

// The editor measures in the pixels of a landscape canvas. Pictures and squares follow its width
// alone, so that they keep their shape on an upright screen.
constexpr Size kCanvas{1136, 768};
constexpr double kPitch = 150;
constexpr double kArrowSide = 75;
/// Larger pictures are shrunk to this, or they would cover their neighbours.
constexpr double kLargestPicture = 256;

Vec2 canvasScale(const Screen& screen) {
    return {screen.W / kCanvas.width, screen.H / kCanvas.height};
}

}  // namespace

ObjectPalette::ObjectPalette(App& app, Pick onPick) : app_(app), onPick_(std::move(onPick)) {
    const Vec2 scale = canvasScale(app.screen);
    add<Rect>(Size{900 * scale.x, 75 * scale.y})->moveTo({app.screen.W / 2, 37 * scale.y});

    const auto catalogue = app.assetManager.getData("editor/catalogue");
    for (std::size_t index = 0; index < catalogue.size(); ++index) {
        // Picture 8, counted from 0, gets column 2 of the second page. Column 0 opens a new page,
        // so addPicture can rely on the last page being the right one.
        const std::size_t column = index % kPicturesPerPage;
        if (column == 0) {
            pages_.push_back(add());
            pages_.back()->isVisible = index == 0;
        }
        addPicture(catalogue[index], column);
    }
    // With an empty catalogue there are no arrows, and so no tap that would make turnPage divide
    // by zero.
    if (pages_.empty()) return;
    addArrow("previous", 50 * scale.x, -1);
    addArrow("next", 0.96 * app.screen.W, 1);
}

void ObjectPalette::addPicture(const LayoutRecord& entry, std::size_t column) {
    const double unit = canvasScale(app_.screen).x;
    const auto picture = app_.stage.newImage(*pages_.back(), entry.filename);
    // With the limit itself among the values, the factor never exceeds 1: a picture 512 wide gets
    // 0.5, and one 100 wide stays at 1.
    const double fit =
        kLargestPicture / std::max({picture->width, picture->height, kLargestPicture});
    picture->name = entry.name;
    picture->moveTo(app_.screen.at(0.2, 0.06) + Vec2{column * kPitch * unit, 0});
    // Half size on top of the fit leaves at most 128 canvas pixels, which is less than the
    // distance of 150 between neighbours.
    picture->xScale = picture->yScale = fit * unit / 2;
    picture->onTouch([this, picture](const Touch& touch) {
        if (touch.phase == TouchPhase::ended) onPick_(*picture);
    });
}

void ObjectPalette::addArrow(const std::string& direction, double centreX, int step) {
    const Vec2 scale = canvasScale(app_.screen);
    const Size size{kArrowSide * scale.x, kArrowSide * scale.x};
    const auto square = add<Rect>(size, RectLook{.fill = palette::kDeepRed, .cornerRadius = 4});
    square->name = direction;
    square->alpha = 0.5;
    square->moveTo({centreX, 50 * scale.y});
    // The square takes the tap; the arrow's picture is added over it and has no listener of its
    // own.
    square->onTap([this, step] { turnPage(step); });
    app_.factory.newUnscaledImage(*this, "assets/images/levels/" + direction + ".png", size,
                                  square->position());
}

void ObjectPalette::turnPage(int step) {
    const int count = static_cast<int>(pages_.size());
    pages_[page_]->isVisible = false;
    // In C++ the remainder of a negative number is negative, so the count is added first: from
    // page 0 of three, a step of -1 gives 2. With a single page the result is the page just
    // hidden, which is why showing comes after hiding.
    page_ = (page_ + step + count) % count;
    pages_[page_]->isVisible = true;
}

}  // namespace game
