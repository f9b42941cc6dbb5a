// Buttons never call code: they send the event that their record names in `dispatch`.
#pragma once

#include <string>

#include "engine/display/group.hpp"
#include "game/utility/layout_record.hpp"

namespace game {

class Factory;
class FileParsing;

/// From now on the object answers each `trigger` (a tap or a touch) with a `ButtonPress`, and
/// lets it go no further.
void makeButton(Stage& stage, const Handle<Object>& object, std::string dispatch,
                Event<Touch> trigger = engine::events::tap);

/// Shows another picture while it is pressed, and sends when it is released. Its position is given
/// in content units.
Handle<Group> newPushButton(Factory& factory, const LayoutRecord& record, Group& parent);

/// Starts on. Each tap flips it and sends `Toggled`.
Handle<Group> newToggleButton(Factory& factory, const LayoutRecord& record, Group& parent);

/// A tick box for one of the options. Each tap flips it, sends `Ticked` and saves the option.
class CheckButton : public Group {
public:
    CheckButton(Factory& factory, FileParsing& saves, const LayoutRecord& record);

    bool isChecked() const { return check_->isVisible; }
    void setChecked(bool isChecked) { check_->isVisible = isChecked; }

private:
    Handle<Object> check_;
};

}  // namespace game
