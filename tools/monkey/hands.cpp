/*
 * Draws actions by weight and tries them on the current screen until one finds its chance, then
 * lets a drawn pause go by. Each choice comes from the shared dice, so the order of the draws is
 * part of what a seed repeats. The actions find their points through the view, act on them through
 * the player, and leave the name of what they aimed at in target_. Those that need a control share
 * chooseControl, whose use counts last as long as the Hands and so carry over from one launch to
 * the next.
 */
#include "monkey/hands.hpp"

#include <algorithm>

namespace monkey {
namespace {

using namespace std::chrono;

/// After an action: none at all, into the middle of a slide, or past its end.
constexpr Duration kPauses[] = {0ms, 0ms, 17ms, 50ms, 160ms, 320ms, 420ms, 420ms, 550ms, 550ms};
// Repeated entries come up more often. Negative ones set the clock back, and 24000h is a leap of
// 1000 days.
constexpr seconds kTimeJumps[] = {0s,  0s,  1s,  5s,  1min, 59min, 1h,     7h,
                                  13h, 25h, 25h, -1s, -1h,  -30h,  24000h, -24000h};
// Quotes, a backslash and a format directive, letters of several bytes, control characters and
// bytes that are not valid UTF-8 stand beside ordinary names.
constexpr std::string_view kTypings[] = {"a",    "Pip",      " ",    "\"\\/{}%s",
                                         "Zoë",  "ひよこ",   "🐤🐤🐤🐤", "a name that is far too long",
                                         "\n\t", "\xff\xc3", ""};
constexpr engine::Key kKeys[] = {engine::Key::enter, engine::Key::escape, engine::Key::backspace,
                                 engine::Key::del,   engine::Key::left,   engine::Key::right,
                                 engine::Key::home,  engine::Key::end};

/// A thing that is used by carrying it onto another.
struct Use {
    std::string_view tool;
    std::string_view goal;
};

// The tool has to be within reach, while the goal only has to exist.
constexpr Use kUses[] = {{"water_can", "seed"},     {"item_icon", "dirt_animation"},
                         {"item_icon", "seedling"}, {"item_icon", "pet"},
                         {"button_sponge", "pet"},  {"button_dryer", "pet"}};

/// The names from the stage down to the object.
std::string pathOf(const Handle<Object>& object) {
    // Built from the inside out, and groups without a name are skipped: "ok" in an unnamed group
    // in "shop" gives "shop>ok". Controls with equal paths share one use count.
    std::string path = object->name;
    for (auto group = object->parent(); group; group = group->parent()) {
        if (!group->name.empty()) path.insert(0, group->name + ">");
    }
    return path;
}

}  // namespace

struct Hands::Action {
    std::string_view name;
    int weight;
    bool (Hands::*perform)(const View&);
};

std::string_view Hands::act(const View& view) {
    // Weights are relative, with a sum of 2958. Alerts and typing can weigh so much because they
    // refuse, and are drawn again, while no alert or keyboard is up.
    static constexpr Action kActions[] = {
        {"tap a control", 400, &Hands::tapControl},
        {"double tap", 60, &Hands::doubleTap},
        {"tap two controls at once", 60, &Hands::tapTwoControls},
        {"tap anywhere", 50, &Hands::tapAnywhere},
        {"drag a control", 50, &Hands::dragControl},
        {"drag anywhere", 40, &Hands::dragAnywhere},
        {"carry a thing to its use", 150, &Hands::carryToUse},
        {"turn up a card", 300, &Hands::playCards},
        {"interrupt a drag", 15, &Hands::interruptDrag},
        {"answer an alert", 1000, &Hands::answerAlert},
        {"type", 800, &Hands::type},
        {"press a key", 10, &Hands::pressKey},
        {"wait long", 10, &Hands::waitLong},
        {"suspend", 8, &Hands::suspend},
        {"set the clock", 3, &Hands::setClock},
        {"restart", 2, &Hands::restart},
    };
    int total = 0;
    for (const Action& action : kActions) total += action.weight;

    for (;;) {
        const Action* action = kActions;
        // Walks down the table: a draw of 400 stays on the first action, 430 leaves 30 and stops
        // at the second. No draw exceeds the total, so the walk ends by the last entry.
        for (int draw = dice_.between(1, total); draw > action->weight;) draw -= action++->weight;
        // Cleared for each attempt, or the target of a refused action would be reported with the
        // next one.
        target_.clear();
        if (!(this->*action->perform)(view)) continue;
        pause();
        return action->name;
    }
}

bool Hands::tapControl(const View& view) {
    const auto point = chooseControl(view);
    if (point) player_.tapAt(*point);
    return point.has_value();
}

bool Hands::doubleTap(const View& view) {
    const auto point = chooseControl(view);
    if (!point) return false;
    player_.tapAt(*point);
    // From 0 to 200 ms. The second tap goes to the same point, whatever the first one has changed
    // there.
    player_.wait(dice_.between(0, 4) * 50ms);
    player_.tapAt(*point);
    return true;
}

bool Hands::tapTwoControls(const View& view) {
    // Both points are fixed before the first tap. They may belong to the same control, and target_
    // names the second choice.
    const auto first = chooseControl(view);
    const auto second = chooseControl(view);
    if (!first || !second) return false;
    player_.tapAt(*first);
    player_.tapAt(*second);
    return true;
}

bool Hands::tapAnywhere(const View&) {
    player_.tapAt(anywhere());
    return true;
}

bool Hands::dragControl(const View& view) {
    const auto point = chooseControl(view);
    if (!point) return false;
    player_.pressAt(*point);
    pause();
    player_.moveTo(anywhere());
    player_.release();
    return true;
}

bool Hands::dragAnywhere(const View&) {
    // Drawn in a statement of its own, since C++ leaves the order of evaluating arguments open and
    // two draws in one call could swap start and end.
    const Vec2 from = anywhere();
    player_.swipe(from, anywhere());
    return true;
}

bool Hands::carryToUse(const View& view) {
    const Use& use = dice_.pick(kUses);
    const auto tool = view.aimAt(use.tool);
    const auto goal = view.find(use.goal);
    if (!tool || !goal) return false;
    target_ = use.tool;
    player_.swipe(*tool, goal->contentBounds().centre());
    return true;
}

bool Hands::playCards(const View& view) {
    target_ = "card_back";
    return cards_.play(player_, view);
}

// Two times in three the press becomes a drag before something cuts in. Half the draws suspend,
// and the other five cases have one in ten each.
bool Hands::interruptDrag(const View& view) {
    auto point = view.aimAt(dice_.pick(kUses).tool);
    if (!point) point = chooseControl(view);
    if (!point) return false;
    player_.pressAt(*point);
    if (!oneIn(3)) player_.moveTo(anywhere());
    switch (dice_.between(1, 10)) {
        case 1: restart(view); break;
        case 2: setClock(view); break;
        case 3: pressKey(view); break;
        case 4: player_.stage().touch(TouchPhase::cancelled, anywhere()); break;
        case 5: player_.pressAt(anywhere()); break;
        default: suspend(view);
    }
    pause();
    // Still done after a restart, so the new game gets a move and a release whose press it never
    // saw.
    player_.moveTo(anywhere());
    player_.release();
    return true;
}

bool Hands::answerAlert(const View& view) {
    const Alert* alert = player_.alert();
    if (!alert) return false;
    target_ = alert->title + ">" + dice_.pick(alert->buttons);
    // Cuts the button's label out of the target again: "Quit?>Yes" without its first 5 + 1
    // characters is "Yes". A button out of reach is answered by key instead.
    if (const auto button = view.aimAt(target_.substr(alert->title.size() + 1))) {
        player_.tapAt(*button);
    } else {
        player_.stage().press(oneIn(3) ? engine::Key::escape : engine::Key::enter);
    }
    return true;
}

bool Hands::type(const View& view) {
    if (!player_.stage().keyboardArea()) return false;
    // With the keyboard up, a third of the turns go to a key. Of the rest, one in five is composed
    // and the others are typed.
    if (oneIn(3)) return pressKey(view);
    const std::string_view letters = dice_.pick(kTypings);
    oneIn(5) ? player_.stage().compose(letters) : player_.stage().type(letters);
    return true;
}

bool Hands::pressKey(const View&) {
    player_.stage().press(dice_.pick(kKeys));
    return true;
}

bool Hands::waitLong(const View& view) {
    // A game is given the time to run out.
    player_.wait(dice_.between(1, view.room() ? 4 : 40) * 1s);
    return true;
}

bool Hands::suspend(const View&) {
    player_.stepAway(timeJump());
    return true;
}

bool Hands::setClock(const View&) {
    // The clock jumps under the running game, with no suspend or launch to announce it.
    player_.machine.clock.time += timeJump();
    return true;
}

bool Hands::restart(const View&) {
    // Launching without quitting is a crash or a power cut.
    oneIn(3) ? player_.launch() : player_.restart(timeJump());
    // Needed on both paths, and also reached when a restart interrupts a drag.
    onLaunch_();
    return true;
}

// Controls that were used less come first, so that the deeper screens get their share.
std::optional<Vec2> Hands::chooseControl(const View& view) {
    constexpr int kContenders = 2;
    std::vector<Handle<Object>> controls = view.controls();
    dice_.shuffle(controls);
    std::optional<Vec2> choice;
    int contenders = 0;
    for (const auto& control : controls) {
        const auto point = view.aimAt(control);
        if (!point) continue;
        std::string path = pathOf(control);
        // The first reachable control is taken unseen, because target_ may still hold an earlier
        // choice. The second wins only with fewer uses: 3 beats 7, and a tie keeps the first.
        if (!choice || uses_[path] < uses_[target_]) {
            choice = point;
            target_ = std::move(path);
        }
        if (++contenders == kContenders) break;
    }
    // Only the winner is counted, so the loser keeps its advantage for later.
    if (choice) uses_.add(target_);
    return choice;
}

// A mouse that is held down can leave the window.
Vec2 Hands::anywhere() {
    constexpr double kBeyond = 10;
    return {1.0 * dice_.within(-kBeyond, player_.screen().W + kBeyond),
            1.0 * dice_.within(-kBeyond, player_.screen().H + kBeyond)};
}

seconds Hands::timeJump() {
    return dice_.pick(kTimeJumps);
}

void Hands::pause() {
    if (const Duration time = dice_.pick(kPauses); time > 0ms) player_.wait(time);
}

}  // namespace monkey
