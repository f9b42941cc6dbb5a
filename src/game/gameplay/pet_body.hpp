// The pet's picture: the parts of a bird in each of its colours, and what it wears. It neither
// moves nor saves by itself, so it can also stand somewhere as a plain figure.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/data/payloads.hpp"
#include "game/data/pet_colors.hpp"
#include "game/utility/app.hpp"

namespace game {

/// Its origin is the centre of the body. The drawing order is fixed, whatever is put on or changed
/// first: the tail, the body with its face, worn items, dirt, the sick marker, and last
/// whatever others add to the group.
class PetBody : public Group {
public:
    using Names = std::initializer_list<std::string_view>;

    /// The thermometer and its ice pack move like an item worn in this slot.
    static constexpr std::string_view kSickMarker = "sick_marker";

    /// Blue, in the normal pose.
    explicit PetBody(App& app);

    /// `color` is one of kPetColors. The body goes back to the normal pose.
    void setColor(std::string_view color);
    /// Replaces what is worn in the item's slot.
    void wear(const Equip& item);
    void takeOff(std::string_view slot);
    void showSickMarker(bool isShown);

    /// Puts the parts and the worn items back in their places, and shows the everyday face.
    void showNormalPose();

    // These take the names of parts, and reach those of the current colour.
    Handle<Object> part(std::string_view name) const { return parts()[name]; }
    void show(Names names);
    void hide(Names names);
    void replace(std::string_view shown, std::string_view with);
    /// The offset is in fractions of the content area.
    void nudge(Names names, Vec2 offset);

    // These pass over an empty slot.
    void nudgeWorn(Names slots, Vec2 offset);
    /// As a share of its resting width.
    void setClothingWidth(double share);

    void hideDirt();
    /// Takes a little off the current colour's dirt. False when none is left.
    bool fadeDirt();
    /// Makes the current colour's dirt opaque again, for the next time that it is shown. The other
    /// colours keep what was scrubbed off theirs.
    void renewDirt();

private:
    const Layout& parts() const { return colors_.at(color_); }
    void hideCoveredParts();

    App& app_;
    Handle<Group> backGroup_ = add();
    Handle<Group> partsLayer_ = add();
    Handle<Group> wornLayer_ = add();
    Handle<Group> dirtLayer_ = add();
    Handle<Group> markerLayer_ = add();

    NameMap<Layout> colors_;
    std::string color_{kFreeColor};
    /// By slot.
    NameMap<Owned<Image>> worn_;
};

}  // namespace game
