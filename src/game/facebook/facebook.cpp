/*
 * Posts about the pet in two steps: fbLogin takes the player through the logins, and its callback
 * opens the post dialog, which postingLock_ keeps from opening again too soon.
 */
#include "game/facebook/facebook.hpp"

namespace game {
namespace {

constexpr Duration kIndicatorTime = 1s;
constexpr Duration kPostingLockTime = 15s;
constexpr char kPostText[] =
    "Look how cute and cuddly I am!  Take care of your very own custom Pet with Quillop!";

}  // namespace

void Facebook::initialize() {
    network_ = app().device.networks.startSocial(app().settings.FACEBOOK_APP_ID);
    network_->publishInstall();
    listen(events::postOnWall, &Facebook::postOnWall);
}

void Facebook::fbLogin(const Callback& callback) {
    using Permissions = std::vector<std::string>;
    const auto permissions = isFirstLogin_ ? Permissions{"user_friends", "email"}
                                           : Permissions{"publish_stream,publish_actions"};
    network_->login(permissions, [this, callback](LoginPhase phase) {
        if (!isFirstLogin_ && !postingLock_) return callback();
        if (phase != LoginPhase::login) return;
        // Clears the flag before logging in again, so the second call asks for the publish
        // permissions and does not come back here to repeat itself.
        if (std::exchange(isFirstLogin_, false)) return fbLogin(callback);
        callback();
    });
}

void Facebook::postOnWall() {
    stage().alerts.setActivityIndicator(true);
    timeline().after(kIndicatorTime, [this] { stage().alerts.setActivityIndicator(false); });
    fbLogin([this] { showPostDialog(); });
}

void Facebook::showPostDialog() {
    if (postingLock_) return;
    // Set before the dialog opens, so another login report or request within 15 seconds ends at
    // the check above.
    postingLock_ = timeline().play(Sequence().wait(kPostingLockTime));
    network_->showFeedDialog({.description = kPostText, .link = app().settings.STORE_LINK});
}

}  // namespace game
