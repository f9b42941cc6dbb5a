// What it costs to open each room, list and game: all the work from the tap to the end of the
// slide.

#include <fmt/format.h>

#include "bench/gauges.hpp"
#include "bench/probes.hpp"
#include "game/data/wardrobe_catalogue.hpp"
#include "platform/render/renderer.hpp"
#include "player/player.hpp"

namespace bench {
namespace {

using namespace player;

// The measured loop always runs for this long, even when the picture has stopped changing earlier,
// so a longer slide would be cut off.
constexpr Duration kLongestSlide = 550ms;

/// The last of the taps is the one that is measured.
struct Route {
    RoomInfo room;
    // Never empty: open() splits off the last tap and makes the others untimed.
    std::vector<std::string> taps;
};

// Builds the list afresh on each call. The wardrobe routes follow the catalogue, so a new category
// or folder is measured without a change here.
std::vector<Route> allRoutes() {
    std::vector<Route> routes;
    // Every step of the way counts as an opening, and so does each choice at its end.
    const auto add = [&](const RoomInfo& room, std::vector<std::string> way,
                         const std::vector<std::string>& choices = {}) {
        // The way is copied, not moved, because each choice below starts from it again. A way with
        // four choices gives five routes.
        routes.push_back({room, way});
        for (const std::string& choice : choices) {
            routes.emplace_back(Route{room, way}).taps.push_back(choice);
        }
    };
    for (const RoomInfo& room : kRooms) add(room, {"button_right"});

    add(rooms::kBedroom, {"button_menu"}, {"button_options", "button_help"});
    add(rooms::kBedroom, {"button_camera"});
    add(rooms::kBedroom, {"button_wardrobe"}, {"button_color"});
    for (const WardrobeCategory& category : wardrobeCategories()) {
        std::vector<std::string> folders;
        for (const WardrobeItem& item : category.mainList) {
            // Only items with a ref open something further; their buttons go by the bare file
            // name, without its directories.
            if (item.ref) folders.push_back(std::filesystem::path(item.file).filename());
        }
        add(rooms::kBedroom, {"button_wardrobe", category.button}, folders);
    }

    add(rooms::kLab, {"button_shop"});
    add(rooms::kKitchen, {"button_shop"},
        {"button_meals", "button_drinks", "button_fruit", "button_vegetables", "button_snacks",
         "button_desserts"});
    add(rooms::kKitchen, {"button_paint"});
    for (const auto& [button, kind] : {std::pair{"button_floor", "floor"},
                                       {"button_wall", "wallpaper"},
                                       {"button_furniture", "furniture"},
                                       {"button_walldecor", "walldecor"}}) {
        std::vector<std::string> sets;
        // Gives, for the floor button, categories/floor1.png to categories/floor4.png.
        for (int set = 1; set <= 4; ++set)
            sets.push_back(fmt::format("categories/{}{}.png", kind, set));
        add(rooms::kKitchen, {"button_paint", button}, sets);
    }

    add(rooms::kGameRoom, {"button_games"},
        {"button_matching", "button_matching_birds", "button_endless_flying", "button_flappy_flyer",
         "button_whackamole"});
    add(rooms::kMall, {"button_shop"}, {"button_cafe"});
    // The stop at button_shop alone has its route from the line above; add() records a way's end
    // and its choices, not the steps before them.
    add(rooms::kMall, {"button_shop", "button_boutique"}, {"button_male", "button_female"});
    add(rooms::kMall, {"button_shop", "button_arcade"},
        {"button_asteroids", "button_breakout", "button_space_aliens"});
    add(rooms::kGarden, {"button_pot"}, {"button_seeds"});
    return routes;
}

/// In milliseconds. Decoding, uploading and typesetting are our own work.
struct Cost {
    double ownWork = 0;
    double slowestRaster = 0;
};

// Each call starts a new player but keeps the caller's renderer, so a second call for the same
// route meets whatever the renderer kept from the first.
Cost open(const Route& route, platform::Renderer& renderer) {
    Player player({.fonts = &renderer.fonts()});
    player.start();
    player.walkTo(route.room);
    for (const auto& tap : std::span(route.taps).first(route.taps.size() - 1))
        player.tapAndWait(tap);
    // Finding the button, scrolling to it and presenting the screen it stands on all happen before
    // the clock starts, so that none of it counts towards the opening.
    const auto button = player.get(route.taps.back());
    player.scrollTo(button);
    Frame shown = player.stage().frame();
    renderer.present(shown);

    // The tap's own time starts ownWork; slowestRaster stays at 0 until a changed frame is
    // presented.
    Cost cost{millisecondsFor([&] { player.tap(button); })};
    for (Duration passed{}; passed < kLongestSlide; passed += Stage::kStep) {
        Frame frame;
        cost.ownWork += millisecondsFor([&] {
            player.wait(Stage::kStep);
            frame = player.stage().frame();
            // Comparing with the last frame presented keeps a still picture from being prepared
            // again.
            if (frame != shown) renderer.prepare(frame);
        });
        if (frame == shown) continue;
        shown = std::move(frame);
        // A maximum, not a sum, and timed outside ownWork: the two figures never overlap.
        cost.slowestRaster =
            std::max(cost.slowestRaster, millisecondsFor([&] { renderer.present(shown); }));
    }
    return cost;
}

}  // namespace

// The order within a route matters: the first opening needs the fresh renderer, and the later one
// needs that same renderer already used. Errors are logged along the way and the first is thrown
// at the end, after the readings are reported.
void probeOpenings(const std::filesystem::path& saves) {
    RecordingLog log;
    platform::DiskFiles files(builtResources(), saves, log);
    auto window = platform::Window::onDesktop({{500, 800}});
    for (const Route& route : allRoutes()) {
        // It knows only the pictures of the screen before.
        platform::Renderer renderer(window, files, log);
        const std::string name = fmt::format("{}>{}", route.room.key, fmt::join(route.taps, ">"));
        // The table picks these readings out by the words before the name, so the prefixes here
        // and there must agree.
        report("first opening of " + name, open(route, renderer).ownWork);
        const Cost again = open(route, renderer);
        report("later opening of " + name, again.ownWork);
        report("raster of " + name, again.slowestRaster);
    }
    if (!log.errors.empty()) throw std::runtime_error(log.errors.front());
}

}  // namespace bench
