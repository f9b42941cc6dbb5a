/*
 * Shows one frame of a sheet at a time by moving the image's source box. play() turns the selected
 * sequence into timed steps that call show(), and selecting another sequence cancels them first.
 */
#include "game/utility/widgets/sprite.hpp"

#include <algorithm>

#include "engine/core/lookup.hpp"
#include "engine/stage.hpp"
#include "game/utility/factory.hpp"

namespace game {

Sprite::Sprite(Factory& factory, const LayoutRecord& record)
    : Image(record.filename, {}),
      timeline_(factory.stage.scheduler),
      frames_(record.sheetFrames),
      sequences_(record.sequences) {
    factory.stage.checkPicture(record.filename);
    moveTo({record.xPos, record.yPos});
    setScale({factory.screen.sx * record.xScale, factory.screen.sy * record.yScale});
    if (!sequences_.empty()) setSequence(sequences_.front().name);
}

void Sprite::setSequence(std::string_view sequenceName) {
    const auto sequence = engine::findBy(sequences_, sequenceName, &SheetSequence::name);
    if (sequence == sequences_.end()) return;
    timeline_.cancel();
    current_ = *sequence;
    show(current_.start);
}

void Sprite::play() {
    timeline_.cancel();
    if (current_.count < 1 || current_.delay <= 0ms) return;

    Sequence steps;
    const auto addFrame = [&](int index) {
        // The delay is shared among the sequence's frames: 400 ms over 4 frames shows each for 100
        // ms. The way back of a bounce adds to that, making 600 ms.
        steps.then([this, index] { show(current_.start + index); })
            .wait(current_.delay / current_.count);
    };
    for (int pass = 0; pass < std::max(current_.loopCount, 1); ++pass) {
        for (int i = 0; i < current_.count; ++i) addFrame(i);
        if (current_.loopDirection != "bounce") continue;
        // Both end frames are left out on the way back, so 4 frames run 0 1 2 3 2 1 and the next
        // pass starts at 0 without showing it twice.
        for (int i = current_.count - 2; i > 0; --i) addFrame(i);
    }
    // A loop count below 1 builds a single pass and repeats it without end.
    if (current_.loopCount < 1) steps.repeat();
    timeline_.play(steps.tiedTo(handle()));
}

void Sprite::show(int frame) {
    // Frames are numbered from 1; a number outside the sheet leaves the picture as it is.
    if (frame < 1 || frame > std::ssize(frames_)) return;
    source = frames_[frame - 1];
    width = source->width();
    height = source->height();
}

}  // namespace game
