/*
 * Renders the game into an offscreen window and hands one shared PhotoTour to the chosen stops, in
 * the order of the table. The same table supplies the names that --only accepts. What goes wrong
 * in the log is looked at after the last stop, so the pictures are on disk even when the run ends
 * in an error.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tour/photo_tour.hpp"
#include "tour/stops.hpp"

namespace {

void run(const std::filesystem::path& folder, player::DeviceOptions options,
         const std::vector<std::string>& only) {
    std::filesystem::create_directories(folder);
    player::RecordingLog log;
    platform::DiskFiles files(player::builtResources(), folder, log);
    auto window = platform::Window::offscreen();
    platform::Renderer renderer(window, files, log);
    // The tour gets its own copy of the options, so the fonts must be set before it is built. The
    // renderer is declared earlier and so outlives the tour that points to its fonts.
    options.fonts = &renderer.fonts();

    tour::PhotoTour tour(renderer, folder, options);
    for (const tour::Stop& stop : tour::kStops) {
        // An empty list means the whole tour.
        if (only.empty() || std::ranges::count(only, stop.name)) stop.visit(tour);
    }
    tour.checkLog();
    if (!log.errors.empty()) throw std::runtime_error(log.errors.front());
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    std::pair window{500, 800};
    player::DeviceOptions options;
    std::vector<std::string> only, stopNames;
    for (const tour::Stop& stop : tour::kStops) stopNames.emplace_back(stop.name);

    CLI::App cli("Plays Quillop and writes a picture of every screen.");
    cli.add_option("OUT_DIR", folder, "Where the pictures go")->required();
    cli.add_option("--window", window, "The window's size, as WxH")
        ->delimiter('x')
        ->check(CLI::Range(100, 8000));
    cli.add_option("--device", options.info.model, "The device's model name");
    cli.add_option("--only", only, "Visit only these stops")->check(CLI::IsMember(stopNames));
    CLI11_PARSE(cli, argc, argv);
    std::tie(options.info.pixelWidth, options.info.pixelHeight) = window;

    try {
        run(folder, options, only);
    } catch (const std::exception& error) {
        std::cerr << "tour: " << error.what() << '\n';
        return 1;
    }
}
