/*
 * Turns layout records into display objects, and makes plain ones for code that places its own.
 * createObject hands a record to build, which tries the simple types, then buildButton, then
 * buildWidget; an unknown type falls through them and comes back as an empty handle. The image
 * helpers stack up: newImage adds the canvas scale to newUnscaledImage, and createNewImage adds a
 * record's place and rotation to that.
 */
#include "game/utility/factory.hpp"

#include <fmt/core.h>

#include "engine/native/text_field.hpp"
#include "game/data/events.hpp"
#include "game/utility/animation.hpp"
#include "game/utility/widgets/buttons.hpp"
#include "game/utility/widgets/draggable.hpp"
#include "game/utility/widgets/meter.hpp"
#include "game/utility/widgets/sprite.hpp"

namespace game {
namespace {

constexpr double kTextFieldFontSize = 20;
// A share of the font size: text of size 40 gets an outline 4.4 wide.
constexpr double kOutlineShare = 0.11;
constexpr Size kDigitSize{81, 72};
constexpr double kTimerFontSize = 24;

}  // namespace

Factory::Factory(Stage& stage, FileParsing& saves)
    : stage(stage), screen(stage.size()), saves_(saves) {}

Handle<Object> Factory::createObject(const LayoutRecord& record, Group& parent) {
    const auto object = build(record, parent);
    if (!object) return object;
    object->name = record.name;
    // Needed even where newImage has done it already, because build may have mirrored the object
    // since.
    object->rememberPose();
    return object;
}

Handle<Object> Factory::build(const LayoutRecord& record, Group& parent) {
    const std::string& type = record.type;
    if (type == "image") return createNewImage(record, record.filename, parent);
    if (type == "text") return buildText(record, parent);
    if (type == "rect") return buildRect(record, parent);
    if (type == "input_net") {
        const auto net = buildRect(record, parent);
        // The net takes the focus when a touch begins, so the rest of that touch stays with it.
        net->onTouch([this, net](const Touch& touch) {
            if (touch.phase == TouchPhase::began) stage.setFocus(net);
        });
        net->swallowInput();
        return net;
    }
    if (type == "input_net_image") {
        const auto net = createNewImage(record, record.filename, parent);
        net->onTap([] { return true; });
        return net;
    }
    // buildButton gives an empty handle for a type that is not its own, which is the cue to try
    // the widgets.
    if (const auto button = buildButton(record, parent)) return button;
    return buildWidget(record, parent);
}

Handle<Object> Factory::buildButton(const LayoutRecord& record, Group& parent) {
    Handle<Object> button;
    if (record.type == "tap_group") {
        const auto group = parent.add();
        // The inner objects are placed about the group's origin, so their positions count from the
        // group's place. Going through createObject gives each its name and pose, and lets groups
        // nest.
        for (const LayoutRecord& inner : record.images) createObject(inner, *group);
        group->moveTo(screen.at(record.xPos, record.yPos));
        button = group;
    } else if (record.type == "rect_one_state_button") {
        button = buildRect(record, parent);
        // Overrides any alpha in the record, so the button takes input but stays unseen.
        button->alpha = kUnseenAlpha;
    } else if (record.type == "one_state_button" || record.type == "one_state_touch") {
        button = createNewImage(record, record.filename, parent);
        if (record.type == "one_state_button" && record.name == "scope") button->yScale *= -1;
    } else {
        return {};
    }
    // one_state_touch answers the touch itself; the other three types wait for a tap.
    const auto trigger = record.type == "one_state_touch" ? events::touch : events::tap;
    makeButton(stage, button, record.dispatch, trigger);
    return button;
}

Handle<Object> Factory::buildWidget(const LayoutRecord& record, Group& parent) {
    const std::string& type = record.type;
    if (type == "two_state_button") return newPushButton(*this, record, parent);
    if (type == "toggle_button") return newToggleButton(*this, record, parent);
    if (type == "check_button") return parent.add<CheckButton>(*this, saves_, record);
    if (type == "animation") return parent.add<FrameAnimation>(*this, record);
    if (type == "draggable") return parent.add<Draggable>(*this, record);
    if (type == "draggable_spawner") return newSpawner(*this, record, parent);
    if (type == "hitbox_object") return newHitboxObject(*this, record, parent);
    if (type == "multi_action_sheet") return parent.add<Sprite>(*this, record);
    if (type == "masked_image") return parent.add<Meter>(*this, record);
    // The text field is the last type known here. Whatever is left gets an empty handle, which
    // createObject passes on.
    if (type != "textfield") return {};
    const auto field =
        stage.newTextField(parent, {record.width, record.height}, kTextFieldFontSize);
    field->moveTo(screen.at(record.xPos, record.yPos));
    return field;
}

Handle<Text> Factory::buildText(const LayoutRecord& record, Group& parent) {
    // A layout may leave the font out or write "default"; both give "Mecha".
    const bool isGameFont = record.font.empty() || record.font == "default";
    const auto text =
        stage.newText(parent, record.text,
                      {.font = isGameFont ? "Mecha" : record.font,
                       .size = record.size,
                       .color = record.color.value_or(palette::kInk),
                       .wrapWidth = record.width,
                       .outlineWidth = record.outline ? kOutlineShare * record.size : 0,
                       .outline = record.outline.value_or(palette::kInk)});
    text->moveTo(screen.at(record.xPos, record.yPos));
    return text;
}

Handle<Rect> Factory::buildRect(const LayoutRecord& record, Group& parent) {
    const auto rect =
        newUnseenRect(parent, {record.width, record.height}, screen.at(record.xPos, record.yPos));
    // newUnseenRect takes content units while the record gives reference pixels, so the scale
    // makes up the difference.
    rect->setScale(screen.scale());
    rect->style.fill = record.color.value_or(kWhite);
    // The record's alpha is a percentage: 50 gives 0.5, and 0 is raised to kUnseenAlpha. Without
    // one, the rect stays as unseen as newUnseenRect made it.
    if (record.alpha) rect->alpha = std::max(*record.alpha / 100, kUnseenAlpha);
    return rect;
}

Handle<Image> Factory::createNewImage(const LayoutRecord& record, const std::string& file,
                                      Group& parent) {
    const auto image =
        newImage(parent, file, {record.width, record.height}, screen.at(record.xPos, record.yPos));
    // newImage remembered the pose before the picture was turned, so the original rotation is set
    // here together with the current one.
    image->originalRotation = image->rotation = record.rotation;
    return image;
}

Handle<Image> Factory::newImage(Group& parent, const std::string& file, Size size, Vec2 position) {
    const auto image = newUnscaledImage(parent, file, size, position);
    image->setScale(screen.scale());
    // Has to follow setScale, so that the remembered pose includes the stretch.
    image->rememberPose();
    return image;
}

Handle<Image> Factory::newUnscaledImage(Group& parent, const std::string& file, Size size,
                                        Vec2 position) {
    const auto image = stage.newImage(parent, file, size);
    image->moveTo(position);
    return image;
}

Handle<Text> Factory::newText(Group& parent, std::string text, double size, Vec2 position,
                              Color color) {
    const auto label = stage.newText(parent, std::move(text), {.size = size, .color = color});
    label->moveTo(position);
    return label;
}

Handle<Rect> Factory::newUnseenRect(Group& parent, Size size, Vec2 position) {
    const auto rect = parent.add<Rect>(size);
    rect->alpha = kUnseenAlpha;
    rect->moveTo(position);
    return rect;
}

Handle<Group> Factory::forgeDigitsFromString(Group& parent, const std::string& prefix, int value,
                                             double spacing, Vec2 factor) {
    const auto digits = parent.add();
    const std::string text = std::to_string(value);
    double x = 0;
    // Walks from the last digit to the left: 305 puts 5 at x = 0, 0 at -spacing and 3 at -2 *
    // spacing. A minus sign would ask for a picture of its own, so value is expected to be 0 or
    // more.
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, x -= spacing) {
        // setScale replaces the scale that newImage set, so factor applies to the plain canvas
        // scale, separately for each axis.
        newImage(*digits, prefix + *digit + ".png", kDigitSize, {x, 0})
            ->setScale({screen.sx * factor.x, screen.sy * factor.y});
    }
    return digits;
}

