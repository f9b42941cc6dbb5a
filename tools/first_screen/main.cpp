// Writes, as JSON, the pictures that the game's first screen draws, with those that its animations
// draw in its first seconds, so that the browser version can fetch them before the game runs rather
// than once its frames have asked; and those that the screen reads ahead, for what may show next,
// which the browser fetches once the first screen is up. For a first visit (the first-run screen)
// and for a player who has played before (the room that a new save opens in), each drawn plain and
// sharp, and the content scale from which that first screen is drawn sharp.

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iostream>
#include <set>

#include "platform/render/renderer.hpp"
#include "player/player.hpp"
#include "player/temp_folder.hpp"

namespace {

using engine::Folder;

/// The scales at which every picture is drawn from its plain copy, and from its sharp one.
constexpr double kPlainScale = 1;
constexpr double kSharpScale = 4;
/// How finely the scale from which the first screen is sharp is found.
constexpr double kScaleStep = 0.01;
/// How long the first screen is watched: in a browser it shows once a frame has every picture that
/// it draws, and what an animation draws next, while its pictures come and are decoded, counts too.
constexpr engine::Duration kWatched = std::chrono::seconds(5);
/// How often a frame is drawn meanwhile: a frame lists the hidden frames of its animations too.
constexpr engine::Duration kLookEvery = std::chrono::milliseconds(100);
/// A tall phone's screen, whose content area the browser's phones share.
constexpr engine::DeviceInfo kPhone{.model = "phone", .pixelWidth = 1080, .pixelHeight = 2200};

/// The resources as the browser has them: every picture is away until it is read, a read of one
/// that is away gives nothing and asks for it, and those asked for come before the next frame.
class ArrivingFiles : public engine::Files {
public:
    explicit ArrivingFiles(engine::Files& files) : files_(files) {}

    std::optional<std::string> read(Folder folder, std::string_view name) override {
        if (!isArriving(folder, name)) return files_.read(folder, name);
        asked_.emplace(name);
        return std::nullopt;
    }
    std::optional<std::string> readStart(Folder folder, std::string_view name,
                                         std::size_t length) override {
        return files_.readStart(folder, name, length);
    }
    bool exists(Folder folder, std::string_view name) override {
        return files_.exists(folder, name);
    }
    bool isArriving(Folder folder, std::string_view name) override {
        return folder == Folder::resources && name.starts_with("assets/images/") &&
               !came_.contains(std::string(name));
    }
    bool write(std::string_view name, std::string_view bytes) override {
        return files_.write(name, bytes);
    }
    void sync() override { files_.sync(); }

    /// Those asked for since the last call, which have come now.
    std::set<std::string> bringAsked() {
        came_.insert(asked_.begin(), asked_.end());
        return std::exchange(asked_, {});
    }

private:
    engine::Files& files_;
    std::set<std::string> asked_;
    std::set<std::string> came_;
};

struct FirstScreen {
    engine::Size contentArea;
    std::set<std::string> pictures;
};

/// Whether the frames read ahead: the browser reads ahead only the pictures that it has.
enum class Ahead { read, unread };

/// The pictures that the frames read at that scale over that time, and those that they read ahead.
FirstScreen firstScreen(platform::Window& window, bool hasPlayed, double scale,
                        engine::Duration watched = kWatched, Ahead ahead = Ahead::unread) {
    player::RecordingLog log;
    player::TempFolder documents;
    platform::DiskFiles disk(player::builtResources(), documents.path(), log);
    ArrivingFiles files(disk);
    platform::Renderer renderer(window, files, log);
    player::Player player({.info = kPhone, .fonts = &renderer.fonts()});
    hasPlayed ? player.start() : player.launch();

    FirstScreen screen;
    for (engine::Duration time{}; time < watched; time += kLookEvery) {
        player.wait(time.count() == 0 ? engine::Stage::kStep : kLookEvery);
        const engine::Frame shown = player.stage().frame();
        screen.contentArea = shown.size;
        const auto pixels = [scale](double units) {
            return static_cast<int>(std::lround(units * scale));
        };
        engine::Frame frame = shown;
        if (ahead == Ahead::unread) frame.upcoming.clear();
        renderer.capture(frame, {pixels(frame.size.width), pixels(frame.size.height)});
        const auto came = files.bringAsked();
        screen.pictures.insert(came.begin(), came.end());
    }
    if (!log.errors.empty()) throw std::runtime_error(log.errors.front());
    return screen;
}

bool isSharp(const std::set<std::string>& pictures) {
    return std::ranges::any_of(
        pictures, [](const std::string& name) { return name.find("@2x.") != std::string::npos; });
}

/// The least scale at which the first screen asks for a sharp copy.
double sharpFrom(platform::Window& window, bool hasPlayed) {
    double plain = kPlainScale;
    double sharp = kSharpScale;
    while (sharp - plain > kScaleStep) {
        const double middle = (plain + sharp) / 2;
        // The first frame chooses.
        const auto first = firstScreen(window, hasPlayed, middle, kLookEvery);
        (isSharp(first.pictures) ? sharp : plain) = middle;
    }
    return sharp;
}

/// Those that the frames read ahead and never draw.
std::set<std::string> readAhead(platform::Window& window, bool hasPlayed, double scale,
                                const FirstScreen& drawn) {
    std::set<std::string> pictures =
        firstScreen(window, hasPlayed, scale, kWatched, Ahead::read).pictures;
    for (const std::string& name : drawn.pictures) pictures.erase(name);
    return pictures;
}

nlohmann::json describe(platform::Window& window, bool hasPlayed) {
    const FirstScreen plain = firstScreen(window, hasPlayed, kPlainScale);
    const FirstScreen sharp = firstScreen(window, hasPlayed, kSharpScale);
    if (isSharp(plain.pictures) || !isSharp(sharp.pictures)) {
        throw std::runtime_error("The first screen is not plain when small and sharp when large");
    }
    return {{"contentArea", {plain.contentArea.width, plain.contentArea.height}},
            {"sharpFrom", std::ceil(sharpFrom(window, hasPlayed) / kScaleStep) * kScaleStep},
            {"plain", plain.pictures},
            {"sharp", sharp.pictures},
            {"plainAhead", readAhead(window, hasPlayed, kPlainScale, plain)},
            {"sharpAhead", readAhead(window, hasPlayed, kSharpScale, sharp)}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: first_screen OUT.json\n";
        return 2;
    }
    try {
        auto window = platform::Window::offscreen();
        const nlohmann::json list = {{"firstVisit", describe(window, false)},
                                     {"played", describe(window, true)}};
        std::ofstream(argv[1]) << list.dump(2) << '\n';
    } catch (const std::exception& error) {
        std::cerr << "first_screen: " << error.what() << '\n';
        return 1;
    }
}
