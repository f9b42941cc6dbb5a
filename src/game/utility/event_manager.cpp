/*
 * Attaches and detaches listeners in answer to three events on the stage, so initialize has to run
 * before those are sent. Each entry pairs the request with the id its dispatcher gave, which is
 * needed to detach it later.
 */
#include "game/utility/event_manager.hpp"

#include <algorithm>

#include "engine/core/lookup.hpp"
#include "game/data/events.hpp"

namespace game {

void EventManager::initialize() {
    stage_.events.listen(events::addEvent, [this](const AddListener& event) { add(event.data); });
    stage_.events.listen(events::removeEvent, [this](const ByName& event) {
        removeWhere(&ListenerRecord::name, event.eventName);
    });
    stage_.events.listen(events::removeAllEvents, [this](const ByTag& event) {
        removeWhere(&ListenerRecord::tag, event.eventTag);
    });
}

void EventManager::add(const ListenerRecord& record) {
    // A stale target would test as empty in dispatcherOf, and the listener would land on the stage
    // instead.
    if (record.target.isStale()) return;
    // A request equal to one already held is logged and dropped, so its listener is not attached
    // twice.
    if (engine::findBy(entries_, record, &Entry::record) != entries_.end()) {
        stage_.device.log.trace("LISTENER ALREADY IN TABLE");
        stage_.device.log.trace("name: " + record.name + ", tag: " + record.tag);
        stage_.device.log.trace("END ALREADY IN TABLE");
        return;
    }
    entries_.push_back({record, dispatcherOf(record).add(record.name, record.func)});
}

void EventManager::removeWhere(std::string ListenerRecord::*field, const std::string& value) {
    std::erase_if(entries_, [&](const Entry& entry) {
        // Entries whose target is gone are swept out whatever the value, before dispatcherOf could
        // take them for the stage's own.
        if (entry.record.target.isStale()) return true;
        if (entry.record.*field != value) return false;
        dispatcherOf(entry.record).remove(entry.record.name, entry.id);
        return true;
    });
}

Dispatcher& EventManager::dispatcherOf(const ListenerRecord& record) {
    return record.target ? record.target->listeners() : stage_.events;
}

}  // namespace game
