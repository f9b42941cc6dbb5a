#include "platform/render/picture_loader.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/display/picture_sizes.hpp"
#include "platform/render/picture_file.hpp"
#include "platform/system/threads.hpp"

namespace platform {
namespace {

// Textures come in a few sizes for each doubling, so a picture that pulses keeps its texture.
constexpr double kLevelsPerDoubling = 3;
constexpr double kSmallestSide = 8;
constexpr double kLargestSide = 4096;
// A file is stretched this much before its double-size copy is worth decoding.
constexpr double kTolerableStretch = 1.1;
constexpr unsigned kMostThreads = 6;

int levelFor(double side) {
    const double steps = std::log2(std::clamp(side, kSmallestSide, kLargestSide));
    return static_cast<int>(
        std::lround(std::exp2(std::ceil(steps * kLevelsPerDoubling - 0.01) / kLevelsPerDoubling)));
}

PixelSize levelFor(engine::Size size) {
    return {levelFor(size.width), levelFor(size.height)};
}

std::string keyOf(const PictureRequest& request) {
    const PixelSize level = levelFor(request.shownSize);
    std::string key = fmt::format("picture {} {} {}", level.width, level.height, request.file);
    if (const auto& box = request.source) {
        key += fmt::format(" {} {} {} {}", box->xMin, box->yMin, box->xMax, box->yMax);
    }
    return key;
}

bool isTooCoarse(std::string_view header, const PictureRequest& request) {
    const auto size = engine::pngSize(header);
    if (!size) return false;
    const auto shown = request.source.value_or(engine::Box{0, 0, size->width, size->height});
    const PixelSize level = levelFor(request.shownSize);
    return level.width > shown.width() * kTolerableStretch ||
           level.height > shown.height() * kTolerableStretch;
}

// As the baker names it: the suffix goes before the file's own extension, a JPEG's as a PNG's.
std::string doubleSizeName(std::string_view file) {
    const auto dot = file.rfind('.');
    if (dot == std::string_view::npos) return fmt::format("{}@2x", file);
    return fmt::format("{}@2x{}", file.substr(0, dot), file.substr(dot));
}

DecodingFiles::Want wantFor(const std::optional<engine::Box>& source, engine::Size shownSize,
                            int density) {
    DecodingFiles::Want want{.size = levelFor(shownSize)};
    if (source) {
        const auto at = [&](double length) {
            return static_cast<int>(std::lround(length * density));
        };
        want.area = {at(source->xMin), at(source->yMin), at(source->width()), at(source->height())};
    }
    return want;
}

}  // namespace

Pixels madeAsWanted(Pixels pixels, const DecodingFiles::Want& want) {
    if (want.area) {
        SDL_Rect part = pixels.bounds();
        if (!SDL_IntersectRect(&*want.area, &part, &part)) return {};
        pixels = pixels.cut(part);
    }
    const PixelSize size{std::min(want.size.width, pixels.size().width),
                         std::min(want.size.height, pixels.size().height)};
    if (size == pixels.size()) return pixels;
    return pixels.resized(size);
}

struct PictureLoader::Job {
    enum class State { waiting, running, done };

    std::string file;
    std::optional<engine::Box> source;
    engine::Size shownSize;
    std::string key;
    std::string bytes;
    /// Where the device has decoded the file: its pixels, in place of its bytes.
    std::optional<Pixels> decoded;
    /// For a picture that the device decodes ahead: the file, once chosen.
    std::string aheadFile;
    /// The length of the file, which stands for the work of decoding it. Unlike the bytes, it
    /// stays after the decoding.
    std::size_t length = 0;
    int density = 1;
    /// For a picture decoded ahead: the pixels of its file, once its header has been read.
    std::optional<double> cost;
    /// The file is on its way: nothing to decode yet, and nothing to remember.
    bool isArriving = false;
    std::optional<Cutout> result;
    /// Guarded by the loader's mutex.
    State state = State::waiting;

