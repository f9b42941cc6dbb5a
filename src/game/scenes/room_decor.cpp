#include "game/scenes/room_decor.hpp"

namespace game {

RoomDecor::RoomDecor(App& app, Group& parent, const RoomInfo& room)
    : Module(app, room.tag),
      room_(room),
      background_(parent.add()),
      backDecoGroup_(parent.add()),
      midDecoGroup_(parent.add()),
      frontDecoGroup_(parent.add()) {
    SceneData record = saves().getSceneData(room_.key);
    for (const std::string slot : {"wall", "floor"}) {
        shown_[slot] = newBackground(slot, record.decos[slot].file);
    }
    for (const auto& [slot, deco] : record.decos) {
        if (!shown_.contains(slot)) showSaved(slot, deco);
    }
}

Handle<Image> RoomDecor::newBackground(std::string_view slot, const std::string& file) {
    const auto image = slot == kWallSlot
                           ? factory().newImage(*background_, file, {768, 700}, screen().at(0.5, 0.4125))
                           : factory().newImage(*background_, file, {768, 350}, screen().at(0.5, 0.87));
    image->name = slot;
    return image;
}

Handle<Group> RoomDecor::layerNamed(std::string_view group) const {
    if (group == kBackDecoGroup) return backDecoGroup_;
    if (group == kMidDecoGroup) return midDecoGroup_;
    if (group == kFrontDecoGroup) return frontDecoGroup_;
    return {};
}

void RoomDecor::showSaved(const std::string& slot, const DecoRecord& record) {
    const auto layer = layerNamed(record.group);
    if (!layer) return;
    const auto image = stage().newImage(*layer, record.file);
    image->name = slot;
    image->moveTo({record.xPos, record.yPos});
    image->setScale({record.xScale, record.yScale});
    shown_[slot] = image;
}

}  // namespace game
