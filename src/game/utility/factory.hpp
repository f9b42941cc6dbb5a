// Makes display objects: from layout records, with their behaviour, and the plain ones that code
// places itself. Sizes are reference pixels and positions content units, unless said otherwise.
#pragma once

#include <string>
#include <vector>

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "game/data/palette.hpp"
#include "game/utility/layout_record.hpp"
#include "game/utility/screen.hpp"

namespace game {

class FileParsing;

class Factory {
public:
    Factory(Stage& stage, FileParsing& saves);

    /// An empty handle for a type that is not known.
    Handle<Object> createObject(const LayoutRecord& record, Group& parent);

    /// The record's size, place and rotation, with any picture. It remembers its pose.
    Handle<Image> createNewImage(const LayoutRecord& record, const std::string& file,
                                 Group& parent);
    /// Stretched with the canvas. It remembers its pose.
    Handle<Image> newImage(Group& parent, const std::string& file, Size size, Vec2 position = {});
    /// As large as `size` in content units, whatever the canvas.
    Handle<Image> newUnscaledImage(Group& parent, const std::string& file, Size size,
                                   Vec2 position = {});
    /// In "Arial"; `size` is in content units.
    Handle<Text> newText(Group& parent, std::string text, double size, Vec2 position = {},
                         Color color = palette::kInk);
    /// Takes input and has a box, but is not drawn. `size` is in content units.
    Handle<Rect> newUnseenRect(Group& parent, Size size, Vec2 position = {});

    /// One picture for each digit, the last one at the group's origin and the others to its left.
    Handle<Group> forgeDigitsFromString(Group& parent, const std::string& prefix, int value,
                                        double spacing, Vec2 factor);
    /// Minutes, a colon and two digits of seconds.
    Handle<Group> getTextTimer(Group& parent, Duration time);

    /// Logs the complaint, and returns a removed object of each kind that a layout can hold.
    std::vector<Handle<Object>> standInsFor(const std::string& complaint);

    Stage& stage;
    const Screen screen;

private:
    Handle<Object> build(const LayoutRecord& record, Group& parent);
    Handle<Object> buildButton(const LayoutRecord& record, Group& parent);
    Handle<Object> buildWidget(const LayoutRecord& record, Group& parent);
    Handle<Text> buildText(const LayoutRecord& record, Group& parent);
    Handle<Rect> buildRect(const LayoutRecord& record, Group& parent);

    FileParsing& saves_;
};

/// Scales a text down, never up, until it is no wider than `width`.
void shrinkToWidth(Text& text, double width);

}  // namespace game
