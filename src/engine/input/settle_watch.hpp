// Where the buttons that wait to settle have stood, and since when: one record for the whole
// stage, so that every router that takes touches to a button judges it by the same sightings. It
// keeps its own time, which also passes while a cover holds the game's time still.
#pragma once

#include "engine/core/time.hpp"
#include "engine/display/group.hpp"

namespace engine {

class SettleWatch {
public:
    /// How long a button that waits to settle must have stood still before it takes a tap.
    static constexpr Duration kSettleTime = 300ms;

    explicit SettleWatch(Group& root) : root_(root) {}

    /// Lets the time pass, then notes where the buttons stand.
    void advance(Duration time);
    /// Notes where the buttons stand: also before a tap, so that it judges what the tap finds.
    void watch();
    bool isSettled(const Object& object) const;

private:
    void watch(Object& object, const Transform& toContent);

    Group& root_;
    Duration now_{};
    unsigned long watches_ = 0;
};

}  // namespace engine
