// Lets only one of the panels that take over the room be open at a time: the wardrobe, the
// decoration menu, the boutique, the shops, the bedroom menu, the camera and the tutorial.
#pragma once

#include <memory>

namespace game {

class PanelLock {
public:
    /// Holds the lock until it is reset or destroyed.
    using Claim = std::shared_ptr<const void>;

    /// Null while another claim is held, even one of the same panel.
    Claim claim() {
        if (isHeld()) return nullptr;
        Claim claim = std::make_shared<bool>();
        holder_ = claim;
        return claim;
    }

    bool isHeld() const { return !holder_.expired(); }

private:
    std::weak_ptr<const void> holder_;
};

}  // namespace game
