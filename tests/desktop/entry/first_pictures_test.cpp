/*
 * Checks that pictures shown at one start are ready at the next without the renderer reading them.
 * Each simulated start makes a new renderer and a new FirstPictures, so only the cache folder
 * carries anything from one to the next. The proof is the number of reads per file, beside the
 * pixels that show the right picture was drawn.
 */
#include "desktop/entry/first_pictures.hpp"

#include <gmock/gmock.h>

#include <map>

#include "platform/render/picture_file.hpp"
#include "player/headless_device.hpp"
#include "player/temp_folder.hpp"

namespace desktop {
namespace {

using namespace engine;
using platform::Pixel;
using platform::Pixels;

// The tests only need these two colours to differ, to tell one half of the window from the other.
constexpr Pixel kRed{0, 0, 255, 255};
constexpr Pixel kLit{255, 255, 255, 255};

// Counts what is read through the device's files. FirstPictures is given folder paths instead, so
// its own reading does not show up here.
struct CountingFiles : platform::DiskFiles {
    using platform::DiskFiles::DiskFiles;

    std::optional<std::string> read(Folder folder, std::string_view name) override {
        ++reads[std::string(name)];
        return platform::DiskFiles::read(folder, name);
    }

    std::map<std::string, int> reads;
};

class FirstPicturesTest : public testing::Test {
protected:
    FirstPicturesTest() {
        // A sheet whose right half alone shows, beside a whole picture and a missing one.
        Pixels sheet({64, 64});
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) sheet.row(y)[x] = x < 32 ? kLit : kRed;
        }
        resources.write("sheet.png",
                        platform::encodePicture(sheet, platform::PictureFormat::png).value());
        Pixels lit({64, 64});
        std::ranges::fill(lit.all(), kLit);
        resources.write("lit.png",
                        platform::encodePicture(lit, platform::PictureFormat::png).value());
    }

    /// The frame fills the window, so that it shows as the renderer's capture does.
    Frame frame() const {
        const auto [width, height] = window.pixelSize();
        const Box all{0, 0, 1. * width, 1. * height};
        const auto at = [&](Box box, Look look) {
            return Drawing{std::move(look), box, {}, 1, all};
        };
        // Boxes are given by their corners, so {32, 0, 64, 64} is the right half of the sheet. The
        // missing picture covers everything but draws nothing, so the two halves stay visible.
        return {{1. * width, 1. * height},
                {at({0, 0, width / 2., 1. * height}, PictureLook{"lit.png"}),
                 at({width / 2., 0, 1. * width, 1. * height},
                    PictureLook{"sheet.png", Box{32, 0, 64, 64}}),
                 at(all, PictureLook{"gone.png"})}};
    }

    /// Starts as the program does, and shows the frame.
    Pixels start(CountingFiles& files) {
        platform::Renderer renderer(window, files, log);
        FirstPictures pictures(resources.path(), cache.path(), log);
        // This must come before the capture, which would otherwise read the files itself. What was
        // shown is remembered only afterwards, for the next start.
        pictures.handTo(renderer);
        const Frame shown = frame();
        Pixels picture = renderer.capture(shown, window.pixelSize());
        pictures.remember(renderer.picturesShown(shown));
        return picture;
    }

    player::TempFolder resources;
    player::TempFolder cache;
    player::RecordingLog log;
    platform::Window window = platform::Window::offscreen();
};

TEST_F(FirstPicturesTest, AreDecodedAtTheNextStartAndShownWithoutReadingThemAgain) {
    const auto [width, height] = window.pixelSize();
    // The first start finds an empty cache and reads both files. The third shows that the list
    // survives a start whose pictures came from the list itself.
    for (const int start : {1, 2, 3}) {
        CountingFiles files(resources.path(), "", log);
        // The loop's variable hides the method of the same name, hence this->.
        const Pixels shown = this->start(files);
        EXPECT_EQ(shown.row(height / 2)[0], kLit) << start;
        EXPECT_EQ(shown.row(height / 2)[width - 1], kRed) << start;
        const int reads = start == 1 ? 1 : 0;
        // A name that was not read is not in the map, and looking it up gives 0, as the later
        // starts expect.
        EXPECT_EQ(files.reads["lit.png"], reads) << start;
        EXPECT_EQ(files.reads["sheet.png"], reads) << start;
        // One that could not be read is asked for as ever, and named missing by the renderer.
        EXPECT_EQ(files.reads["gone.png"], 1) << start;
    }
}

TEST_F(FirstPicturesTest, ADamagedListCostsOnlyTheHeadStart) {
    // A wrong type, an object instead of a list, a text cut short and a size with one number. Each
    // round writes over the good list that the round before left in the cache.
    for (const char* list : {"[{\"file\": 3, \"size\": [1, 1]}]", "{}", "[{\"file\": \"lit.png\"",
                             "[{\"file\": \"lit.png\", \"size\": [1]}]"}) {
        cache.write("first_pictures.json", list);
        CountingFiles files(resources.path(), "", log);
        EXPECT_EQ(start(files).row(0)[0], kLit) << list;
        // One read shows that the renderer fell back to loading the picture itself.
        EXPECT_EQ(files.reads["lit.png"], 1) << list;
    }
}

}  // namespace
}  // namespace desktop
