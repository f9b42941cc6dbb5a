// The game's two folders in a browser. The resources that every screen needs come in the package
// that the page loads before the game starts; the pictures and the fallback fonts come one by one
// as the game asks for them or in the background (page/resources.js), and are on their way until
// then. The page decodes the pictures in its workers (page/pictures.js), and a picture counts as
// on its way while it is being decoded. The documents folder is the page's copy of what IndexedDB
// holds, and every save is handed to the page to store there at once.
#pragma once

#include "platform/render/decoding_files.hpp"
#include "platform/system/disk_files.hpp"

namespace web {

class PageFiles : public engine::Files, public platform::DecodingFiles {
public:
    explicit PageFiles(engine::Log& log);

    /// Reading a file that is still away asks the page for it, and gives nothing yet.
    std::optional<std::string> read(engine::Folder folder, std::string_view name) override;
    std::optional<std::string> readStart(engine::Folder folder, std::string_view name,
                                         std::size_t length) override;
    bool exists(engine::Folder folder, std::string_view name) override;
    bool isArriving(engine::Folder folder, std::string_view name) override;
    /// False also when the browser is not keeping the saves, as far as the page knows at once: it
    /// has none to keep them in, or the last one did not get through. The page tries again itself.
    bool write(std::string_view name, std::string_view bytes) override;
    /// Storing is the browser's to finish: the page can only have asked for it, as it does after
    /// every write.
    void sync() override {}

    /// Where the browser cannot decode a picture, or its decoding failed, the game decodes it.
    Decoded takeDecoded(std::string_view name, bool isShown, const Want& want) override;
    bool decodeAhead(std::string_view name, const Want& want) override;

private:
    platform::DiskFiles disk_;
};

/// True while a picture that a frame asked for is on its way, or being decoded.
bool isAwaitingPictures();
/// True once after a file that the game asked for has arrived, or a picture that a frame asked
/// for has been decoded: the frame must be drawn again.
bool hasPictureArrived();

}  // namespace web
