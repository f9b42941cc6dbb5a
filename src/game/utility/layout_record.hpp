// One object of a layout file, or one entry of a list. Each type reads the fields that it needs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.hpp"
#include "game/data/vocabulary.hpp"

namespace game {

struct SheetSequence {
    std::string name;
    /// Frames count from 1.
    int start = 1;
    int count = 1;
    /// For one pass through the sequence.
    Duration delay{};
    /// 0 plays for ever.
    int loopCount = 0;
    /// "forward" or "bounce".
    std::string loopDirection = "forward";
};

struct LayoutRecord {
    std::string name;
    std::string type;
    /// The event that a button sends.
    std::string dispatch;
    std::string filename;

    // The centre, as fractions of the content area.
    double xPos = 0;
    double yPos = 0;
    // In reference pixels.
    double width = 0;
    double height = 0;
    double rotation = 0;

    // Texts and rectangles
    std::string text;
    std::string font;
    double size = 0;
    /// Written "#rrggbb".
    std::optional<Color> color;
    /// Gives a text an outline of this colour.
    std::optional<Color> outline;
    /// In percent.
    std::optional<double> alpha;

    // Buttons with two looks, and tick boxes
    std::string untouchedFile, touchedFile;
    std::string toggleOff, toggleOn;
    std::string checkFile;
    double checkWidth = 0;
    double checkHeight = 0;
    /// The field of the options that a tick box sets.
    std::string key;

    // Frame animations
    int frames = 0;
    Duration delay{};
    int loop_count = 0;

    // Sprite sheets, whose `frames` field lists boxes
    std::vector<Box> sheetFrames;
    std::vector<SheetSequence> sequences;
    double xScale = 1;
    double yScale = 1;

    // Meters
    std::string maskFile;
    double maskScaleX = 1;
    double maskScaleY = 1;

    // Records inside records; a hitbox and a clone are at most one each.
    std::vector<LayoutRecord> images, hitbox, clone;

    // List entries
    std::optional<int> ref;
    std::string slot;
    std::string itemtype;
    std::string display_name;
    std::string itemFilename;
    std::optional<double> equipX, equipY;

    // Breakout's blocks
    int score = 0;
};

/// What a record lacks to be built as its type, or nothing when it is sound.
std::optional<std::string> findFault(const LayoutRecord& record);

}  // namespace game
