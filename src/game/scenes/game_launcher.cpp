/*
 * Asks for the pet's energy by an event whose callback stores the answer, which `launch` then
 * checks before it changes scene.
 */
#include "game/scenes/game_launcher.hpp"

namespace game {
namespace {

constexpr int kTooTired = 15;

}  // namespace

void GameLauncher::readEnergy() {
    send(events::get_pet_energy, {[this](int energy) { energy_ = energy; }});
}

void GameLauncher::launch(std::string_view title) {
    // 15 is still too tired and 16 may play. Until an answer comes, the energy is 0 and launching
    // is refused.
    if (energy_ <= kTooTired) {
        showAlert({.title = "Sleepy Pet!",
                   .message = "Your pet is tired, let them sleep and regain energy, or buy "
                              "something to help them feel energized!",
                   .buttons = {"Okay"}});
        return;
    }
    send(sounds::button_sound);
    app().changeScene("scene_gameplay", slideRight({{"game", std::string(title)}}));
}

}  // namespace game
