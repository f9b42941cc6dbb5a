/*
 * Sets up one play of a minigame and carries it through to its report. `initialize` makes the root
 * group, reads the stored best and wires retry and exit, and only then runs the game's own
 * `build`. Layouts load into layers, so `makeLayers` must have made a layer before anything is
 * loaded into it. `finish` shows the end layer and sends the results, while retry and exit both
 * leave through a change of scene.
 */
#include "game/minigames/minigame_module.hpp"

#include <utility>

namespace game {

MinigameModule::MinigameModule(App& app, MinigameInfo info)
    : Module(app, info.tag), info_(std::move(info)) {}

void MinigameModule::initialize(Group& group) {
    root_ = group.add();
    root_->name = info_.title;
    storedBest_ = saves().getHighScores()[std::string(info_.title)];
    listen(events::retry_hit, &MinigameModule::retry);
    listen(events::exit_hit, &MinigameModule::exitToRoom);
    build();
}

void MinigameModule::makeLayers(std::initializer_list<Layer> layers) {
    for (const Layer which : layers) layers_[which] = root_->add();
}

Layout MinigameModule::loadLayout(std::string_view name, Layer into) {
    layer(into)->name = name;
    return assets().getAssets(std::string(info_.folder).append(name), *layer(into));
}

void MinigameModule::loadPauseScreen() {
    pauseScreen_ = loadLayout("pause", Layer::pause);
    showPauseScreen(false);
}

Layout MinigameModule::loadEndScreen() {
    layer(Layer::end)->isVisible = false;
    return loadLayout("end_game", Layer::end);
}

bool MinigameModule::fadeInstructions(Callback onFaded) {
    // The exchange sets the flag and hands back its old value, so a second press finds true and
    // neither starts another fade nor runs its `onFaded`.
    if (std::exchange(isPlayPressed_, true)) return false;
    timeline().to(layer(Layer::instructions), {.alpha = 0, .time = kPlayFade}, std::move(onFaded));
    return true;
}

void MinigameModule::showPauseScreen(bool isShown) {
    for (const auto& object : pauseScreen_.objects) {
        object->isVisible = isShown || object->name == "button_pause";
    }
}

void MinigameModule::finish(int score, int coins) {
    layer(Layer::end)->isVisible = true;
    send(events::submit_score, {score});
    send(events::addToCoinCount, {coins});
}

void MinigameModule::retry() {
    send(info_.retrySound);
    app().changeScene("scene_clean", {.params = {{"game", std::string(info_.title)}}});
}

void MinigameModule::exitToRoom() {
    send(info_.exitSound);
    app().changeScene(info_.exitScene, info_.exitOptions);
}

}  // namespace game
