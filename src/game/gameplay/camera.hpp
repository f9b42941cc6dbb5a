// A photo frame over the room, with the pet's name and level. From it the player renames the pet,
// and saves, mails or shares the picture.
#pragma once

#include "game/gameplay/name_entry.hpp"
#include "game/utility/module.hpp"

namespace game {

class Camera : public Module {
public:
    explicit Camera(App& app) : Module(app, "camera") {}

    /// Shows the screen at once, unless another panel has the room.
    void initialize();

private:
    void build();
    void registerListeners();
    void close();
    void destroy();

    void drawLevel(int level);
    void startRenaming();
    void showName(const std::string& name);

    void save();
    void mail();
    void share();
    /// Also puts the picture into the album.
    engine::Frame capture();
    bool writeAttachment(const engine::Frame& picture);

    PanelLock::Claim claim_;
    Handle<Group> group_;
    Handle<Object> net_;
    Handle<Text> nameText_;
    NameEntry nameEntry_{app(), [this](const std::string& name) { showName(name); }};
};

}  // namespace game
