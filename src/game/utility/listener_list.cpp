/*
 * Moves the entries onto the dispatcher and off again; a set `id` means attached, so repeating
 * either call changes nothing.
 */
#include "game/utility/listener_list.hpp"

namespace game {

void ListenerList::attach() {
    for (Entry& entry : entries_) {
        if (!entry.id) entry.id = dispatcher_.add(entry.event, entry.listener);
    }
}

void ListenerList::detach() {
    for (Entry& entry : entries_) {
        if (entry.id) dispatcher_.remove(entry.event, *entry.id);
        entry.id.reset();
    }
}

}  // namespace game
