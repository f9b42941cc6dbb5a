// The memory game: sixteen cards, turned two at a time. Matching Game and Matching Birds are this
// one game with two decks.
#pragma once

#include <array>

#include "game/minigames/minigame_memory.hpp"
#include "game/minigames/pet_game.hpp"

namespace game {

class Matching : public PetGame {
protected:
    /// The deck is shuffled where it lies.
    Matching(App& app, std::string_view title, std::string_view tag, CardDeck& deck,
             Pictures pictures = {});

    /// `set` is from 1 to 8.
    virtual void drawFace(Group& front, int set) = 0;

private:
    struct Card {
        Handle<Object> back;
        Handle<Group> front;
        int set = 0;
    };

    void build() override;
    void onPlayPressed() override;
    void deal(Card& card, int set, Vec2 place);
    bool turnUp(const Card& card);
    void compare(const Card& card);
    void scorePair();
    Sequence turnBack(const Card& card) const;

    CardDeck& deck_;
    std::array<Card, kNewDeck.size()> cards_;
    /// The face-up card that waits for its partner.
    const Card* firstCard_ = nullptr;
    int pairsFound_ = 0;
    /// While a card turns or a wrong pair shows.
    bool isLocked_ = false;
};

class MatchingGame : public Matching {
public:
    MatchingGame(App& app, MinigameMemory& memory);

private:
    void drawFace(Group& front, int set) override;
};

class MatchingBirds : public Matching {
public:
    MatchingBirds(App& app, MinigameMemory& memory);

private:
    void drawFace(Group& front, int set) override;
};

}  // namespace game
