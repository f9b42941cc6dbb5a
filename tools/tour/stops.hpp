// The stops of the tour. Each starts players of its own, so each can be visited alone.
#pragma once

#include <string_view>

#include "tour/tour.hpp"

namespace tour {

void visitRooms(Tour& tour);
void visitExtras(Tour& tour);
void visitPet(Tour& tour);
void visitShops(Tour& tour);
void visitPetGames(Tour& tour);
void visitHud(Tour& tour);
void visitArcade(Tour& tour);
void visitGarden(Tour& tour);
void visitDecorating(Tour& tour);
void visitBoutique(Tour& tour);
void visitBathroom(Tour& tour);
void visitBedroom(Tour& tour);
void visitPages(Tour& tour);
void visitAccessories(Tour& tour);
void visitAdverts(Tour& tour);

// Pairs the name used on the command line with a plain function, so visit can't carry state; what
// a stop needs it gets from the tour.
struct Stop {
    std::string_view name;
    void (*visit)(Tour&);
};

// The order here is the order of the visits. A new stop needs a declaration above and an entry
// here; the entry alone makes it known to both the full tour and --only.
inline constexpr Stop kStops[] = {
    {"rooms", visitRooms},
    {"garden", visitGarden},
    {"pet", visitPet},
    {"shops", visitShops},
    {"pet_games", visitPetGames},
    {"hud", visitHud},
    {"bathroom", visitBathroom},
    {"bedroom", visitBedroom},
    {"pages", visitPages},
    {"accessories", visitAccessories},
    {"decorating", visitDecorating},
    {"boutique", visitBoutique},
    {"extras", visitExtras},
    {"arcade", visitArcade},
    {"adverts", visitAdverts},
};

}  // namespace tour
