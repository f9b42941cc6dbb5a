// Named events with typed payloads. Sending runs every listener before it returns.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

struct NoPayload {};

/// An event's name, tied to the type that travels with it. It does not own the name's letters.
template <class Payload = NoPayload>
struct Event {
    std::string_view name;
};

/// A function that listens, with its payload's type erased. Its address is its identity.
struct Listener {
    /// Null when the function takes no payload, and so hears any.
    const std::type_info* payloadType;
    std::function<bool(const void*)> call;
};

using ListenerRef = std::shared_ptr<const Listener>;

/// `function` takes the payload or nothing. If it returns true, it has consumed a touch or tap.
template <class Payload, class Function>
ListenerRef makeListener(Function function) {
    constexpr bool takesPayload = std::is_invocable_v<Function&, const Payload&>;
    auto call = [function = std::move(function)]([[maybe_unused]] const void* payload) mutable {
        const auto run = [&] {
            if constexpr (takesPayload) {
                return function(*static_cast<const Payload*>(payload));
            } else {
                return function();
            }
        };
        if constexpr (std::is_void_v<decltype(run())>) {
            run();
            return false;
        } else {
            return run();
        }
    };
    return std::make_shared<Listener>(
        Listener{takesPayload ? &typeid(Payload) : nullptr, std::move(call)});
}

enum class ListenerId : unsigned long {};

/// Listeners run in the order in which they were added. During a send, one that is removed is not
/// called any more, and one that is added waits for the next send.
class Dispatcher {
public:
    ListenerId add(std::string_view name, ListenerRef listener);

    template <class Payload, class Function>
    ListenerId listen(Event<Payload> event, Function function) {
        return add(event.name, makeListener<Payload>(std::move(function)));
    }

    void remove(std::string_view name, ListenerId id);
    void clear();

    /// True when a listener consumed the event.
    template <class Payload>
    bool send(Event<Payload> event, const std::type_identity_t<Payload>& payload = {}) {
        return dispatch(event.name, typeid(Payload), &payload);
    }

    bool hears(std::string_view name) const { return entries_.contains(name); }
    std::size_t listenerCount() const;

    /// Is told the name of every event before its listeners run; for tests and tools.
    std::function<void(std::string_view)> observer;

private:
    struct Entry {
        ListenerId id;
        ListenerRef listener;
    };

    bool dispatch(std::string_view name, const std::type_info& type, const void* payload);

    std::map<std::string, std::vector<std::shared_ptr<Entry>>, std::less<>> entries_;
    unsigned long lastId_ = 0;
};

}  // namespace engine
