/*
 * Reads picture files, decodes them, shrinks them to one of a few texture sizes and caches the
 * sprites. Both prepare and load take a request through the same steps: read makes a job, decode
 * fills in its result, and keep stores it. Only decoding is shared among threads; the cache, the
 * files and the log are used on the calling thread alone.
 */
#include "desktop/render/picture_loader.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "desktop/render/picture_file.hpp"

namespace desktop {
namespace {

// Textures come in a few sizes for each doubling, so a picture that pulses keeps its texture.
constexpr double kLevelsPerDoubling = 3;
constexpr double kSmallestSide = 8;
constexpr double kLargestSide = 4096;
// A file is stretched this much before its double-size copy is worth decoding.
constexpr double kTolerableStretch = 1.1;
constexpr unsigned kMostThreads = 6;

// Rounds a side up to the next third of a doubling: for 100, log2 is 6.64, times 3 is 19.93, which
// goes up to 20, and 2^(20/3) gives 102. The 0.01 keeps a side that is a hair over a level from
// jumping to the next.
int levelFor(double side) {
    const double steps = std::log2(std::clamp(side, kSmallestSide, kLargestSide));
    return static_cast<int>(
        std::lround(std::exp2(std::ceil(steps * kLevelsPerDoubling - 0.01) / kLevelsPerDoubling)));
}

PixelSize levelFor(engine::Size size) {
    return {levelFor(size.width), levelFor(size.height)};
}

// Uses the level, not the exact size, so that sides of 98 and 100, both at level 102, share one
// sprite.
std::string keyOf(const PictureRequest& request) {
    const PixelSize level = levelFor(request.shownSize);
    std::string key = fmt::format("picture {} {} {}", level.width, level.height, request.file);
    if (const auto& box = request.source) {
        key += fmt::format(" {} {} {} {}", box->xMin, box->yMin, box->xMax, box->yMax);
    }
    return key;
}

bool isTooCoarse(std::string_view bytes, const PictureRequest& request) {
    const auto size = pngSize(bytes);
    if (!size) return false;
    const auto shown =
        request.source.value_or(engine::Box{0, 0, 1. * size->width, 1. * size->height});
    const PixelSize level = levelFor(request.shownSize);
    // A part 100 pixels wide shown at 100 needs level 102, within the 110 tolerated; shown at 110
    // it needs 128, and is too coarse.
    return level.width > shown.width() * kTolerableStretch ||
           level.height > shown.height() * kTolerableStretch;
}

std::string doubleSizeName(std::string_view file) {
    return fmt::format("{}@2x.png", file.substr(0, file.rfind('.')));
}

// The box is in pixels of the plain file, so at density 2 a part from 10 with width 30 is cut from
// 20 with width 60. What lies outside the picture is dropped.
Pixels partOf(const Pixels& pixels, const engine::Box& source, int density) {
    const auto at = [&](double length) { return static_cast<int>(std::lround(length * density)); };
    const SDL_Rect bounds = pixels.bounds();
    SDL_Rect area{at(source.xMin), at(source.yMin), at(source.width()), at(source.height())};
    return SDL_IntersectRect(&area, &bounds, &area) ? pixels.cut(area) : Pixels();
}

}  // namespace

// decode touches nothing but its own job, which lets prepare run several at once. The request
// holds its file name as a view, so the caller's text must outlive the job.
struct PictureLoader::Job {
    PictureRequest request;
    std::string bytes;
    int density = 1;
    std::optional<Cutout> result;

    void decode() {
        Pixels pixels = decodePicture(bytes);
        if (request.source) pixels = partOf(pixels, *request.source, density);
        if (pixels.isEmpty()) return;
        const PixelSize level = levelFor(request.shownSize);
        // Each side is only ever shrunk: 60 by 200 at level 102 by 102 becomes 60 by 102.
        result = Cutout::of(pixels.resized({std::min(level.width, pixels.size().width),
                                            std::min(level.height, pixels.size().height)}));
    }
};

PictureLoader::PictureLoader(SpriteCache& cache, engine::Files& files, engine::Log& log)
    : cache_(cache), files_(files), log_(log) {
    IMG_Init(IMG_INIT_PNG);  // The first decoder would do it, but not safely beside others.
}

void PictureLoader::prepare(const std::vector<PictureRequest>& requests) {
    std::vector<Job> jobs;
    std::set<std::string> planned;
    for (const PictureRequest& request : requests) {
        const std::string key = keyOf(request);
        // The cache learns of new sprites only after the decoding, so planned is what stops two
        // requests with one key from being decoded twice.
        if (!cache_.find(key) && planned.insert(key).second) jobs.push_back(read(request));
    }
    if (jobs.empty()) return;

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter gives each index to a single thread, so no two decode the same job.
        for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i].decode();
    };
    // The caller counts as one: 10 jobs on 8 cores give 6, so five threads start. If the core
    // count is unknown and reported as 0, none start and the caller decodes everything.
    const auto threadCount = std::min<std::size_t>(
        jobs.size(), std::min(std::thread::hardware_concurrency(), kMostThreads));
    std::vector<std::jthread> threads;
    while (threads.size() + 1 < threadCount) threads.emplace_back(work);
    work();
    // Destroying the threads joins them, so all results are complete before keep reads them.
    threads.clear();
    for (const Job& job : jobs) keep(job);
}

SharedSprite PictureLoader::load(const PictureRequest& request) {
    if (auto sprite = cache_.find(keyOf(request))) return sprite;
    Job job = read(request);
    job.decode();
    return keep(job);
}

PictureLoader::Job PictureLoader::read(const PictureRequest& request) {
    std::string bytes = files_.read(engine::Folder::resources, request.file).value_or("");
    if (isTooCoarse(bytes, request)) {
        if (auto finer = files_.read(engine::Folder::resources, doubleSizeName(request.file))) {
            return {request, std::move(*finer), 2};
        }
    }
    return {request, std::move(bytes)};
}

SharedSprite PictureLoader::keep(const Job& job) {
    // Reported by file name, so a file that fails at several sizes is logged once.
    if (!job.result && reported_.emplace(job.request.file).second) {
        log_.error(fmt::format("Cannot load the picture {}", job.request.file));
    }
    const std::string key = keyOf(job.request);
    return job.result ? cache_.add(key, *job.result) : cache_.add(key, {});
}

}  // namespace desktop
