// The player's eyes and finger.

#include <algorithm>
#include <cmath>

#include "game/utility/custom_scroll_view.hpp"
#include "player/player.hpp"

namespace player {
namespace {

/// How far the finger moves between two touches, in content units.
constexpr double kFingerStep = 8;
constexpr Duration kLongestSlide = 550ms;
/// A slide, and then a button's moment of rest.
constexpr Duration kLongestSettling = kLongestSlide + TouchRouter::kSettleTime;

// A text must match as a whole. A picture matches by its full path or by what follows a slash:
// "ui/play.png" answers to "play.png", but "ui/replay.png" does not.
bool answersTo(Object& object, std::string_view word) {
    if (object.name == word) return true;
    if (const auto* text = dynamic_cast<Text*>(&object)) return text->text() == word;
    const auto* image = dynamic_cast<Image*>(&object);
    return image && (image->filename == word || image->filename.ends_with("/" + std::string(word)));
}

// Walks the tree depth first, so that later children, which lie on top, are found later. In
// "end_game>button_retry", everything inside `end_game` is searched for "button_retry" at any
// depth, while other branches keep looking for the whole path.
void collect(Group& group, std::string_view path, std::vector<Handle<Object>>& found) {
    const std::size_t cut = path.find('>');
    for (const auto& child : group.children()) {
        // A hidden group hides its descendants too, so the whole branch is skipped.
        if (!child->isVisible || child->alpha <= 0) continue;
        const bool matches = answersTo(*child, path.substr(0, cut));
        if (matches && cut == path.npos) found.push_back(child);
        if (Group* inner = child->asGroup()) {
            collect(*inner, matches && cut != path.npos ? path.substr(cut + 1) : path, found);
        }
    }
}

/// The part of the screen in which the object can be seen.
Box windowOf(const Handle<Object>& object, const Screen& screen) {
    // Starts with the whole screen and is cut down by each clipping group on the way up. The
    // object's own clip does not count.
    Box window{0, 0, screen.W, screen.H};
    for (auto group = object->parent(); group; group = group->parent()) {
        if (group->clip) window = group->contentTransform().boxAround(*group->clip).cutTo(window);
    }
    return window;
}

Vec2 centreOf(const Handle<Object>& object) {
    return object->contentBounds().centre();
}

std::string describe(const Handle<Object>& object) {
    if (const auto text = object.as<Text>()) return text->text();
    const auto image = object.as<Image>();
    return image && object->name.empty() ? image->filename : object->name;
}

/// The object and its descendants.
std::vector<Handle<Object>> familyOf(const Handle<Object>& object) {
    std::vector family{object};
    if (const Group* group = object->asGroup()) {
        group->forEachDescendant([&](const auto& member) { family.push_back(member); });
    }
    return family;
}

}  // namespace

std::vector<Handle<Object>> Player::findAll(std::string_view path) {
    std::vector<Handle<Object>> found;
    collect(stage().everything(), path, found);
    return found;
}

Handle<Object> Player::find(std::string_view path) {
    const auto found = findAll(path);
    // The last one found is the topmost.
    return found.empty() ? Handle<Object>() : found.back();
}

Handle<Object> Player::get(std::string_view path) {
    if (const auto object = find(path)) return object;
    throw Blunder(std::string(path) + " is not showing in " + scene());
}

bool Player::sees(std::string_view path) {
    // Any match will do here, not just the topmost one that `find` returns.
    return std::ranges::any_of(findAll(path), [this](const Handle<Object>& object) {
        return windowOf(object, screen()).contains(centreOf(object));
    });
}

// Scrolling comes first, since it moves the centre that is tapped. The listener may sit on the
// object or on something in it, so the whole family is asked.
void Player::tap(const Handle<Object>& object) {
    scrollTo(object);
    const auto family = familyOf(object);
    const auto hears = [&](Event<Touch> event) {
        return std::ranges::any_of(
            family, [&](const auto& member) { return member->listeners().hears(event.name); });
    };
    // A tap is expected unless the family listens to touches only. If it listens to neither, the
    // check for a tap fails and throws.
    const bool wantsTouch = !hears(engine::events::tap) && hears(engine::events::touch);
    const auto event = wantsTouch ? engine::events::touch : engine::events::tap;
    // Only taps need the button to be at rest; a touch is sent at once, which suits targets that
    // keep moving.
    if (!wantsTouch) waitToSettle(centreOf(object));
    if (!reaches(object, event, [&] { tapAt(centreOf(object)); })) {
        throw Blunder("The tap did not reach " + describe(object) + " in " + scene() +
                      (alert() ? ", behind the alert " + alert()->title : ""));
    }
}

// Takes no time if the point is settled already, and gives up after `kLongestSettling` without
// throwing.
void Player::waitToSettle(Vec2 point) {
    // What never comes to rest is left for the tap to find out.
    for (Duration waited{}; !stage().isSettledAt(point) && waited < kLongestSettling;
         waited += Stage::kStep) {
        wait(Stage::kStep);
    }
}

void Player::tapAndWait(std::string_view path) {
    tap(path);
    wait(kLongestSlide);
}

void Player::tapAt(Vec2 point) {
    pressAt(point);
    release();
}

void Player::drag(std::string_view path, Vec2 to) {
    press(path);
    moveTo(to);
    release();
}

void Player::swipe(Vec2 from, Vec2 to) {
    pressAt(from);
    moveTo(to);
    release();
}

void Player::scrollTo(const Handle<Object>& object) {
    // Only the nearest scroll view around the object is scrolled; an object outside of any is left
    // where it is.
    auto group = object->parent();
    while (group && !group.as<CustomScrollView>()) group = group->parent();
    if (!group) return;
    const bool isAcross =
        group.as<CustomScrollView>()->axis() == CustomScrollView::Axis::horizontal;

    const Box window = windowOf(object, screen());
    // Leaves a margin of 10 on each side, so that the centre does not end up right at the edge.
    const Box inner = Box::around(window.centre(), {window.width() - 20, window.height() - 20});
    // Swipes by at most 120 at a time, until the centre is inside rather than in the middle. In a
    // window 400 high, an object 300 off the centre needs one swipe if the content follows the
    // finger: the remaining 180 is within the 190 that `inner` reaches.
    while (!inner.contains(centreOf(object))) {
        const Vec2 before = centreOf(object);
        const Vec2 way = window.centre() - before;
        // Across, the finger goes down at the object's own height, in the middle of the window's
        // width.
        const Vec2 from = isAcross ? Vec2{window.centre().x, before.y} : window.centre();
        swipe(from, from + (isAcross ? Vec2{std::clamp(way.x, -120.0, 120.0), 0}
                                     : Vec2{0, std::clamp(way.y, -120.0, 120.0)}));
        // Lets a sideways view finish its slide before the object's place is read again.
        if (isAcross) wait(kLongestSlide);
        // The list has stopped following, for instance at its end. Without this the loop would not
        // end; the tap that follows finds out whether the object can be reached.
        if ((centreOf(object) - before).length() < 1) return;
    }
}

void Player::press(std::string_view path) {
    const auto object = get(path);
    if (!reaches(object, engine::events::touch, [&] { pressAt(centreOf(object)); })) {
        throw Blunder("The touch did not reach " + std::string(path) + " in " + scene());
    }
}

void Player::pressAt(Vec2 point) {
    // Remembers the finger's place, from which `moveTo` sets out and at which `release` lets go.
    stage().touch(TouchPhase::began, finger_ = point);
}

void Player::moveTo(Vec2 point) {
    const Vec2 start = finger_;
    // A way of 20 takes ceil(20 / 8) = 3 equal moves, the last landing exactly on the point. With
    // no distance there are no steps, and so no division by zero.
    const int steps = static_cast<int>(std::ceil((point - start).length() / kFingerStep));
    for (int step = 1; step <= steps; ++step) {
        stage().touch(TouchPhase::moved, finger_ = start + (point - start) * (1.0 * step / steps));
    }
}

void Player::release() {
    stage().touch(TouchPhase::ended, finger_);
}

// Puts an observer on every member of the family, runs the action and notes whether the event's
// name came by. The family is gathered beforehand, so objects that the action creates are not
// watched.
bool Player::reaches(const Handle<Object>& object, Event<Touch> event, const Callback& action) {
    bool isReached = false;
    const auto family = familyOf(object);
    for (const auto& member : family) {
        member->listeners().observer = [&](std::string_view name) {
            // Keeps an earlier hit when other events follow.
            isReached |= name == event.name;
        };
    }
    action();
    // The observers refer to local variables, so they must be gone before this returns. Each
    // object has one observer, and whatever was set there before is not restored.
    for (const auto& member : family) member->listeners().observer = nullptr;
    return isReached;
}

}  // namespace player
