/*
 * Walks a new player through the lessons and then asks for the pet's name, in a group on the
 * overlay, so that the room can stay hidden beneath it. Confirming the name leads to finish(),
 * which saves the completion and takes everything down.
 */
#include "game/gameplay/tutorial.hpp"

#include "game/gameplay/lessons.hpp"

namespace game {

void Tutorial::initialize() {
    claim_ = app().panelLock.claim();
    group_ = stage().overlay().add();
    group_->name = "tutorial";
    group_->swallowInput();
    roomUnder_.emplace(stage().root());
    layout_ = assets().getAssets("gameplay/begin_tutorial", *group_);
    showLesson(layout_, page_);
    layout_["naming"]->isVisible = false;
    nameEntry_.attach(layout_);
    listen(events::enter_name_hit, [this] { nameEntry_.confirm(); });
    listen(events::tutorial_next, &Tutorial::turnPage);
}

void Tutorial::turnPage() {
    send(sounds::button_sound);
    // The page grows before the check: turning from the last lesson makes it kLessonCount + 1,
    // which brings up the naming.
    showLesson(layout_, ++page_);
    if (page_ > kLessonCount) askForName();
}

void Tutorial::askForName() {
    showAlert({"Name your pet!", "Please enter a name for your pet!", {"Okay!"}});
    layout_["button_next"]->isVisible = false;
    layout_["naming"]->isVisible = true;
    nameEntry_.show("", "Pet");
}

void Tutorial::finish() {
    saves().saveUserCompleteTutorial();
    destroy();
}

void Tutorial::destroy() {
    endWork();
    group_.remove();
    roomUnder_.reset();
    claim_.reset();
}

Tutorial::RoomUnder::RoomUnder(Group& room) : room_(room) {
    room_.isVisible = false;
    room_.showsNext = true;
}

Tutorial::RoomUnder::~RoomUnder() {
    room_.isVisible = true;
    room_.showsNext = false;
}

}  // namespace game
