// The listener registry: attaches listeners on request, and detaches them by their owner's tag.
#pragma once

#include <functional>
#include <vector>

#include "game/data/payloads.hpp"

namespace game {

class EventManager {
public:
    explicit EventManager(Stage& stage) : stage_(stage) {}

    void initialize();
    std::size_t recordCount() const { return entries_.size(); }

private:
    struct Entry {
        ListenerRecord record;
        ListenerId id;
    };

    void add(const ListenerRecord& record);
    void removeWhere(std::string ListenerRecord::*field, const std::string& value);
    Dispatcher& dispatcherOf(const ListenerRecord& record);

    Stage& stage_;
    std::vector<Entry> entries_;
};

}  // namespace game
