// The way into the pet games, and the players of those that are played by tapping.

#include "player/pet_game_bots.hpp"

#include <map>

namespace player {
namespace {

constexpr Duration kCardTurn = 650ms;
constexpr Duration kWrongPair = 950ms;
constexpr Duration kTimeBetweenWhacks = 500ms;

/// All the pictures on the card that is showing at the back's place.
std::string faceAt(Player& player, const Handle<Object>& back) {
    // Front and back are separate objects that share a position. The joined file names serve as
    // the face's key, so two cards match when they show the same pictures in the same order.
    std::string face;
    for (const auto& front : player.findAll("card_front")) {
        if (front->position() != back->position()) continue;
        front->asGroup()->forEachDescendant([&](const Handle<Object>& part) {
            if (const auto picture = part.as<Image>()) face += picture->filename;
        });
    }
    return face;
}

std::string turnCard(Player& player, const Handle<Object>& back) {
    player.tap(back);
    player.wait(kCardTurn);
    return faceAt(player, back);
}

bool isBadBird(const Handle<Object>& target) {
    // The first child's name tells the birds apart, so a target must be a group with at least one
    // child.
    return target->asGroup()->children().front()->name == "devil";
}

}  // namespace

void openPetGame(Player& player, std::string_view button) {
    player.walkTo(rooms::kGameRoom);
    // The picker's buttons are tapped only after its slide; the game's own scene is waited for at
    // the end.
    player.tapAndWait("button_games");
    player.tap(button);
    player.waitForScene();
}

void beginPetGame(Player& player) {
    player.tap("button_play");
    player.wait(350ms);
}

bool isPetGameOver(Player& player) {
    return player.sees("end_game>button_retry");
}

// Relies on each face being on just two cards, and on `pairs` being no more than were dealt;
// otherwise `unseen` could run past the last card.
void findPairs(Player& player, int pairs) {
    // The order is taken once, before any card is turned, because `findAll` leaves out what is
    // hidden.
    const auto cards = player.findAll("card_back");
    auto unseen = cards.begin();
    std::map<std::string, Handle<Object>> seen;
    while (std::ssize(player.findAll("card_front")) < 2 * pairs) {
        const auto first = *unseen++;
        const std::string face = turnCard(player, first);
        // A face met before is paired from memory; otherwise the next unseen card is tried.
        const auto second = seen.contains(face) ? seen[face] : *unseen++;
        const std::string otherFace = turnCard(player, second);
        if (face == otherFace) continue;

        player.wait(kWrongPair);
        seen[face] = first;
        // When the second face is new, it is only remembered. When it is known, its pair is opened
        // at once: with A remembered, turning B and then A stores B, turns this A again and then
        // the remembered one.
        if (seen.emplace(otherFace, second).second) continue;
        turnCard(player, second);
        turnCard(player, seen[otherFace]);
    }
}

void whackBirds(Player& player, Duration time) {
    // Counts only its own pauses, not the time a tap spends on settling: 2 s gives at most four
    // rounds.
    for (; time > 0s && !isPetGameOver(player); time -= kTimeBetweenWhacks) {
        auto targets = player.findAll("target");
        std::erase_if(targets, isBadBird);
        if (!targets.empty()) player.tap(targets.front());
        player.wait(kTimeBetweenWhacks);
    }
}

}  // namespace player