Handle<Group> Factory::getTextTimer(Group& parent, Duration time) {
    const auto timer = parent.add();
    // 125 seconds show as 2, a colon and 05. Minutes do not wrap, so an hour reads 60:00.
    newText(*timer, std::to_string(time / 1min), kTimerFontSize);
    newText(*timer, ":", kTimerFontSize, screen.at(0.03, 0));
    newText(*timer, fmt::format("{:02}", time / 1s % 60), kTimerFontSize, screen.at(0.08, 0));
    return timer;
}

std::vector<Handle<Object>> Factory::standInsFor(const std::string& complaint) {
    stage.device.log.error(complaint);
    const Handle<Group> bin(std::make_shared<Group>());
    for (const char* type : {"image", "text", "rect", "check_button", "animation", "draggable",
                             "masked_image", "multi_action_sheet", "textfield"}) {
        build({.type = type}, *bin);
    }
    // The handles are copied out first, so there is still a list to return once the bin is
    // removed.
    const auto standIns = bin->children();
    bin.remove();
    return standIns;
}

void shrinkToWidth(Text& text, double width) {
    // Text 300 wide in a width of 200 is scaled to 2/3. Text that fits is set to 1, which replaces
    // any earlier scale, and an empty text never reaches the division.
    text.xScale = text.yScale = text.width > width ? width / text.width : 1;
}

}  // namespace game