    void decode() {
        if (isArriving) return;
        const auto want = wantFor(source, shownSize, density);
        Pixels pixels = decoded ? std::move(*decoded) : madeAsWanted(decodePicture(bytes), want);
        decoded.reset();
        bytes = {};
        if (!pixels.isEmpty()) result = Cutout::of(std::move(pixels));
    }
};

PictureLoader::PictureLoader(SpriteCache& cache, engine::Files& files, engine::Log& log,
                             ReadAheadPace pace)
    : cache_(cache),
      files_(files),
      decoding_(dynamic_cast<DecodingFiles*>(&files)),
      log_(log),
      pace_(pace) {
    IMG_Init(IMG_INIT_PNG);  // The first decoder would do it, but not safely beside others.
    // The drawing thread decodes too, while it waits; where there are no threads, it decodes alone.
    if (!pace_.hasThreads) return;
    const unsigned cores = std::min(std::thread::hardware_concurrency(), kMostThreads);
    for (unsigned i = 1; i < std::max(cores, 2u); ++i) {
        const auto work = [](void* loader) {
            static_cast<PictureLoader*>(loader)->work();
            return 0;
        };
        if (SDL_Thread* thread = SDL_CreateThread(work, "pictures", this))
            workers_.push_back(thread);
    }
}

PictureLoader::~PictureLoader() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    wake_.notify_all();
    for (SDL_Thread* thread : workers_) SDL_WaitThread(thread, nullptr);
}

void PictureLoader::prepare(const std::vector<PictureRequest>& requests,
                            const std::vector<PictureRequest>& upcoming) {
    keepFinished();
    // Before any is read, so that none of a first frame's pictures is fetched in the plain copy
    // that a later one would replace.
    if (!isSharp_) isSharp_ = wantsFiner(requests);
    std::vector<SharedJob> jobs;
    std::set<std::string> planned;
    for (const PictureRequest& request : requests) {
        std::string key = keyOf(request);
        if (cache_.find(key) || !planned.insert(key).second) continue;
        SharedJob& job = started_[key];
        if (!job) job = read(request, key, true);
        jobs.push_back(job);
    }
    if (!jobs.empty()) {
        // The largest first, so that the frame does not wait for a large one begun last.
        std::vector<SharedJob> largestFirst = jobs;
        std::stable_sort(
            largestFirst.begin(), largestFirst.end(),
            [](const SharedJob& a, const SharedJob& b) { return a->length > b->length; });
        {
            const std::scoped_lock lock(mutex_);
            shownNow_.insert(shownNow_.end(), largestFirst.begin(), largestFirst.end());
        }
        wake_.notify_all();
        finish(jobs);
        for (const SharedJob& job : jobs) {
            keep(*job);
            started_.erase(job->key);
        }
    }

    if (!pace_.hasThreads) {
        for (auto& [request, key] : unseen(upcoming)) {
            upcomingUnread_.push_back(newJob(request, std::move(key)));
            // Costs the frame nothing where the device decodes it elsewhere.
            if (decoding_) decodeAhead(*upcomingUnread_.back());
        }
        // A frame that decoded what it shows has had its time.
        if (jobs.empty()) decodeUpcoming();
        return;
    }
    // Decoding ahead needs a thread to do it.
    if (workers_.empty()) return;
    std::vector<SharedJob> ahead;
    for (auto& [request, key] : unseen(upcoming)) {
        ahead.push_back(started_[key] = read(request, key, false));
    }
    if (ahead.empty()) return;
    {
        const std::scoped_lock lock(mutex_);
        upcoming_.insert(upcoming_.end(), ahead.begin(), ahead.end());
    }
    wake_.notify_all();
}

std::vector<std::pair<PictureRequest, std::string>> PictureLoader::unseen(
    const std::vector<PictureRequest>& upcoming) {
    std::vector<std::pair<PictureRequest, std::string>> found;
    for (const PictureRequest& request : upcoming) {
        std::string key = keyOf(request);
        if (started_.contains(key) || takenAhead_.contains(key) || cache_.find(key)) continue;
        takenAhead_.insert(key);
        found.emplace_back(request, std::move(key));
    }
    return found;
}

void PictureLoader::decodeUpcoming() {
    if (isReadAheadHeld_) return;
    std::vector<SharedJob> beingDecoded;
    decodeUpcoming(beingDecoded);
    upcomingUnread_.insert(upcomingUnread_.end(), beingDecoded.begin(), beingDecoded.end());
}

