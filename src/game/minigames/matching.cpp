/*
 * Deals a shuffled deck face down and plays it as a chain of timed steps. A tap locks the table
 * and turns a card, and when the turn is over compare() either keeps the card as the first of two,
 * scores a pair or turns both back. The lock is released only at the end of that chain, so no tap
 * can come between. The derived games supply the deck and draw the faces.
 */
#include "game/minigames/matching.hpp"

#include <algorithm>

#include "game/data/game_titles.hpp"
#include "game/data/rooms.hpp"
#include "game/utility/bird_figure.hpp"

namespace game {
namespace {

constexpr int kColumns = 4;
constexpr int kPairs = 8;
constexpr int kMostCoins = 20;
constexpr Size kCardSize{201, 200};
constexpr double kEdgeOn = 0.01;
constexpr Duration kHalfTurn = 300ms;
constexpr Duration kWrongPairShows = 300ms;

// Indexed by set number less one, as is the list of birds, so the order decides which picture a
// set gets.
constexpr const char* kIcons[kPairs] = {
    "buttons_other/Poop1.png",      "food/Dessert Items/dessert4.png",
    "food/Drink Items/drink10.png", "food/Fruit Items/fruit6.png",
    "food/Fruit Items/fruit4.png",  "food/Main Items/main7.png",
    "food/Main Items/main2.png",    "food/Veggie Items/veggie5.png"};
constexpr const char* kBirds[kPairs] = {"red",   "devil",  "yellow", "blue",
                                        "green", "purple", "pink",   "hat"};

/// Squeezes one side of a card away and widens the other to `fullScale`.
Sequence& turn(Sequence& steps, Handle<Object> from, Handle<Object> to, double fullScale) {
    // The sides are swapped while both are edge-on, so the change isn't seen. Two halves of 300 ms
    // make a turn of 600 ms. The steps are added to the caller's sequence, which may already hold
    // a wait.
    return steps.tween(from, {.xScale = kEdgeOn, .time = kHalfTurn})
        .then([from, to] {
            from->isVisible = false;
            to->isVisible = true;
        })
        .tween(to, {.xScale = fullScale, .time = kHalfTurn});
}

}  // namespace

// The deck is kept by reference, so it must outlive the game, and its new order stays with the
// owner.
Matching::Matching(App& app, std::string_view title, std::string_view tag, CardDeck& deck,
                   Pictures pictures)
    : PetGame(app,
              {.title = title,
               .tag = tag,
               .folder = "minigames/matching/",
               .exitScene = rooms::kGameRoom.scene,
               .exitOptions = slideRight()},
              {.height = 0.51}, pictures),
      deck_(deck) {}

void Matching::build() {
    buildFrame({Layer::background, Layer::instructions, Layer::cards, Layer::end, Layer::topBar});
    random().shuffle(deck_);
    for (int i = 0; i < std::ssize(deck_); ++i) {
        const int column = i % kColumns;
        const int row = i / kColumns;
        // Cards fill the rows from the left: card 6 is in column 2 of row 1, at 0.61 of the width
        // and 0.425 of the height.
        deal(cards_[i], deck_[i], screen().at(0.17 + column * 0.22, 0.25 + row * 0.175));
    }
    // The cards stay invisible until play is pressed, when onPlayPressed() fades them in.
    layer(Layer::cards)->alpha = 0;
}

void Matching::deal(Card& card, int set, Vec2 place) {
    Group& table = *layer(Layer::cards);
    card.set = set;
    card.back =
        factory().newImage(table, "assets/images/Matching Card/Card Back.png", kCardSize, place);
    card.back->name = "card_back";
    // The listener keeps a reference to the card, which holds because `cards_` is a fixed array
    // that never moves its elements.
    listen(card.back, events::tap, [this, &card] { return turnUp(card); });

    card.front = table.add();
    card.front->name = "card_front";
    card.front->moveTo(place);
    card.front->isVisible = false;
    // The front starts edge-on, ready to be widened by the first turn.
    card.front->xScale = kEdgeOn;
    factory().newImage(*card.front, "assets/images/Matching Card/Card Front.png", kCardSize);
    drawFace(*card.front, set);
}

void Matching::onPlayPressed() {
    timeline().to(layer(Layer::cards), {.alpha = 1, .time = kPlayFade});
}

bool Matching::turnUp(const Card& card) {
    // Tests and sets the lock in one step. A tap that finds it set changes nothing and returns
    // false.
    if (std::exchange(isLocked_, true)) return false;
    send(sounds::flip_card_sound);
    Sequence steps;
    timeline().play(turn(steps, card.back, card.front, 1).then([this, &card] { compare(card); }));
    return true;
}

void Matching::compare(const Card& card) {
    // The first card is forgotten whatever the outcome, so after a pair or a miss the next card
    // begins a new try.
    const Card* first = std::exchange(firstCard_, nullptr);
    if (first && first->set != card.set) {
        send(sounds::ball_bounce_sound);
        timeline().play(turnBack(*first));
        // Both cards wait 300 ms and turn for 600 ms side by side, so it's enough that one of them
        // releases the lock.
        timeline().play(turnBack(card).then([this] { isLocked_ = false; }));
        return;
    }
    if (first) {
        scorePair();
    } else {
        firstCard_ = &card;
    }
    isLocked_ = false;
}

Sequence Matching::turnBack(const Card& card) const {
    Sequence steps;
    // The back is a single picture and widens to the screen's scale, whereas the front is a group
    // and widens to 1 in turnUp().
    return turn(steps.wait(kWrongPairShows), card.front, card.back, screen().sx);
}

void Matching::scorePair() {
    send(sounds::unlock_sound);
    // Nothing is scored before the last pair.
    if (++pairsFound_ < kPairs) return;
    // With eight pairs this adds 52. From a score of zero, half of that is 26, which the cap
    // lowers to 20 coins.
    addScore(60 - pairsFound_);
    endPlay(std::min(divideRoundingUp(score(), 2), kMostCoins));
}

MatchingGame::MatchingGame(App& app, MinigameMemory& memory)
    : Matching(app, titles::kMatchingGame, "matchimg", memory.matchingDeck) {}

void MatchingGame::drawFace(Group& front, int set) {
    // Sets count from 1 and the list from 0.
    factory().newImage(front, std::string("assets/images/") + kIcons[set - 1], {128, 128});
}

MatchingBirds::MatchingBirds(App& app, MinigameMemory& memory)
    : Matching(app, titles::kMatchingBirds, "matchingbirds", memory.matchingBirdsDeck,
               {.backdrop = "assets/images/minigames/matching_birds/background.png",
                .howTo = "assets/images/minigames/matching_birds/instructions.png"}) {}

void MatchingBirds::drawFace(Group& front, int set) {
    front.add<BirdFigure>(factory(), kBirds[set - 1]);
}

}  // namespace game
