// The wallpaper, floor and furniture of one indoor room, kept in the room's saved record.
#pragma once

#include "game/data/rooms.hpp"
#include "game/utility/module.hpp"

namespace game {

class RoomDecor : public Module {
public:
    /// Shows what the room's record holds.
    RoomDecor(App& app, Group& parent, const RoomInfo& room);

private:
    Handle<Image> newBackground(std::string_view slot, const std::string& file);
    Handle<Group> layerNamed(std::string_view group) const;
    void showSaved(const std::string& slot, const DecoRecord& record);

    const RoomInfo& room_;
    Handle<Group> background_;
    Handle<Group> backDecoGroup_;
    Handle<Group> midDecoGroup_;
    Handle<Group> frontDecoGroup_;
    NameMap<Handle<Image>> shown_;
};

}  // namespace game
