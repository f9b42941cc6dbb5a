// Random numbers that are the same on every machine for the same seed.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

class Random {
public:
    virtual ~Random() = default;

    /// A whole number from `low` to `high`, both included.
    virtual int between(int low, int high) = 0;

    /// A whole number between two lengths, which may come in either order.
    int within(double one, double other);

    template <class List>
    auto& pick(List& list) {
        return list[between(1, static_cast<int>(std::size(list))) - 1];
    }

    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)); i >= 2; --i) {
            std::swap(list[i - 1], list[between(1, i) - 1]);
        }
    }
};

class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    int between(int low, int high) override;

private:
    std::uint64_t state_;
};

}  // namespace engine
