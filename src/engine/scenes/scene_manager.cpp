/*
 * Changes scenes in stages: goTo stores a request and sets a timer, change replaces the old scene
 * with the new one, and arrive enters it, at once or after the slide. The changing flag stays set
 * until arrive finds no further request, so changes never overlap.
 */
#include "engine/scenes/scene_manager.hpp"

#include "engine/device/log.hpp"
#include "engine/input/touch_router.hpp"

namespace engine {

SceneManager::SceneManager(Handle<Group> layer, Size size, Scheduler& scheduler,
                           TouchRouter& touches, Log& log)
    : layer_(std::move(layer)), size_(size), touches_(touches), log_(log), timeline_(scheduler) {}

void SceneManager::add(std::string name, Maker maker) {
    makers_[std::move(name)] = std::move(maker);
}

void SceneManager::goTo(std::string name, SceneOptions options) {
    if (!makers_.contains(name)) return log_.error("Unknown scene: " + name);
    touches_.forget();
    next_ = Request{std::move(name), std::move(options)};
    // During a change only the request is replaced, so the latest one wins and no second timer
    // starts.
    if (!std::exchange(isChanging_, true)) timeline_.after({}, [this] { change(); });
}

void SceneManager::discard() {
    timeline_.cancel();
    current_.reset();
}

void SceneManager::change() {
    leaveCurrent();
    const auto [name, options] = *std::exchange(next_, std::nullopt);

    view_ = layer_->add();
    view_->name = currentName_ = name;
    view_->clip = Box{0, 0, size_.width, size_.height};

    // Built in place, so that the scene can measure its objects on the screen.
    current_ = makers_.at(name)(view_, options.params);

    if (options.effect == SceneOptions::Effect::none) return arrive();
    // With a width of 320, slideLeft gives -320: the new view starts at 320 and the old one ends
    // at -320.
    const double travel =
        options.effect == SceneOptions::Effect::slideLeft ? -size_.width : size_.width;
    view_->x = -travel;
    timeline_.to(leavingView_, {.x = travel, .time = options.time});
    timeline_.to(view_, {.x = 0, .time = options.time}, [this] { arrive(); });
}

void SceneManager::leaveCurrent() {
    if (!current_) return;
    current_->exit();
    current_.reset();
    leavingView_ = view_;
    leavingView_->listeners().clear();
    leavingView_->forEachDescendant([](const auto& object) { object->listeners().clear(); });
}

void SceneManager::arrive() {
    leavingView_.remove();
    current_->enter();
    // The flag is still set during enter, so a goTo made there only leaves a request, which is
    // taken up here.
    isChanging_ = next_.has_value();
    if (isChanging_) change();
}

}  // namespace engine
