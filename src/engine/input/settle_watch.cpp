#include "engine/input/settle_watch.hpp"

namespace engine {
namespace {

/// A button that drifts less than this, in content units, still stands where it stood.
constexpr double kStillReach = 0.5;

}  // namespace

void SettleWatch::advance(Duration time) {
    now_ += time;
    watch();
}

void SettleWatch::watch() {
    ++watches_;
    watch(root_, root_.localTransform());
}

void SettleWatch::watch(Object& object, const Transform& toContent) {
    if (!object.isVisible || !object.takesInput || object.alpha <= 0) return;
    if (object.waitsToSettle) {
        const Vec2 place = toContent.apply({0, 0});
        auto& seen = object.sighting_;
        // Out of sight since the last watch, or moved: it has only now come to where it is.
        if (!seen || seen->watch + 1 != watches_ || (place - seen->place).length() > kStillReach) {
            seen = Object::Sighting{.place = place, .since = now_};
        }
        seen->watch = watches_;
    }
    if (Group* group = object.asGroup()) {
        for (const auto& child : group->children()) {
            watch(*child, toContent * child->localTransform());
        }
    }
}

bool SettleWatch::isSettled(const Object& object) const {
    if (!object.waitsToSettle) return true;
    const auto& seen = object.sighting_;
    return seen && seen->watch == watches_ && now_ - seen->since >= kSettleTime;
}

}  // namespace engine
