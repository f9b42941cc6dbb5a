#include "game/main/game.hpp"

#include "game/adWaterfall/waterfall.hpp"
#include "game/gameplay/boutique.hpp"
#include "game/gameplay/gifts.hpp"
#include "game/gameplay/hud.hpp"
#include "game/gameplay/pet.hpp"
#include "game/main/config.hpp"
#include "game/scenes/scene_bedroom.hpp"
#include "game/scenes/scene_list.hpp"
#include "game/sound/sound_manager.hpp"
#include "game/utility/module.hpp"
#include "game/utility/notifications_manager.hpp"
#include "game/utility/option_button_forge.hpp"

namespace game {
namespace {

// The first advert comes with the third scene, and then one with every eighth.
constexpr int kSceneChangesAtStart = 5;
constexpr int kSceneChangesPerAdvert = 8;

}  // namespace

/// Owns the modules that outlive every scene, and answers the application's own events.
class Game::Main : public Module {
public:
    explicit Main(App& app) : Module(app, "main") {}
    ~Main() { stage().scenes.discard(); }

    /// Each step relies on the listeners of the steps before it.
    void start() {
        saves().initUserData();
        waterfall_.initialize();
        app().eventManager.initialize();
        listen(events::enterFrame, &Main::countSceneChanges);
        listen(events::notification, &Main::applyReminder);
        listen(events::system, &Main::handleSystemEvent);
        gifts_.initialize();
        soundManager_.initialize();
        SceneBedroom::addMainListeners(app());
        app().optionButtonForge->addMainListeners();
        Boutique::addMainListeners(app());
        makeBlackScreen();
        hud_.initialize();
        pet_.initialize();
        pet_.doNormalBreathing();
        gifts_.bringBackPresents();
        reminders_.initialize();
        wakeAfterTheCheck();
        rescheduleReminders();

        addScenes(app(), minigameMemory_);
        app().changeScene("scene_bedroom");
        stage().advance({});
    }

private:
    /// Made before the HUD and the pet, which lie above it until the lamp raises it.
    void makeBlackScreen() {
        const auto dim = stage().root().add<Rect>(kReferenceCanvas, RectLook{kBlack});
        dim->name = "blackScreen";
        dim->moveTo(screen().centre());
        dim->alpha = 0.5;
        dim->isVisible = false;
        app().blackScreen = dim;
    }

    // Every start is lit. The time-away check above still saw how the pet was left; from now on the
    // saved light agrees with the room, as after the lamp.
    void wakeAfterTheCheck() {
        if (!saves().getPetData().wasSleeping) return;
        saves().changePetData([](PetData& pet) { pet.wasSleeping = false; });
    }

    void countSceneChanges() {
        if (stage().scenes.currentName() == currentScene_) return;
        currentScene_ = stage().scenes.currentName();
        if (++sceneChanges_ < kSceneChangesPerAdvert) return;
        sceneChanges_ = 0;
        ShowAds();
    }

    void ShowAds() { send(events::showInterstitial); }

    void rescheduleReminders() {
        send(events::clearAllNotifications);
        send(events::addNotifications);
    }

    void handleSystemEvent(const SystemEvent& event) {
        rescheduleReminders();
        if (event.type == SystemEvent::Type::applicationSuspend) return saves().keepGoodCopies();
        send(events::check_cache_time);
        stage().alerts.setActivityIndicator(false);
        send(events::startChartboostSession);
        // Only after the check, so that a pet that slept through the time away wakes rested.
        if (app().blackScreen->isVisible) send(events::lamp_hit);
    }

    void applyReminder(const Notification& reminder) {
        const std::string& name = reminder.custom.name;
        if (name == "pet_lonely") {
            send(events::setHealth, {-kFullNeed});
            send(events::setEnergy, {saves().getPetData().wasSleeping ? kFullNeed : -kFullNeed});
        }
        if (name == "pet_hungry") send(events::setFood, {-kFullNeed});
        if (name == "pet_dirty") send(events::pet_is_dirty);
        if (name == "pet_sick") send(events::pet_is_sick);
    }

    adWaterfall::Waterfall waterfall_{app()};
    Gifts gifts_{app()};
    SoundManager soundManager_{app()};
    HUD hud_{app()};
    Pet pet_{app()};
    NotificationsManager reminders_{app()};

    MinigameMemory minigameMemory_;
    std::string currentScene_;
    int sceneChanges_ = kSceneChangesAtStart;
};

Game::Game(Device& device, Settings settings)
    : app_(std::make_unique<App>(device, configFor(device.info).contentArea, std::move(settings))),
      main_(std::make_unique<Main>(*app_)) {
    main_->start();
}

Game::~Game() = default;

Stage& Game::stage() {
    return app_->stage;
}

}  // namespace game
