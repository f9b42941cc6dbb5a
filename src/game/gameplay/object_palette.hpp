// The placement editor's strip of pictures along the top of the screen, six to a page.
#pragma once

#include <functional>
#include <vector>

#include "game/utility/app.hpp"

namespace game {

class ObjectPalette : public Group {
public:
    using Pick = std::function<void(const Image& picture)>;

    /// `onPick` is called when a touch ends on a picture, which carries its catalogue name.
    ObjectPalette(App& app, Pick onPick);

private:
    void addPicture(const LayoutRecord& entry, std::size_t column);
    void addArrow(const std::string& direction, double centreX, int step);
    void turnPage(int step);

    App& app_;
    Pick onPick_;
    std::vector<Handle<Group>> pages_;
    int page_ = 0;
};

}  // namespace game
