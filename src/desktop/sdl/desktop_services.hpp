// Links, mail and photos on the Linux desktop.
#pragma once

#include "desktop/system/album.hpp"
#include "desktop/system/opener.hpp"
#include "platform/render/photograph.hpp"
#include "platform/system/disk_files.hpp"

namespace desktop {

// Holds the files, opener and album by reference, so all three must outlive it. Mail needs the
// files to find its attachment, and the photograph comes from the base class.
class DesktopServices : public platform::PhotoServices {
public:
    DesktopServices(platform::Renderer& renderer, platform::DiskFiles& files, Opener& opener,
                    Album& album)
        : PhotoServices(renderer, files), files_(files), opener_(opener), album_(album) {}

    void openUrl(std::string_view url) override { opener_.openUrl(url); }
    bool composeMail(const engine::Mail& mail) override;
    bool saveToAlbum(const engine::Frame& picture) override;

private:
    // The base is given the same files.
    platform::DiskFiles& files_;
    Opener& opener_;
    Album& album_;
};

}  // namespace desktop
