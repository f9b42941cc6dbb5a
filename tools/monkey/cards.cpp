#include "monkey/cards.hpp"

#include <algorithm>

#include "engine/display/shapes.hpp"

namespace monkey {
namespace {

/// A face that is turning is seen once it is wider than that.
constexpr double kSeenFrom = 0.5;

/// A picture's file, or the name of a figure that is drawn from parts.
std::string faceOf(Object& front) {
    const Group* group = front.asGroup();
    if (!group || group->children().empty()) return {};
    const Object& face = *group->children().back();
    if (const auto* image = dynamic_cast<const engine::Image*>(&face)) return image->filename;
    return face.name;
}

bool isFaceDown(const Handle<Object>& back) {
    return back->isVisible;
}

}  // namespace

bool CardMemory::play(Player& player, const View& view) {
    const std::vector<Card> cards = lookAtBoard(view);
    const Card* card = choose(cards);
    if (!card) return false;
    const auto point = view.aimAt(card->back);
    if (point) player.tapAt(*point);
    return point.has_value();
}

// Each card is a back followed by its front, in the order they were dealt.
std::vector<CardMemory::Card> CardMemory::lookAtBoard(const View& view) {
    const auto back = view.find("card_back");
    const auto table = back ? back->parent() : Handle<Group>();
    if (!table) return {};
    std::vector<Card> cards;
    const auto& children = table->children();
    for (std::size_t i = 0; i + 1 < children.size(); ++i) {
        if (children[i]->name == "card_back" && children[i + 1]->name == "card_front") {
            cards.push_back({children[i], children[i + 1]});
        }
    }
    const auto board = reinterpret_cast<std::uintptr_t>(&*table);
    if (std::exchange(board_, board) != board || faces_.size() != cards.size()) {
        faces_.assign(cards.size(), {});
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        Object& front = *cards[i].front;
        if (front.isVisible && front.xScale > kSeenFrom) faces_[i] = faceOf(front);
    }
    return cards;
}

const CardMemory::Card* CardMemory::choose(const std::vector<Card>& cards) const {
    const auto seen = [&](std::size_t i, const std::string& face) {
        return !faces_[i].empty() && faces_[i] == face;
    };
    const auto countUp = [&](const std::string& face) {
        int count = 0;
        for (std::size_t i = 0; i < cards.size(); ++i)
            count += !isFaceDown(cards[i].back) && seen(i, face);
        return count;
    };
    // An open card is face up and still without its partner.
    std::vector<std::string> open;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!isFaceDown(cards[i].back) && countUp(faces_[i]) == 1) open.push_back(faces_[i]);
    }
    if (open.size() > 1) return nullptr;

    std::vector<std::size_t> down;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (isFaceDown(cards[i].back)) down.push_back(i);
    }
    if (down.empty()) return nullptr;
    const auto partnerOf = [&](const std::string& face, std::size_t other) {
        return std::ranges::find_if(down,
                                    [&](std::size_t i) { return i != other && seen(i, face); });
    };
    if (!open.empty()) {
        if (const auto partner = partnerOf(open.front(), cards.size()); partner != down.end()) {
            return &cards[*partner];
        }
    } else {
        // A pair that has been seen is turned up, one card after the other.
        for (const std::size_t i : down) {
            if (!faces_[i].empty() && partnerOf(faces_[i], i) != down.end()) return &cards[i];
        }
    }
    const auto unseen =
        std::ranges::find_if(down, [&](std::size_t i) { return faces_[i].empty(); });
    return &cards[unseen != down.end() ? *unseen : down.front()];
}

}  // namespace monkey
