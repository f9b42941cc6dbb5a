/*
 * Shows a photo screen on the overlay and turns the current frame of the stage into a saved,
 * mailed or shared picture. initialize() claims the panel lock, builds the group and tells the
 * scene to make room; destroy() takes all of that back. The name goes round in a circle: a tap
 * hands the shown text to the name entry, whose callback, showName(), writes the result back. Mail
 * and share both pass through capture() and writeAttachment(), and stop there if the file could
 * not be written.
 */
#include "game/gameplay/camera.hpp"

namespace game {
namespace {

constexpr char kPictureFile[] = "myScreenshot.jpg";
constexpr char kMailText[] =
    "Look how cute and cuddly I am!  \n"
    "Take care of your very own custom Pet with Quillop!\n ";
constexpr Duration kSendDelay = 200ms;

// Fractions of the screen.
constexpr Size kNamePlate{0.74, 0.1};
constexpr double kRoomForName = 0.56;
constexpr double kRoomInStar = 0.085;

}  // namespace

void Camera::initialize() {
    if (app().panelLock.isHeld()) return;
    claim_ = app().panelLock.claim();
    build();
    registerListeners();
    send(events::center_pet, {.skipAnim = true});
    send(events::hide_scene_arrows);
    send(events::center_current_scene, {.skipAnim = true});
}

void Camera::build() {
    group_ = stage().overlay().add();
    group_->name = "camera";
    const Layout layout = assets().getAssets("gameplay/camera", *group_);
    layout["background"]->swallowInput();
    net_ = layout["input_net"];
    nameEntry_.attach(layout);

    const PetData pet = saves().getPetData();
    drawLevel(pet.level);
    const auto nameGroup = group_->add();
    nameGroup->name = "pet_name";
    nameGroup->moveTo(screen().at(0.5, 0.7));
    // A short name, or none, is as easy to tap as a long one.
    factory().newUnseenRect(*nameGroup, screen().part(kNamePlate.width, kNamePlate.height));
    nameText_ = factory().newText(*nameGroup, "", 24);
    nameGroup->onTap([this] {
        startRenaming();
        return true;
    });
    showName(pet.name);

    // The name group was added after the layout and so lies above it. These parts are raised over
    // it again, in this order, which leaves the close button on top.
    for (const char* name :
         {"input_net", "textfield", "button_enter", "topboard", "button_close"}) {
        layout[name]->toFront();
    }
}

void Camera::registerListeners() {
    listen(events::close_camera_hit, &Camera::close);
    listen(events::enter_name_hit, [this] { nameEntry_.confirm(); });
    listen(events::save_hit, &Camera::save);
    listen(events::send_hit, &Camera::mail);
    listen(events::share_hit, &Camera::share);
}

// The name is confirmed before destroy(), because showName(), the callback of the name entry,
// writes to a text that goes away with the group.
void Camera::close() {
    send(sounds::button_sound);
    // Closing is one more way of leaving the field.
    nameEntry_.confirm();
    destroy();
}

void Camera::destroy() {
    endWork();
    group_.remove();
    claim_.reset();
    send(events::reset_pet_position, {.skipAnim = true});
    send(events::show_scene_arrows);
    send(events::reset_current_scene, {.skipAnim = true});
}

void Camera::drawLevel(int level) {
    const auto text = factory().newText(*group_, std::to_string(level), 16,
                                        screen().at(level < 10 ? 0.8035 : 0.8, 0.219));
    text->name = "level";
    shrinkToWidth(*text, kRoomInStar * screen().W);
}

void Camera::startRenaming() {
    net_->isVisible = true;
    nameEntry_.show(nameText_->text(), nameText_->text());
}

// Serves both the first showing and the end of a renaming, so it also hides the input net that
// startRenaming() shows. The text is set before the shrinking, which has to measure the new name.
void Camera::showName(const std::string& name) {
    nameText_->setText(name);
    shrinkToWidth(*nameText_, kRoomForName * screen().W);
    net_->isVisible = false;
}

void Camera::save() {
    send(sounds::button_sound);
    // Takes the frame itself instead of calling capture(), which drops the album's answer that the
    // two alerts here depend on.
    if (app().device.native.saveToAlbum(stage().frame())) {
        showAlert({"Success!", "Image Saved to Photo Album!", {"OK"}});
    } else {
        showAlert({"Sorry!", "The picture could not be saved.", {"OK"}});
    }
}

void Camera::mail() {
    send(sounds::button_sound);
    // The picture is taken at once, as the lambda is made, and travels inside it. Only the writing
    // and the mail wait for the delay, so what changes on the stage meanwhile does not show in the
    // picture.
    timeline().after(kSendDelay, [this, picture = capture()] {
        if (!writeAttachment(picture)) return;
        if (!app().device.native.composeMail(
                {"My Pet", kMailText + app().settings.STORE_LINK, kPictureFile})) {
            showAlert({"Sorry!", "No mail program could be opened.", {"OK"}});
        }
    });
}

void Camera::share() {
    send(sounds::button_sound);
    if (!writeAttachment(capture())) return;
    timeline().after(kSendDelay, [this] { send(events::postOnWall); });
}

engine::Frame Camera::capture() {
    engine::Frame picture = stage().frame();
    app().device.native.saveToAlbum(picture);
    return picture;
}

// After a failure the file may still hold an older picture, which must not be sent in its place.
bool Camera::writeAttachment(const engine::Frame& picture) {
    if (app().device.native.savePicture(picture, kPictureFile)) return true;
    log().error("The picture could not be written, so it is not sent");
    return false;
}

}  // namespace game
