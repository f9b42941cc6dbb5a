/*
 * Binds listeners, timeline work and alert callbacks to the module's life, which `endWork` can
 * also end early.
 */
#include "game/utility/module.hpp"

namespace game {

Module::Module(App& app, std::string_view tag)
    : app_(app), tag_(tag), timeline_(app.stage.scheduler) {}

Module::~Module() {
    endWork();
}

void Module::endWork() {
    send(events::removeAllEvents, {tag_});
    timeline_.cancel();
    life_ = std::make_shared<bool>();
}

void Module::showAlert(Alert alert) {
    // Looked up on acceptance, so an alert may outlast the module.
    alert.onAccept = [life = std::weak_ptr(life_), onAccept = std::move(alert.onAccept)] {
        if (onAccept && !life.expired()) onAccept();
    };
    stage().alerts.show(std::move(alert));
}

}  // namespace game
