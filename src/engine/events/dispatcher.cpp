/*
 * Keeps listeners in one list per event name and runs them in order. The entries are shared, so a
 * send can walk a copy of its list while `remove` and `clear` empty the entries themselves, which
 * tells the send to skip them.
 */
#include "engine/events/dispatcher.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/lookup.hpp"

namespace engine {

ListenerId Dispatcher::add(std::string_view name, ListenerRef listener) {
    const ListenerId id{++lastId_};
    entries_[std::string(name)].push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
    return id;
}

void Dispatcher::remove(std::string_view name, ListenerId id) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return;
    auto& list = found->second;
    const auto entry = findBy(list, id, &Entry::id);
    if (entry == list.end()) return;
    (*entry)->listener.reset();
    list.erase(entry);
    // `hears` looks only for the name, so an empty list must not stay behind.
    if (list.empty()) entries_.erase(found);
}

void Dispatcher::clear() {
    for (const auto& [name, list] : std::exchange(entries_, {})) {
        for (const auto& entry : list) entry->listener.reset();
    }
}

std::size_t Dispatcher::listenerCount() const {
    std::size_t count = 0;
    for (const auto& [name, list] : entries_) count += list.size();
    return count;
}

bool Dispatcher::dispatch(std::string_view name, const std::type_info& type, const void* payload) {
    if (observer) observer(name);
    const auto found = entries_.find(name);
    if (found == entries_.end()) return false;

    bool consumed = false;
    // Only the pointers are copied; the loop stays valid when a listener adds to the list or
    // erases from it.
    for (const auto& entry : std::vector(found->second)) {
        // The copy keeps the function alive if it removes itself.
        const ListenerRef listener = entry->listener;
        // Names built from data may meet an unrelated event of the same name.
        if (!listener || (listener->payloadType && *listener->payloadType != type)) continue;
        // Later listeners still run after one has consumed the event, as `|=` does not stop early.
        consumed |= listener->call(payload);
    }
    return consumed;
}

}  // namespace engine
