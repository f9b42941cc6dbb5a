/*
 * Lets a room come to rest and then compares it with the save, with its proper layout and with
 * what it held when first counted. The checks of places, looks and growth share one view and only
 * read. The taps on the pet and on the arrow follow because they change the game, and the arrow
 * goes last as it leaves the room. firstCounts_ outlives a single run, which is how growth between
 * visits shows. A promise that fails throws out of run, so the checks after it are skipped.
 */
#include "monkey/room_checks.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "game/data/decorations.hpp"
#include "game/data/sounds.hpp"
#include "monkey/screens.hpp"
#include "monkey/way_back.hpp"

namespace monkey {
namespace {

/// Outlasts the pet's longest trick, and a present's flight.
constexpr Duration kSettleTime = 2500ms;
// With the settle time of 2.5 s, this gives a room at least 500 s of game time to come to rest.
constexpr int kMostPresents = 200;
constexpr int kSadUpTo = 20;

/// These hold more or less as the player dresses, furnishes, buys and plays.
constexpr std::string_view kChangingParts[] = {"pet", "scenery", "inventory", "ball"};
/// How much all of them may hold, and how many timers the pet's moods may add.
constexpr Census kLeeway{.objects = 60, .listeners = 5, .tasks = 6, .bodies = 1};

// A missing object counts as out of place, and the small tolerance absorbs rounding.
bool isAt(const Handle<Object>& object, Vec2 place) {
    return object && (object->position() - place).length() < 0.01;
}

bool isAtHome(const Handle<Object>& object) {
    return object && isAt(object, {object->originalX, object->originalY});
}

// An object that exists must be an Image. A missing one gives an empty name, which equals what
// pictureIn gives for a slot with no record.
std::string pictureOf(const Handle<Object>& object) {
    return object ? object.as<Image>()->filename : "";
}

template <class Record>
std::string pictureIn(const NameMap<Record>& slots, std::string_view slot) {
    const auto record = slots.find(slot);
    return record == slots.end() ? "" : record->second.file;
}

std::size_t countFixedObjects(const Group& group) {
    std::size_t count = 0;
    for (const auto& child : group.children()) {
        // Skips the object with all that is in it. A "pet" with five parts adds nothing, while a
        // group of two plain images adds 3.
        if (std::ranges::count(kChangingParts, child->name)) continue;
        count += 1 + (child->asGroup() ? countFixedObjects(*child->asGroup()) : 0);
    }
    return count;
}

}  // namespace

void RoomChecks::run(bool leavesRight) {
    settle();
    saves_.run();
    const View view(player_);
    checkPlaces(view);
    checkLooks(view);
    checkGrowth(view);
    checkPetTakesTaps();
    checkArrow(leavesRight);
}

// Presents lie about until they are tapped, before the pet and in every count.
void RoomChecks::settle() {
    for (int round = 0; round < kMostPresents; ++round) {
        findWayBack(player_, report_);
        player_.wait(kSettleTime);
        const View view(player_);
        // A room that is still busy uses up a round as well, and its presents are left for a later
        // one.
        if (!isCalm(player_, view)) continue;
        if (!view.shows("gift") && !view.shows("poop")) return;
        for (const char* present : {"gift", "poop"}) {
            // Aims once for each kind, so three gifts need at least three rounds of taps and one
            // more to find the room clear.
            if (const auto point = view.aimAt(present)) player_.tapAt(*point);
        }
    }
    throw Finding("The room does not come to rest, or a present is out of reach");
}

void RoomChecks::checkPlaces(const View& view) {
    report_.check("the pet is in place", isAt(view.find("pet"), player_.screen().at(0.5, 0.65)));
    report_.check("the panel lock is free", !player_.app().panelLock.isHeld());
    report_.check("the HUD is in place", view.shows("HUD"));
    report_.check("only the bedroom is ever dark",
                  !view.shows("blackScreen") || view.scene() == rooms::kBedroom.scene);
    report_.check("the room is in place", isAt(view.find("scenes." + view.scene()), {}));
    // Scenery and the two buttons below are only expected in a decorated room.
    if (!view.room()->isDecorated()) return;
    report_.check("the room is in place", isAt(view.find("scenery"), {}), "scenery");
    for (const char* button : {"button_paint", "button_camera"}) {
        report_.check("the HUD is in place", isAtHome(view.find(button)) && view.aimAt(button),
                      button);
    }
}

// Whatever was only tried on, or tried out, has gone again.
void RoomChecks::checkLooks(const View& view) {
    NameMap<std::string> worn, saved;
    view.find("pet")->asGroup()->forEachDescendant([&](const Handle<Object>& part) {
        if (part->name.starts_with("worn_")) worn[part->name] = pictureOf(part);
    });
    for (const auto& [slot, item] : saves_.pet().accessories) saved["worn_" + slot] = item.file;
    // Whole maps are compared, so an extra piece fails just like a missing one or a wrong picture.
    report_.check("the pet wears what is saved", worn == saved);

    if (!view.room()->isDecorated()) return;
    std::vector slots{kWallSlot, kFloorSlot};
    for (const DecoSlot& slot : kDecoSlots) slots.push_back(slot.name);
    const auto& decos = saves_.room(view.room()->key).decos;
    for (const std::string_view slot : slots) {
        report_.check("the room shows what is saved",
                      pictureOf(view.find(slot)) == pictureIn(decos, slot), slot);
    }
}

void RoomChecks::checkGrowth(const View& view) {
    Census all = player_.census();
    // Lather stays until it is rinsed off, and each of its bubbles sways on a timer of its own.
    if (const auto lather = view.find("pet_bubbles").as<Group>()) {
        // One timer is taken off for each bubble: 20 tasks with 12 bubbles count as 8.
        all.tasks -= lather->children().size();
    }
    checkCounts(view.scene(), all, kLeeway);
    // The stricter count has no leeway. Tasks and bodies are not filled in, so they are equal on
    // each visit and only objects and listeners matter.
    checkCounts(view.scene() + " without what changes",
                {.objects = countFixedObjects(player_.stage().everything()),
                 .listeners = player_.stage().events.listenerCount()},
                {});
}

void RoomChecks::checkCounts(const std::string& what, const Census& now, const Census& leeway) {
    // Stores the counts only for a new name, so a first visit is compared with itself and passes.
    // Later visits are held against the first, not the previous one, so slow growth adds up: from
    // 100 objects with a leeway of 60, 160 passes and 161 fails.
    const Census& first = firstCounts_.try_emplace(what, now).first->second;
    std::ostringstream counts;
    counts << what << " has " << now << " after " << first;
    report_.check("objects, listeners, timers and bodies do not grow",
                  now.objects <= first.objects + leeway.objects &&
                      now.listeners <= first.listeners + leeway.listeners &&
                      now.tasks <= first.tasks + leeway.tasks &&
                      now.bodies <= first.bodies + leeway.bodies,
                  counts.str());
}

void RoomChecks::checkPetTakesTaps() {
    // A sick or sad pet has a right to ignore the player, so it gets the potion that mends all.
    const PetData& pet = saves_.pet();
    if (pet.isSick || pet.isSad || pet.health <= kSadUpTo) {
        player_.send(events::use_item, {"button_allinone"});
        settle();
    }
    // Looks afresh, since the potion and the settling may have changed the screen. If the pet is
    // out of reach nothing is tapped, no new sound is heard and the check fails.
    const auto point = View(player_).aimAt("pet");
    const int before = player_.heard(sounds::pet_tap_sound.name);
    if (point) player_.tapAt(*point);
    report_.check("the pet takes taps", player_.heard(sounds::pet_tap_sound.name) > before);
}

void RoomChecks::checkArrow(bool isRight) {
    const View view(player_);
    // Looked up before the tap, while the view still belongs to the room that is being left.
    const RoomInfo& neighbour = isRight ? view.room()->right() : view.room()->left();
    if (const auto arrow = view.aimAt(isRight ? "button_right" : "button_left")) {
        player_.tapAt(*arrow);
    }
    player_.waitForScene();
    report_.check("the arrows work", player_.scene() == neighbour.scene);
}

}  // namespace monkey