void PictureLoader::decodeUpcoming(std::vector<SharedJob>& beingDecoded) {
    using Seconds = std::chrono::duration<double>;
    const auto start = std::chrono::steady_clock::now();
    const auto passed = [&] { return Seconds(std::chrono::steady_clock::now() - start).count(); };
    const double budget = Seconds(pace_.budget).count();
    bool isFirst = true;
    while (const SharedJob job = takeCheapestUnread()) {
        // A frame that showed it has decoded it already. One whose file is still on its way waits
        // until it is seen again after it has come: fetching it here would hold up a first screen
        // that waits for the pictures it asked for.
        if (cache_.find(job->key)) continue;
        if (isAway(*job)) {
            takenAhead_.erase(job->key);
            continue;
        }
        // Its pixels come on a later frame, at no cost to this one.
        if (decoding_ && decodeAhead(*job)) {
            beingDecoded.push_back(job);
            continue;
        }
        // One long picture to a frame, and none after a short one that would make the frame long.
        const double cost = costOf(*job);
        if (!isFirst && passed() + cost * secondsPerPixel_ >= budget) {
            upcomingUnread_.push_front(job);
            return;
        }
        isFirst = false;
        const double before = passed();
        fill(files_, *job, isSharp_, decoding_, false);
        job->decode();
        keep(*job);
        if (cost > 0) secondsPerPixel_ = (passed() - before) / cost;
        if (passed() >= budget) return;
    }
}

PictureLoader::SharedJob PictureLoader::takeCheapestUnread() {
    if (upcomingUnread_.empty()) return nullptr;
    auto cheapest = upcomingUnread_.begin();
    for (auto it = upcomingUnread_.begin(); it != upcomingUnread_.end(); ++it) {
        if (costOf(**it) < costOf(**cheapest)) cheapest = it;
    }
    SharedJob job = std::move(*cheapest);
    upcomingUnread_.erase(cheapest);
    return job;
}

double PictureLoader::costOf(Job& job) {
    if (job.cost) return *job.cost;
    // A file on its way has no header yet; it is weighed again once it has come.
    if (isAway(job)) return 0;
    const auto header =
        files_.readStart(engine::Folder::resources, job.file, engine::kPngHeaderLength);
    const auto size = engine::pngSize(header.value_or(""));
    const PictureRequest request{job.file, job.source, job.shownSize};
    const double copies = isTooCoarse(header.value_or(""), request) ? 4 : 1;
    job.cost = size ? size->width * size->height * copies : 0;
    return *job.cost;
}

SharedSprite PictureLoader::load(const PictureRequest& request) {
    const std::string key = keyOf(request);
    if (auto sprite = cache_.find(key)) return sprite;
    prepare({request});
    return cache_.find(key);
}

std::optional<Cutout> PictureLoader::decodeAlone(engine::Files& files,
                                                 const PictureRequest& request) {
    const SharedJob job = newJob(request, {});
    fill(files, *job);
    job->decode();
    return std::move(job->result);
}

void PictureLoader::adopt(const PictureRequest& request, const Cutout& cutout) {
    const std::string key = keyOf(request);
    if (!cache_.find(key) && !started_.contains(key)) cache_.add(key, cutout);
}

PictureLoader::SharedJob PictureLoader::firstWaiting(std::deque<SharedJob>& queue) {
    while (!queue.empty()) {
        SharedJob job = std::move(queue.front());
        queue.pop_front();
        if (job->state == Job::State::waiting) return job;
    }
    return nullptr;
}

void PictureLoader::finish(const std::vector<SharedJob>& jobs) {
    std::unique_lock lock(mutex_);
    while (SharedJob job = firstWaiting(shownNow_)) run(*job, lock);
    done_.wait(lock, [&] {
        return std::all_of(jobs.begin(), jobs.end(),
                           [](const SharedJob& job) { return job->state == Job::State::done; });
    });
}

void PictureLoader::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock,
                   [this] { return isStopping_ || !shownNow_.empty() || !upcoming_.empty(); });
        if (isStopping_) return;
        SharedJob job = firstWaiting(shownNow_);
        if (!job) job = firstWaiting(upcoming_);
        if (!job) continue;
        run(*job, lock);
        done_.notify_all();
    }
}

void PictureLoader::keepFinished() {
    std::vector<SharedJob> finished;
    {
        const std::scoped_lock lock(mutex_);
        for (const auto& [key, job] : started_) {
            if (job->state == Job::State::done) finished.push_back(job);
        }
    }
    for (const SharedJob& job : finished) {
        keep(*job);
        started_.erase(job->key);
    }
}

void PictureLoader::run(Job& job, std::unique_lock<std::mutex>& lock) {
    job.state = Job::State::running;
    lock.unlock();
    job.decode();
    lock.lock();
    job.state = Job::State::done;
}

PictureLoader::SharedJob PictureLoader::newJob(const PictureRequest& request, std::string key) {
    return std::make_shared<Job>(Job{.file = std::string(request.file),
                                     .source = request.source,
                                     .shownSize = request.shownSize,
                                     .key = std::move(key)});
}

