// The base of everything that listens, animates or asks. What a module starts carries its tag and
// ends with it, so its callbacks may use it freely.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/events.hpp"
#include "game/data/sounds.hpp"
#include "game/utility/app.hpp"

namespace game {

class Module {
public:
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

protected:
    Module(App& app, std::string_view tag);
    ~Module();

    /// Ends the listeners of this module's tag, its timeline's work and its alerts' callbacks. The
    /// module may start anew afterwards.
    void endWork();

    /// `handler` takes the payload or nothing. It is a function, or a member of the module.
    template <class Payload, class Handler>
    void listen(Event<Payload> event, Handler handler) {
        listen({}, event, std::move(handler));
    }

    /// Listens to one object's own events.
    template <class Payload, class Handler>
    void listen(Handle<Object> target, Event<Payload> event, Handler handler) {
        send(events::addEvent, {{std::string(event.name), makeListener<Payload>(bind(handler)),
                                 std::move(target), tag_}});
    }

    template <class Payload>
    void send(Event<Payload> event, const std::type_identity_t<Payload>& payload = {}) const {
        app_.stage.events.send(event, payload);
    }

    void showAlert(Alert alert);

    App& app() const { return app_; }
    Stage& stage() const { return app_.stage; }
    const Screen& screen() const { return app_.screen; }
    FileParsing& saves() const { return app_.fileParsing; }
    Factory& factory() const { return app_.factory; }
    AssetManager& assets() const { return app_.assetManager; }
    Random& random() const { return app_.device.random; }
    Log& log() const { return app_.device.log; }
    ClockSeconds now() const { return app_.device.clock.now(); }
    Timeline& timeline() { return timeline_; }

private:
    template <class Function>
    Function bind(Function function) {
        return function;
    }

    template <class Derived, class Result, class... Payload>
    auto bind(Result (Derived::*member)(Payload...)) {
        return [self = static_cast<Derived*>(this), member](Payload... payload) {
            return (self->*member)(payload...);
        };
    }

    App& app_;
    std::string tag_;
    Timeline timeline_;
    /// Alert callbacks watch this, and stay silent once it has been replaced.
    std::shared_ptr<bool> life_ = std::make_shared<bool>();
};

}  // namespace game
