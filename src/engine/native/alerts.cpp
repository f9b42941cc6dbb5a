/*
 * Shows the alert at the front of the queue as a card over a dimmed backdrop, and keeps it in the
 * queue until it is answered. Taps and keys both end in answer(), which takes the alert off, shows
 * the next one and only then runs the accepting callback. The timeline drives the pop, the spinner
 * and the short-lived nets left where buttons were tapped.
 */
#include "engine/native/alerts.hpp"

#include "engine/stage.hpp"

namespace engine {
namespace {

// In content units.
constexpr double kCardWidth = 264;
constexpr double kTitleHeight = 42;
constexpr double kMargin = 9;
constexpr double kPadding = 14;
constexpr double kLine = 2.2;
constexpr Size kButton{106, 36};

constexpr double kBackdropAlpha = 0.45;

Handle<Rect> addPlate(Group& parent, const Theme& theme, Size size, Color fill, double radius) {
    return parent.add<Rect>(size, RectLook{fill, radius, kLine, theme.ink});
}

/// The small shine at the upper left of a plate of that size.
void addHighlight(Group& parent, Size plate) {
    const auto shine = parent.add<Rect>(Size{16, 3.4}, RectLook{kWhite, 1.7});
    // Coordinates count from the plate's middle, so this is 19 in from its left edge and 7 down
    // from its top.
    shine->moveTo({19 - plate.width / 2, 7 - plate.height / 2});
    shine->alpha = 0.5;
}

TextStyle headline(const Theme& theme, double size) {
    return {.font = theme.titleFont,
            .size = size,
            .color = kWhite,
            .outlineWidth = size / 10,
            .outline = theme.ink};
}

/// The narrowest wrap that takes no more lines than `style`'s, so that the lines come out even and
/// no word is left alone on the last one.
TextStyle evenLines(Fonts& fonts, const std::string& text, TextStyle style) {
    const double height = Text(fonts, text, style).height;
    // Halves the range between a width known to fit and one taken as too narrow. From 218 it tries
    // 163.5 first, then 190.75 if that adds a line; eight steps narrow the range to under half a
    // unit. The result is a width that was measured to fit, or the original one.
    double fits = style.wrapWidth, tooNarrow = style.wrapWidth / 2;
    for (int step = 0; step < 8; ++step) {
        TextStyle narrower = style;
        narrower.wrapWidth = (fits + tooNarrow) / 2;
        (Text(fonts, text, narrower).height > height ? tooNarrow : fits) = narrower.wrapWidth;
    }
    style.wrapWidth = fits;
    return style;
}

}  // namespace

Alerts::Alerts(Stage& stage, Handle<Group> layer)
    : stage_(stage), layer_(std::move(layer)), timeline_(stage.scheduler) {}

void Alerts::show(Alert alert) {
    queue_.push_back(std::move(alert));
    // With others ahead of it, the alert only waits; answer() presents it when its turn comes.
    if (queue_.size() == 1) present();
}

// Needs an alert in the queue, which current() tells.
void Alerts::press(Key key) {
    const Alert& alert = queue_.front();
    if (key == Key::enter) return answer(alert.accept);
    // The remainder wraps to the other of two buttons. With a single button it gives 0 again, so
    // Escape presses that one.
    if (key == Key::escape) answer((alert.accept + 1) % alert.buttons.size());
}

void Alerts::setActivityIndicator(bool isShown) {
    indicator_ = isShown ? newBackdrop() : Handle<Group>();
    if (!isShown) return;
    const Theme& theme = stage_.theme;
    const auto spinner = addPlate(*indicator_, theme, {36, 36}, theme.paper, 10);
    // A square turned by 90 degrees looks as it did at 0, so the jump back is not seen. The
    // sequence repeats until the spinner is removed, which ends its run.
    timeline_.play(Sequence()
                       .tween(spinner, {.rotation = 90, .time = 400ms})
                       .then([spinner] { spinner->rotation = 0; })
                       .repeat());
}

Handle<Group> Alerts::newBackdrop() {
    const auto backdrop = layer_->add();
    backdrop->moveTo({stage_.size().width / 2, stage_.size().height / 2});
    backdrop->add<Rect>(stage_.size(), RectLook{stage_.theme.ink})->alpha = kBackdropAlpha;
    backdrop->swallowInput();
    return backdrop;
}

void Alerts::present() {
    const Alert& alert = queue_.front();
    const Theme& theme = stage_.theme;
    view_ = newBackdrop();
    const auto card = view_->add();

    const double sheetWidth = kCardWidth - 2 * kMargin;
    const auto message = stage_.newText(*card, alert.message,
                                        evenLines(stage_.device.fonts, alert.message,
                                                  {.font = theme.bodyFont,
                                                   .size = 15,
                                                   .color = theme.ink,
                                                   .wrapWidth = sheetWidth - 2 * kPadding}));
    // Three paddings: above the message, between it and the buttons, and below them. A message 36
    // high gives a sheet of 114 and a card of 165, with the sheet's top at -40.5 from the middle.
    const double sheetHeight = message->height + kButton.height + 3 * kPadding;
    const double height = kTitleHeight + sheetHeight + kMargin;
    const double sheetTop = kTitleHeight - height / 2;

    addPlate(*card, theme, {kCardWidth, height}, theme.ink, 18)->y = 4;
    addPlate(*card, theme, {kCardWidth, height}, theme.frame, 18);
    addHighlight(*card, {kCardWidth, height});
    addPlate(*card, theme, {sheetWidth, sheetHeight}, theme.paper, 12)->y =
        sheetTop + sheetHeight / 2;
    stage_.newText(*card, alert.title, headline(theme, 22))->y = sheetTop - kTitleHeight / 2;
    message->y = sheetTop + kPadding + message->height / 2;
    // The message had to be made first, because its height sizes the plates, so they now lie over
    // it.
    message->toFront();
    addButtons(*card, sheetTop + sheetHeight - kPadding - kButton.height / 2);

    card->setScale({0.8, 0.8});
    // Only the card is deaf during the pop; the backdrop still takes touches meanwhile. If the
    // card is removed before it has popped up, the callback is never called.
    card->takesInput = false;
    timeline_.to(card, {.xScale = 1, .yScale = 1, .time = kPopTime},
                 [card] { card->takesInput = true; });
}

void Alerts::addButtons(Group& card, double y) {
    const Alert& alert = queue_.front();
    const Theme& theme = stage_.theme;
    for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
        const auto button = card.add();
        button->name = alert.buttons[i];
        // Centres the row: two buttons stand at -57.5 and 57.5, a single one at 0. Dividing by 2.0
        // keeps the half that whole numbers would lose.
        button->moveTo({(i - (alert.buttons.size() - 1) / 2.0) * (kButton.width + kMargin), y});
        addPlate(*button, theme, kButton, theme.ink, 14)->y = 2.5;
        addPlate(*button, theme, kButton,
                 i == alert.accept ? theme.acceptButton : theme.otherButton, 14);
        addHighlight(*button, kButton);
        stage_.newText(*button, alert.buttons[i], headline(theme, 17));
        button->onTap([this, i, button] {
            // Must come before answer(), which removes the view and this button with it, while its
            // place is still needed.
            guard(button->contentBounds());
            answer(i);
            return true;
        });
    }
}

void Alerts::guard(const Box& place) {
    // Belongs to the layer rather than to the alert's view, so it outlasts the alert.
    const auto net = layer_->add<Rect>(Size{place.width(), place.height()});
    net->moveTo(place.centre());
    // This has to stay above 0, because objectsAt() skips an object whose alpha is 0 and touches
    // would pass through.
    net->alpha = kUnseenAlpha;
    net->swallowInput();
    timeline_.play(Sequence().wait(kGuardTime).remove(net));
}

void Alerts::answer(std::size_t button) {
    // Moved out before the pop, so that the callback outlives the queue's entry. The button comes
    // by value for the same reason: press() reads it from that entry.
    const Alert alert = std::move(queue_.front());
    queue_.pop_front();
    view_.remove();
    if (!queue_.empty()) present();
    // Runs last, with the queue already in order, so the callback may itself call show().
    if (button == alert.accept && alert.onAccept) alert.onAccept();
}

}  // namespace engine
