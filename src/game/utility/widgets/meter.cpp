/*
 * Stacks an empty backing, a coloured fill and a picture, in that order, and cuts them all with
 * one mask.
 */
#include "game/utility/widgets/meter.hpp"

#include "engine/stage.hpp"
#include "game/utility/factory.hpp"

namespace game {
namespace {

constexpr double kFillOversize = 1.5;
constexpr double kFillBottom = 60;
constexpr Color kEmpty = Color::hex(0xefe6f5);

}  // namespace

Meter::Meter(Factory& factory, const LayoutRecord& record) {
    add<Rect>(Size{record.width, record.height}, RectLook{kEmpty});
    // Half as large again as the record: 100 by 200 gives a fill of 150 by 300, before its own
    // scale.
    fill = add<Rect>(Size{record.width * kFillOversize, record.height * kFillOversize},
                     RectLook{record.color.value_or(kWhite)});
    fill->anchor = {0.5, 1};
    fill->y = kFillBottom;
    fill->setScale(factory.screen.scale());
    // Remembered after the scale is set, so the pose includes it.
    fill->rememberPose();

    factory.newUnscaledImage(*this, record.filename, {record.width, record.height});
    mask = Mask{record.maskFile, factory.stage.naturalSize(record.maskFile)};
    moveTo(factory.screen.at(record.xPos, record.yPos));
    setScale({record.maskScaleX, record.maskScaleY});
}

}  // namespace game
