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
};

void addObject(Frame& frame, Object& object, Setting setting);

void addGroup(Frame& frame, Group& group, Setting setting) {
    if (group.clip) setting.clip = setting.transform.boxAround(*group.clip).cutTo(setting.clip);
    const auto addMark = [&](Look mark) {
        frame.drawings.push_back({std::move(mark), Box::around({}, group.mask->size),
                                  setting.transform, 1, setting.clip});
    };
    if (group.mask) addMark(BeginMask{group.mask->file});
    for (const auto& child : group.children()) addObject(frame, *child, setting);
    if (group.mask) addMark(EndMask{});
}

void addObject(Frame& frame, Object& object, Setting setting) {
    setting.alpha *= std::clamp(object.alpha, 0.0, 1.0);
    if (!object.isVisible || setting.alpha <= kUnseenAlpha) return;
    setting.transform = setting.transform * object.localTransform();
    if (Group* group = object.asGroup()) return addGroup(frame, *group, setting);

    const Box box = object.localBounds();
    const Box seen = setting.transform.boxAround(box).cutTo(setting.clip);
    if (seen.width() <= 0 || seen.height() <= 0) return;
    if (auto look = object.look()) {
        frame.drawings.push_back(
            {std::move(*look), box, setting.transform, setting.alpha, setting.clip});
    }
}

}  // namespace

Frame flatten(Group& root, Size contentArea) {
    Frame frame{.size = contentArea};
    addObject(frame, root, {.clip = {0, 0, contentArea.width, contentArea.height}});
    return frame;
}

}  // namespace engine
