/*
 * Ties the engine's parts together and passes time and input on to them. Time comes in through
 * advance and drives the scheduler, whose repeating timer calls step for the physics and, every
 * second time, for the tick and the notifications. Touches and keys are first held against
 * suspension, covers and scene changes; a key then goes to an alert, else to the field in use,
 * else to the buttons.
 */
#include "engine/stage.hpp"

#include <algorithm>

#include "engine/display/flatten.hpp"
#include "engine/native/text_field.hpp"

namespace engine {
namespace {

/// Four ticks.
constexpr Duration kLongestCatchUp = 8 * Stage::kStep;

}  // namespace

// Members are built in the order in which the class declares them, so the groups, the scheduler
// and the touch router exist before the parts that are given them.
Stage::Stage(Device& device, Size contentArea, Theme theme)
    : device(device),
      theme(std::move(theme)),
      size_(contentArea),
      everything_(std::make_shared<Group>()),
      root_(everything_->add()),
      overlay_(everything_->add()),
      covers_(everything_->add()),
      pictures_(device.files, device.log),
      settling_(*everything_),
      touches_(*everything_, events, settling_),
      buttonKeys_(*everything_, touches_),
      coverTouches_(*covers_, unheard_, settling_),
      clockwork_(scheduler),
      physics(events),
      scenes(root_->add(), contentArea, scheduler, touches_, device.log),
      alerts(*this, everything_->add()),
      notifications(device, events) {
    clockwork_.every(kStep, [this] { step(); });
}

// A listener may hold a handle to its own object; removing the objects lets both go.
Stage::~Stage() {
    // The scene goes first, so that its destructor still finds its objects.
    scenes.discard();
    everything_.remove();
}

Handle<Image> Stage::newImage(Group& parent, const std::string& file, std::optional<Size> size) {
    pictures_.check(file);
    return parent.add<Image>(file, size ? *size : naturalSize(file));
}

Handle<Text> Stage::newText(Group& parent, std::string text, TextStyle style) {
    return parent.add<Text>(device.fonts, std::move(text), std::move(style));
}

Handle<TextField> Stage::newTextField(Group& parent, Size size, double fontSize) {
    return parent.add<TextField>(*this, size, fontSize);
}

Handle<Group> Stage::newCover() {
    touches_.lift();
    buttonKeys_.lift();
    scheduler.interrupt();
    // The alerts' group was added after this one and would otherwise lie above it.
    covers_->toFront();
    return covers_->add();
}

void Stage::setKeyboardFocus(const Handle<TextField>& field) {
    if (field == keyboardFocus_) return;
    // Stored before either field is told, because gaining the focus sends an event whose listener
    // may move the focus again.
    if (const auto old = std::exchange(keyboardFocus_, field).as<TextField>()) {
        old->setFocused(false);
    }
    if (field) field->setFocused(true);
}

void Stage::advance(Duration time) {
    if (isSuspended_) return;
    // Eight steps of 1/60 second are about 133 ms, so a stall of 2 seconds moves the game on by
    // only that much.
    time = std::min(time, kLongestCatchUp);
    if (!isCovered()) scheduler.advance(time);
    // Under a cover too, whose buttons settle while the game's time stands still.
    settling_.advance(time);
}

void Stage::step() {
    physics.step(kStep);
    // The old value decides and the flag flips each time: the first step finds false and returns,
    // the second finds true and ticks.
    if (!std::exchange(isTickDue_, !isTickDue_)) return;
    events.send(events::enterFrame);
    notifications.deliverDue();
}

void Stage::touch(TouchPhase phase, Vec2 point) {
    if (isSuspended_) return;
    if (isCovered()) return coverTouches_.touch({phase, point});
    if (scenes.isChanging()) return;
    // Noted before the touch is passed on, since a tap may move the focus. Only a field that had
    // it before and still has it afterwards is left by a tap outside.
    const auto field = typingField();
    touches_.touch({phase, point});
    if (phase == TouchPhase::ended && field && field == keyboardFocus_ &&
        !field->contentBounds().contains(point)) {
        field->leave(UserInput::Phase::ended);
    }
}

void Stage::press(const KeyPress& key) {
    if (!takesKeys()) return;
    if (alerts.current()) {
        if (key.key) alerts.press(*key.key);
        return;
    }
    // Returns even when the press names no key, so that typing into a field never sets off a
    // button.
    if (const auto field = typingField()) {
        if (key.key) field->press(*key.key);
        return;
    }
    buttonKeys_.press(key);
}

void Stage::release(int code) {
    buttonKeys_.release(code, takesKeys() && !alerts.current());
}

void Stage::turnWheel(Vec2 point, double notches) {
    if (takesKeys()) touches_.turnWheel({point, notches});
}

bool Stage::takesKeys() const {
    return !isSuspended_ && !isCovered() && !scenes.isChanging();
}

void Stage::type(std::string_view letters) {
    if (const auto field = typingField()) field->type(letters);
}

void Stage::compose(std::string_view letters) {
    if (const auto field = typingField()) field->compose(letters);
}

std::optional<Box> Stage::keyboardArea() const {
    const auto field = typingField();
    return field ? std::optional(field->contentBounds()) : std::nullopt;
}

// A field may keep the focus while it is hidden or lies under an alert or a cover. It gets no
// letters then, and typing goes on once nothing is in the way.
Handle<TextField> Stage::typingField() const {
    const bool canType =
        keyboardFocus_ && keyboardFocus_->isShowing() && !alerts.current() && !isCovered();
    return canType ? keyboardFocus_.as<TextField>() : Handle<TextField>();
}

void Stage::suspend() {
    if (isSuspended_) return;
    // Touches are ignored once the flag is set, so one under way would never see its end.
    touches_.lift();
    buttonKeys_.lift();
    isSuspended_ = true;
    // Listeners come first, so that notifications they schedule are handed over and files they
    // write are synced.
    events.send(events::system, {SystemEvent::Type::applicationSuspend});
    notifications.handOver();
    device.files.sync();
}

void Stage::resume() {
    if (!std::exchange(isSuspended_, false)) return;
    notifications.takeBack();
    events.send(events::system, {SystemEvent::Type::applicationResume});
}

Frame Stage::frame() const {
    return flatten(*everything_, size_);
}

}  // namespace engine
