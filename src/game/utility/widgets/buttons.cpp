/*
 * Turns touches and taps into events named by a dispatch text. The widgets keep no flag for
 * pressed, on or checked: the visibility of a picture is the state, so it has to be read before
 * the looks change. The tick box also writes its new state into the saved options after sending
 * its event.
 */
#include "game/utility/widgets/buttons.hpp"

#include "game/data/events.hpp"
#include "game/utility/factory.hpp"
#include "game/utility/file_parsing.hpp"

namespace game {
namespace {

/// Two pictures in one place, of which exactly one shows.
struct TwoLooks {
    Handle<Object> first;
    Handle<Object> second;

    void showSecond(bool isShown) const {
        first->isVisible = !isShown;
        second->isVisible = isShown;
    }
};

// A key other than these three changes nothing.
void setOption(OptionsData& options, std::string_view key, bool value) {
    if (key == "music") options.music = value;
    if (key == "sound") options.sound = value;
    if (key == "alerts") options.alerts = value;
}

}  // namespace

void makeButton(Stage& stage, const Handle<Object>& object, std::string dispatch,
                Event<Touch> trigger) {
    object->waitsToSettle = trigger.name == engine::events::tap.name;
    object->listeners().listen(
        trigger, [&stage, &button = *object, dispatch = std::move(dispatch)](const Touch& touch) {
            stage.device.log.trace(dispatch);
            stage.events.send(Event<ButtonPress>{dispatch}, {button.handle(), touch});
            return true;
        });
}

Handle<Group> newPushButton(Factory& factory, const LayoutRecord& record, Group& parent) {
    const auto button = parent.add();
    const Size size{record.width, record.height};
    const TwoLooks looks{factory.newImage(*button, record.untouchedFile, size),
                         factory.newImage(*button, record.touchedFile, size)};
    looks.showSecond(false);
    button->moveTo({record.xPos, record.yPos});
    button->rotation = record.rotation;
    button->onTouch(
        [&stage = factory.stage, button, looks, dispatch = record.dispatch](const Touch& touch) {
            const bool wasPressed = looks.second->isVisible;
            // Sliding off lets the button go for good: a later move back finds wasPressed false,
            // so it takes a new touch to press it, and lifting the finger then sends nothing.
            const bool isHeld = touch.phase == TouchPhase::began ||
                                (touch.phase == TouchPhase::moved && wasPressed &&
                                 button->contentBounds().contains(touch.position));
            looks.showSecond(isHeld);
            if (touch.phase == TouchPhase::began) stage.setFocus(button);
            if (touch.phase == TouchPhase::ended && wasPressed) {
                stage.events.send(Event<ButtonPress>{dispatch});
            }
            return true;
        });
    // The touch handler has done the work already; the tap is answered here so that it goes no
    // further.
    button->onTap([] { return true; });
    return button;
}

Handle<Group> newToggleButton(Factory& factory, const LayoutRecord& record, Group& parent) {
    const auto button = parent.add();
    const TwoLooks looks{factory.createNewImage(record, record.toggleOff, *button),
                         factory.createNewImage(record, record.toggleOn, *button)};
    looks.showSecond(true);
    button->waitsToSettle = true;
    button->onTap([&stage = factory.stage, looks, dispatch = record.dispatch] {
        // The first picture is the off one, so if it shows, this tap turns the button on. The
        // first tap on a new button finds it hidden and sends "off".
        const bool turnsOn = looks.first->isVisible;
        looks.showSecond(turnsOn);
        stage.events.send(Event<Toggled>{dispatch}, {turnsOn ? "on" : "off"});
        return true;
    });
    return button;
}

// The saved option is not read here; setChecked has to bring it in.
CheckButton::CheckButton(Factory& factory, FileParsing& saves, const LayoutRecord& record) {
    factory.newImage(*this, record.filename, {record.width, record.height});
    check_ = factory.newImage(*this, record.checkFile, {record.checkWidth, record.checkHeight});
    moveTo(factory.screen.at(record.xPos, record.yPos));
    waitsToSettle = true;
    onTap([this, &stage = factory.stage, &saves, dispatch = record.dispatch, key = record.key] {
        setChecked(!isChecked());
        stage.events.send(Event<Ticked>{dispatch}, {isChecked()});
        // The state is read afresh after the event, so a listener that has called setChecked by
        // then decides what is saved.
        saves.changeOptionData([&](OptionsData& options) { setOption(options, key, isChecked()); });
    });
}

}  // namespace game
