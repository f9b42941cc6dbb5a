// Listeners that go straight onto a dispatcher, past the registry and its tags, and come off again
// together.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/events/dispatcher.hpp"
#include "game/data/vocabulary.hpp"

namespace game {

class ListenerList {
public:
    explicit ListenerList(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() { detach(); }

    /// `function` takes the payload or nothing. It is not heard before the next `attach`.
    template <class Payload, class Function>
    void add(Event<Payload> event, Function function) {
        entries_.push_back({event.name, makeListener<Payload>(std::move(function))});
    }

    void attach();
    void detach();

private:
    struct Entry {
        std::string_view event;
        ListenerRef listener;
        /// Only while it is attached.
        std::optional<ListenerId> id;
    };

    Dispatcher& dispatcher_;
    std::vector<Entry> entries_;
};

}  // namespace game
