#include "engine/display/flatten.hpp"

#include <algorithm>

#include "engine/display/group.hpp"

namespace engine {
namespace {

/// What an object inherits from its ancestors.
struct Setting {
    Transform transform;
    double alpha = 1;
    Box clip;
    /// The clip grown by a screen on each side: what lies in it may soon be seen.
    Box near;
    Size screen;
    /// The parent shows its children in turn, so its hidden pictures may show next.
    bool isInTurn = false;
    /// Within a hidden group that shows next: nothing is drawn, and its pictures are read ahead.
    bool isAhead = false;
};

Box grown(const Box& box, Size by) {
    return {box.xMin - by.width, box.yMin - by.height, box.xMax + by.width, box.yMax + by.height};
}

bool hasArea(const Box& box) {
    return box.width() > 0 && box.height() > 0;
}

void addObject(Frame& frame, Object& object, Setting setting);

void addGroup(Frame& frame, Group& group, Setting setting) {
    if (group.clip) {
        const Box clip = setting.transform.boxAround(*group.clip);
        setting.clip = clip.cutTo(setting.clip);
        setting.near = grown(clip, setting.screen).cutTo(setting.near);
    }
    const auto addMark = [&](Look mark) {
        frame.drawings.push_back({std::move(mark), Box::around({}, group.mask->size),
                                  setting.transform, 1, setting.clip});
    };
    setting.isInTurn = group.showsChildrenInTurn;
    const bool isMasked = group.mask && !setting.isAhead;
    if (isMasked) addMark(BeginMask{group.mask->file});
    for (const auto& child : group.children()) addObject(frame, *child, setting);
    if (isMasked) addMark(EndMask{});
}

void addObject(Frame& frame, Object& object, Setting setting) {
    setting.alpha *= std::clamp(object.alpha, 0.0, 1.0);
    const bool isOwnHidden = !object.isVisible || setting.alpha <= kUnseenAlpha;
    Group* group = object.asGroup();
    if (isOwnHidden && group && group->showsNext) {
        setting.isAhead = true;
    } else if (isOwnHidden && (group || !setting.isInTurn)) {
        return;
    }
    const bool isHidden = isOwnHidden || setting.isAhead;
    setting.transform = setting.transform * object.localTransform();
    if (group) return addGroup(frame, *group, setting);

    const Box box = object.localBounds();
    const Box placed = setting.transform.boxAround(box);
    if (!isHidden && hasArea(placed.cutTo(setting.clip))) {
        if (auto look = object.look()) {
            frame.drawings.push_back(
                {std::move(*look), box, setting.transform, setting.alpha, setting.clip});
        }
    } else if (hasArea(placed.cutTo(setting.near))) {
        if (auto look = object.look(); look && std::holds_alternative<PictureLook>(*look)) {
            frame.upcoming.push_back(
                {std::move(*look), box, setting.transform, setting.alpha, setting.clip});
        }
    }
}

}  // namespace

Frame flatten(Group& root, Size contentArea) {
    Frame frame{.size = contentArea};
    const Box screen{0, 0, contentArea.width, contentArea.height};
    addObject(frame, root,
              {.clip = screen, .near = grown(screen, contentArea), .screen = contentArea});
    return frame;
}

}  // namespace engine
