/*
 * Runs a menu panel that slides up over the stage, with the options and help pages laid on top of
 * it. open claims the shared panel lock and turns off touches on the pet; hide gives both back,
 * but only once the panel has slid away.
 */
#include "game/gameplay/bedroom_menu.hpp"

#include "game/gameplay/lessons.hpp"
#include "game/utility/widgets/buttons.hpp"

namespace game {
namespace {

constexpr Event<ButtonPress> help_previous_hit{"help_previous_hit"};
constexpr Event<ButtonPress> help_next_hit{"help_next_hit"};

// Closed, the panel's y lies past the bottom edge: with H at 480 it moves between 528 and 25.2.
SlidingPanel::Track menuTrack(const Screen& screen) {
    return {.closedY = 1.1 * screen.H, .openY = 0.0525 * screen.H, .time = 300ms};
}

}  // namespace

BedroomMenu::BedroomMenu(App& app)
    : Module(app, "main_menu"),
      panel_(stage().root().add<SlidingPanel>(stage(), menuTrack(screen()))) {
    panel_->name = "bedroom_menu";
    panel_->swallowInput();
    const Layout layout = assets().getAssets("gameplay/bedroom_menu", *panel_);
    layout["button_share"]->isVisible = !app.settings.DEMO_BUTTON_LINK.empty();

    onButton(events::close_menu, [this] { hide(); });
    onButton(events::options_hit, [this] { showOptions(); });
    onButton(events::close_options_hit, [this] { options_.remove(); });
    onButton(events::tutorial_hit, [this] { showHelp(); });
    onButton(help_previous_hit, [this] { turnHelpPage(-1); });
    onButton(help_next_hit, [this] { turnHelpPage(1); });
    onButton(events::close_tutorial_hit, [this] { help_.remove(); });
    onButton(events::facebook_share_hit,
             [&app] { app.device.native.openUrl(app.settings.DEMO_BUTTON_LINK); });
}

void BedroomMenu::open() {
    if (app().panelLock.isHeld()) return;
    claim_ = app().panelLock.claim();
    send(sounds::menu_slide_sound);
    send(events::disable_pet_touch);
    panel_->toFront();
    panel_->open();
}

void BedroomMenu::hide() {
    // A second press during the slide is ignored, so the sound and the closing do not start twice.
    if (panel_->isMoving()) return;
    send(sounds::menu_slide_sound);
    panel_->close([this] {
        claim_.reset();
        send(events::enable_pet_touch);
    });
}

void BedroomMenu::showOptions() {
    const Layout page = showOverlay(options_, "gameplay/options");
    // Read anew each time, as the page and its check buttons are built afresh on every opening.
    const OptionsData options = saves().getOptionData();
    page.get<CheckButton>("button_music")->setChecked(options.music);
    page.get<CheckButton>("button_sound")->setChecked(options.sound);
    page.get<CheckButton>("button_alerts")->setChecked(options.alerts);
}

void BedroomMenu::showHelp() {
    helpLayout_ = showOverlay(help_, "gameplay/tutorial");
    helpPage_ = 1;
    showLesson(helpLayout_, helpPage_);
}

void BedroomMenu::turnHelpPage(int step) {
    if (!help_) return;
    // Pages run from 1 to kLessonCount and wrap round. With n pages, going back from page 1 gives
    // (1 - 1 - 1 + n) % n + 1 = n; without adding n the remainder would be -1 and the page 0.
    helpPage_ = (helpPage_ - 1 + step + kLessonCount) % kLessonCount + 1;
    showLesson(helpLayout_, helpPage_);
}

Layout BedroomMenu::showOverlay(Owned<Group>& overlay, const std::string& layout) {
    overlay = panel_->add();
    overlay->swallowInput();
    return assets().getAssets(layout, *overlay);
}

}  // namespace game