PictureLoader::SharedJob PictureLoader::read(const PictureRequest& request, std::string key,
                                             bool isShown) {
    SharedJob job = newJob(request, std::move(key));
    fill(files_, *job, isSharp_, decoding_, isShown);
    return job;
}

void PictureLoader::fill(engine::Files& files, Job& job, bool isSharp, DecodingFiles* decoding,
                         bool isShown) {
    const auto resources = engine::Folder::resources;
    if (takesFiner(files, job, isSharp)) {
        const std::string finer = doubleSizeName(job.file);
        if (take(files, decoding, finer, 2, job, isShown)) {
            job.density = 2;
            return;
        }
        if ((job.isArriving = files.isArriving(resources, finer))) return;
    }
    if (!take(files, decoding, job.file, 1, job, isShown)) {
        job.isArriving = files.isArriving(resources, job.file);
    }
}

bool PictureLoader::takesFiner(engine::Files& files, const Job& job, bool isSharp) {
    // The header alone tells whether the double-size copy is wanted, so that only one of the two
    // files is fetched where they come over a network.
    const auto resources = engine::Folder::resources;
    const auto header = files.readStart(resources, job.file, engine::kPngHeaderLength).value_or("");
    return isTooCoarse(header, {job.file, job.source, job.shownSize}) ||
           (isSharp && files.isArriving(resources, job.file) &&
            files.exists(resources, doubleSizeName(job.file)));
}

bool PictureLoader::take(engine::Files& files, DecodingFiles* decoding, const std::string& name,
                         int density, Job& job, bool isShown) {
    if (decoding) {
        auto [state, pixels] =
            decoding->takeDecoded(name, isShown, wantFor(job.source, job.shownSize, density));
        if (state == DecodingFiles::State::ready) {
            job.length = pixels.all().size_bytes();
            job.decoded = std::move(pixels);
        }
        // Drawn as nothing for now, as a file on its way is.
        job.isArriving = state == DecodingFiles::State::decoding;
        if (state != DecodingFiles::State::undecoded) return true;
    }
    auto bytes = files.read(engine::Folder::resources, name);
    if (!bytes) return false;
    job.bytes = std::move(*bytes);
    job.length = job.bytes.size();
    return true;
}

bool PictureLoader::decodeAhead(Job& job) {
    if (job.aheadFile.empty()) {
        const std::string finer = doubleSizeName(job.file);
        const bool isFiner =
            takesFiner(files_, job, isSharp_) && files_.exists(engine::Folder::resources, finer);
        job.aheadFile = isFiner ? finer : job.file;
    }
    const int density = job.aheadFile == job.file ? 1 : 2;
    return decoding_->decodeAhead(job.aheadFile, wantFor(job.source, job.shownSize, density));
}

bool PictureLoader::wantsFiner(const std::vector<PictureRequest>& requests) {
    const auto resources = engine::Folder::resources;
    return std::any_of(requests.begin(), requests.end(), [&](const PictureRequest& request) {
        if (cache_.find(keyOf(request))) return false;
        const std::string file(request.file);
        const auto header = files_.readStart(resources, file, engine::kPngHeaderLength);
        return header && isTooCoarse(*header, request) &&
               files_.exists(resources, doubleSizeName(file));
    });
}

bool PictureLoader::isAway(const Job& job) {
    const auto resources = engine::Folder::resources;
    const std::string finer = doubleSizeName(job.file);
    if (!files_.exists(resources, finer)) return files_.isArriving(resources, job.file);
    // The one of the two copies that `fill` reads: the other may never come.
    const auto header = files_.readStart(resources, job.file, engine::kPngHeaderLength);
    const bool takesFiner = (isSharp_ && files_.isArriving(resources, job.file)) ||
                            isTooCoarse(header.value_or(""), {job.file, job.source, job.shownSize});
    return files_.isArriving(resources, takesFiner ? finer : job.file);
}

SharedSprite PictureLoader::keep(const Job& job) {
    // Asked for again on a later frame, and decoded ahead again if it is still upcoming then.
    if (job.isArriving) {
        takenAhead_.erase(job.key);
        return nullptr;
    }
    if (!job.result && reported_.emplace(job.file).second) {
        log_.error(fmt::format("Cannot load the picture {}", job.file));
    }
    return job.result ? cache_.add(job.key, *job.result) : cache_.add(job.key, {});
}

}  // namespace platform
