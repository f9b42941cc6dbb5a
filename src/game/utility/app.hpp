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

    /// Dims the whole screen while the bedroom's light is off.
    Handle<Rect> blackScreen;

    /// The name last given to `changeScene`, such as "scene_bedroom".
    const std::string& currentSceneName() const { return _currentScene; }
    /// Said by an advert module once its network has started.
    void noteAdsStarted() { ADS_INITIALIZED = true; }
    bool adsStarted() const { return ADS_INITIALIZED; }

private:
    std::string _currentScene;
    bool ADS_INITIALIZED = false;
    bool hasShownPlantGrown_ = false;
    Owned<Group> plantGrownCard_;
};

/// The half-second slides with which one screen pushes another out.
SceneOptions slideLeft(SceneParams params = {});
SceneOptions slideRight(SceneParams params = {});

}  // namespace game
