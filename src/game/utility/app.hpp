// The services and the few facts that every module shares. The Game owns the one instance.
#pragma once

#include <memory>
#include <string>

#include "engine/stage.hpp"
#include "game/data/settings.hpp"
#include "game/utility/asset_manager.hpp"
#include "game/utility/event_manager.hpp"
#include "game/utility/factory.hpp"
#include "game/utility/file_parsing.hpp"
#include "game/utility/panel_lock.hpp"
#include "game/utility/screen.hpp"

namespace game {

class OptionButtonForge;

class App {
public:
    App(Device& device, Size contentArea, Settings settings);
    ~App();

    /// `name` is a scene's own name, such as "scene_bedroom".
    void changeScene(std::string_view name, SceneOptions options = {});
    /// Shows the picture at most once in a run.
    void showPlantGrownPopup();
    /// A harvest takes the picture away, if it still shows.
    void putAwayPlantGrownPopup();

    Device& device;
    const Settings settings;
    const Screen screen;
    Stage stage;
    EventManager eventManager;
    FileParsing fileParsing;
    Factory factory;
    AssetManager assetManager;
    PanelLock panelLock;
    const std::unique_ptr<OptionButtonForge> optionButtonForge;

    /// The name last given to `changeScene`.
    std::string _currentScene;
    /// Dims the whole screen while the bedroom's light is off.
    Handle<Rect> blackScreen;
    bool ADS_INITIALIZED = false;
    /// The advert scene does not wait for its advert.
    bool _testMode = true;

private:
    bool hasShownPlantGrown_ = false;
    Owned<Group> plantGrownCard_;
};

/// The half-second slides with which one screen pushes another out.
SceneOptions slideLeft(SceneParams params = {});
SceneOptions slideRight(SceneParams params = {});

}  // namespace game
