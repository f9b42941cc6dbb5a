/*
 * Builds the boutique's costumes from two short lists of names and levels. addList() derives each
 * picture's path from the folder, the place in the list and the name, and the terms from the
 * level. costumes() and costumeTable() each build their table on the first call and then return
 * the same one.
 */
#include "game/data/costumes.hpp"

#include <fmt/core.h>

#include <span>

namespace game {
namespace {

struct Character {
    std::string_view name;
    int level;
};

// The order is part of the file names: Knight is "1 Knight.png" and Astronaut "2 Astronaut.png".
// An entry put in the middle changes the path of all that follow, so their pictures would have to
// be renamed.
constexpr Character kMale[] = {
    {"Knight", 30},      {"Astronaut", 30}, {"Chef", 32},  {"Pirate", 32}, {"Cowboy", 34},
    {"Firefighter", 34}, {"Wizard", 36},    {"Diver", 36}, {"Viking", 38}, {"Detective", 38},
    {"Ninja", 40},       {"Robot", 40},     {"King", 42},  {"Farmer", 44}, {"Dinosaur", 44},
    {"Pilot", 44},       {"Magician", 44}};

constexpr Character kFemale[] = {
    {"Fairy", 30},   {"Princess", 30},  {"Ballerina", 32}, {"Doctor", 32},   {"Witch", 34},
    {"Mermaid", 34}, {"Ladybird", 36},  {"Bee", 36},       {"Painter", 38},  {"Gardener", 38},
    {"Skater", 40},  {"Explorer", 40},  {"Scientist", 42}, {"Sailor", 42},   {"Strawberry", 44},
    {"Unicorn", 44}, {"Butterfly", 46}, {"Rock Star", 46}, {"Sunflower", 48}};

void addList(std::vector<Costume>& all, int list, std::string_view folder,
             std::span<const Character> characters) {
    // Counts afresh for each list, so both folders start at 1. It is raised before use, which
    // makes the first number 1 and not 0.
    int number = 0;
    for (const auto& [name, level] : characters) {
        all.push_back(
            {fmt::format("assets/images/Mall/Boutique/{}/{} {}.png", folder, ++number, name), list,
             PriceRecord::atLevel(level)});
    }
}

}  // namespace

const std::vector<Costume>& costumes() {
    static const std::vector<Costume> table = [] {
        std::vector<Costume> all;
        // List 1 must be added first to keep the promised order: its 17 costumes take indices 0 to
        // 16, and Fairy follows at 17.
        addList(all, 1, "Male", kMale);
        addList(all, 2, "Female", kFemale);
        return all;
    }();
    return table;
}

const PriceTable& costumeTable() {
    // Goes through costumes(), so the list is ready whichever of the two functions is called
    // first.
    static const PriceTable table = priceTableOf(costumes());
    return table;
}

}  // namespace game
