#include "game/utility/app.hpp"

#include "game/data/palette.hpp"
#include "game/data/sounds.hpp"
#include "game/utility/option_button_forge.hpp"

namespace game {
namespace {

constexpr Duration kSlideTime = 500ms;

// In reference pixels: the picture, and the card drawn on it from its ribbon to its button.
constexpr Size kGrownCardPicture{700, 800};
constexpr Size kGrownCardFace{600, 668};
constexpr Vec2 kGrownCardFaceOffset{0, -10};

Theme houseTheme() {
    return {.ink = palette::kInk,
            .paper = palette::kPaper,
            .frame = palette::kDeepPurple,
            .acceptButton = palette::kGreen,
            .otherButton = palette::kOrange,
            .titleFont = "Mecha",
            .bodyFont = "Arial",
            .closeButton = "assets/images/ui/button_close.png"};
}

}  // namespace

App::App(Device& device, Size contentArea, Settings settings)
    : device(device),
      settings(std::move(settings)),
      screen(contentArea),
      stage(device, contentArea, houseTheme()),
      eventManager(stage),
      fileParsing(device.files, device.log, device.clock),
      factory(stage, fileParsing),
      assetManager(fileParsing, factory, stage),
      optionButtonForge(std::make_unique<OptionButtonForge>(*this)) {}

App::~App() = default;

void App::changeScene(std::string_view name, SceneOptions options) {
    stage.scenes.goTo("scenes." + std::string(name), std::move(options));
    _currentScene = name;
}

void App::showPlantGrownPopup() {
    if (std::exchange(hasShownPlantGrown_, true)) return;
    stage.events.send(sounds::alert_sound);
    // The card holds the whole screen until it is tapped away, so that neither that tap nor any
    // before it reaches the room, the pet or a crop beneath it.
    plantGrownCard_ = stage.root().add();
    const auto net = plantGrownCard_->add<Rect>(Size{screen.W, screen.H});
    net->moveTo(screen.centre());
    net->alpha = kUnseenAlpha;
    net->swallowInput();
    const auto card = plantGrownCard_->add();
    card->name = "plant_grown";
    card->moveTo(screen.centre());
    factory.newImage(*card, "assets/images/garden/button_successgrown.png", kGrownCardPicture)
        ->takesInput = false;
    // Only the card as drawn takes the tap that puts it away: the picture's clear margins beside
    // it belong to the net.
    const auto face =
        card->add<Rect>(Size{kGrownCardFace.width * screen.sx, kGrownCardFace.height * screen.sy});
    face->moveTo(screen.fromCanvas(kGrownCardFaceOffset));
    face->alpha = kUnseenAlpha;
    card->onTap([this] {
        plantGrownCard_.remove();
        return true;
    });
}

void App::putAwayPlantGrownPopup() {
    plantGrownCard_.remove();
}

SceneOptions slideLeft(SceneParams params) {
    return {SceneOptions::Effect::slideLeft, kSlideTime, std::move(params)};
}

SceneOptions slideRight(SceneParams params) {
    return {SceneOptions::Effect::slideRight, kSlideTime, std::move(params)};
}

}  // namespace game
