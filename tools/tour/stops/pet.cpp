/*
 * Puts the pet through its colours and poses and lays the frames out on sheets cropped to the pet.
 * One routine shoots the poses for both a bare and a dressed pet, so the two sheets match cell by
 * cell. It runs as one long sequence on one player: a state lasts until an event ends it, and the
 * order of the steps decides what each frame shows.
 */
#include "game/data/events.hpp"
#include "game/data/pet_colors.hpp"
#include "game/data/wardrobe_catalogue.hpp"
#include "tour/stops.hpp"

namespace tour {

namespace {

using Frames = std::vector<Frame>;

Box aroundPet(Player& player) {
    return Box::around(player.screen().at(0.5, 0.58), player.screen().part(0.64, 0.5));
}

// For moments that come at no fixed time, such as a blink.
void waitToSee(Player& player, std::string_view part) {
    player.waitUntil([&] { return player.sees(part); });
}

void takeOff(Player& player) {
    player.machine.random.fix(1, 3, {2});  // the second of the three tricks
    player.tap("pet");
    // Long enough for the pet to be in the air when the caller takes its frame.
    player.wait(1250ms);
}

void shootColors(Tour& tour, Player& player) {
    Frames frames;
    for (const auto color : kPetColors) {
        player.send(events::change_pet_color, {std::string(color), false});
        frames.push_back(player.stage().frame());
    }
    // Puts the pet's own colour back, since the same player goes on to the poses.
    player.send(events::undo_pet_color);
    tour.shootSheet("pet_colors", frames, aroundPet(player), 3);
}

/// Normal, blinking, crouching (two depths), flying, eating, tired, asleep, sad and asleep, sad,
/// sick, dirty, dirty and flying, soapy, and wet.
void shootPoses(Tour& tour, Player& player, const std::string& name) {
    Frames frames;
    // Waits first and then takes the frame; without an argument it takes the frame at once.
    const auto snap = [&](Duration wait = {}) {
        player.wait(wait);
        frames.push_back(player.stage().frame());
    };
    snap();
    waitToSee(player, "eyelid_left");
    snap();
    player.send(events::doEnjoyBehavior);
    // The two crouching frames fall 100ms and 600ms after the event.
    snap(100ms);
    snap(500ms);
    player.wait(1s);
    takeOff(player);
    snap();
    player.send(events::use_item, {"button_apple"});
    snap(280ms);
    player.wait(500ms);

    player.send(events::setEnergy, {-kFullNeed});
    // Clears the alerts that low energy may raise, so that none covers the pet.
    player.dismissAlerts();
    player.send(events::doPetAwake);
    snap();
    // Energy is filled up again before the pet sleeps, so the next frame shows sleep without
    // tiredness.
    player.send(events::setEnergy, {kFullNeed});
    player.send(events::doPetSleep);
    snap(400ms);
    // The pet is still asleep here, which gives sad and asleep; waking it below leaves sad alone.
    player.send(events::setHealth, {-kFullNeed});
    snap(400ms);
    player.send(events::doPetAwake);
    snap();
    player.send(events::setHealth, {kFullNeed});
    player.send(events::pet_is_sick);
    snap();
    // The medicine ends the sickness before the pet gets dirty, so the two don't mix.
    player.send(events::use_item, {"button_medicine"});
    player.wait(1s);

    player.send(events::pet_is_dirty);
    snap();
    takeOff(player);
    snap();
    player.wait(1s);
    player.send(events::scrub_pet);
    snap();
    player.send(events::wash_bubbles);
    player.wait(1200ms);
    player.send(events::doPetAwake);
    // The drops appear some time after the washing, so the last frame waits for one.
    waitToSee(player, "Waterdrop.png");
    snap();
    // Fifteen frames in five columns fill three rows. A pose added above moves the ones after it.
    tour.shootSheet(name, frames, aroundPet(player), 5);
}

void dress(Player& player) {
    for (const WardrobeCategory& category : wardrobeCategories()) {
        // Takes the last item of a category's list, and wears it only if its slot is one of the
        // five; categories for other slots are passed over.
        const WardrobeItem& item = category.mainList.back();
        for (const char* slot : {"hats", "glasses", "clothing", "feet", "tail"}) {
            if (item.slot != slot) continue;
            player.send(events::temp_equip_item, {item.file, slot, item.equipX, item.equipY});
        }
    }
}

}  // namespace

void visitPet(Tour& tour) {
    Player& player = tour.newPlayer();
    player.start();
    tour.shoot("pet_normal");
    shootColors(tour, player);
    shootPoses(tour, player, "pet_poses");
    // Relies on shootPoses leaving the pet wet. The short wait catches the burst of stars before
    // it is over.
    player.send(events::dry_pet);
    player.wait(240ms);
    tour.shoot("pet_star_burst");

    // A new player, so that nothing from the poses above shows on the dressed pet.
    Player& dresser = tour.newPlayer();
    dresser.start();
    dress(dresser);
    shootPoses(tour, dresser, "pet_poses_dressed");

    Player& grower = tour.newPlayer();
    grower.start();
    // Four potions in a row, with a single wait for the growth at the end.
    for (int potion = 0; potion < 4; ++potion) grower.send(events::use_item, {"button_grow"});
    grower.wait(1s);
    tour.shoot("pet_grown");
}

}  // namespace tour
