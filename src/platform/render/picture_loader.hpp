// Turns picture files into sprites of about the size at which they are shown. SDL has no mipmaps,
// so a texture much larger than its place on the screen would look jagged.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <SDL_thread.h>

#include "engine/core/time.hpp"
#include "engine/device/files.hpp"
#include "engine/device/log.hpp"
#include "platform/render/decoding_files.hpp"
#include "platform/render/sprite_cache.hpp"
#include "platform/system/threads.hpp"

namespace platform {

struct PictureRequest {
    std::string_view file;
    /// The part wanted, in the file's own pixels; all of it when absent.
    std::optional<engine::Box> source;
    /// Its size on the screen, in pixels.
    engine::Size shownSize;
};

/// How the pictures that may show soon are decoded ahead of the frame that shows them.
struct ReadAheadPace {
    /// On threads of their own, else on the calling thread a few at each frame.
    bool hasThreads = kHasThreads;
    /// Without threads: how long a frame may go on decoding ahead after its first picture.
    engine::Duration budget = std::chrono::milliseconds(4);
};

class PictureLoader {
public:
    /// Files that are also `DecodingFiles` give their pictures decoded.
    PictureLoader(SpriteCache& cache, engine::Files& files, engine::Log& log,
                  ReadAheadPace pace = {});
    ~PictureLoader();

    /// Decodes the requested pictures that are not in the cache, side by side on the machine's
    /// cores, and starts decoding the upcoming ones in the background, for a later frame. Without
    /// threads, the requested ones are decoded on the calling thread, and the upcoming ones wait
    /// for frames that have nothing of their own to decode.
    void prepare(const std::vector<PictureRequest>& requests,
                 const std::vector<PictureRequest>& upcoming = {});
    /// Without threads: decodes the cheapest of the upcoming pictures, and more while the next
    /// one is likely to fit in the budget. For a frame that has nothing else to decode. With
    /// threads, or while held, it does nothing.
    void decodeUpcoming();
    /// While the player touches the screen, nothing is decoded ahead on the calling thread: a drag
    /// wants every frame it can have.
    void holdReadAhead(bool isHeld) { isReadAheadHeld_ = isHeld; }
    /// A picture that cannot be read gives an empty sprite, and is logged the first time. One
    /// whose file is still on its way gives null, is not logged, and is read again when asked for.
    SharedSprite load(const PictureRequest& request);

    /// Reads and decodes the picture on the calling thread as a frame that shows it would, before
    /// any loader is there to keep it. Nothing when it cannot be read now.
    static std::optional<Cutout> decodeAlone(engine::Files& files, const PictureRequest& request);
    /// Keeps a picture that `decodeAlone` made, unless the loader has it already.
    void adopt(const PictureRequest& request, const Cutout& cutout);

private:
    struct Job;
    using SharedJob = std::shared_ptr<Job>;

    static SharedJob newJob(const PictureRequest& request, std::string key);
    /// A new job with its file read.
    SharedJob read(const PictureRequest& request, std::string key, bool isShown);
    /// Reads the file that the job is for, or takes its pixels where the device decodes them.
    /// Once the screen is sharp, a picture that comes over a network is taken from its double-size
    /// copy at any size: a device then fetches one copy of each.
    static void fill(engine::Files& files, Job& job, bool isSharp = false,
                     DecodingFiles* decoding = nullptr, bool isShown = true);
    /// Whether the job is for the file's double-size copy.
    static bool takesFiner(engine::Files& files, const Job& job, bool isSharp);
    /// Puts the file's pixels or its bytes into the job, or marks it as still being decoded.
    /// False when the file cannot be read. `density` is the file's pixels to the picture's.
    static bool take(engine::Files& files, DecodingFiles* decoding, const std::string& name,
                     int density, Job& job, bool isShown);
    /// Has the device start decoding the job's file, and says whether it is being decoded.
    bool decodeAhead(Job& job);
    /// Decodes upcoming pictures within the budget, and sets aside those that the device is
    /// still decoding.
    void decodeUpcoming(std::vector<SharedJob>& beingDecoded);
    /// Whether any of them that is not in the cache is drawn from its double-size copy.
    bool wantsFiner(const std::vector<PictureRequest>& requests);
    /// Whether the copy of the job's picture that `fill` would read is still on its way.
    bool isAway(const Job& job);
    /// The pixels that decoding the job's file would go through, from its header.
    double costOf(Job& job);
    /// Takes the cheapest of the upcoming pictures not yet read.
    SharedJob takeCheapestUnread();
    /// Those that are not yet decoded, nor about to be.
    std::vector<std::pair<PictureRequest, std::string>> unseen(
        const std::vector<PictureRequest>& upcoming);
    SharedSprite keep(const Job& job);
    /// Moves what the background has decoded into the cache.
    void keepFinished();
    void work();
    /// The first job that nobody has taken yet. Taken ones are left behind: a job that was to be
    /// decoded ahead is queued again when it is wanted at once.
    static SharedJob firstWaiting(std::deque<SharedJob>& queue);
    /// Runs or waits for each of them.
    void finish(const std::vector<SharedJob>& jobs);
    /// Decodes a waiting job with the mutex let go meanwhile.
    static void run(Job& job, std::unique_lock<std::mutex>& lock);

    SpriteCache& cache_;
    engine::Files& files_;
    /// The same files, where the device decodes their pictures; else null.
    DecodingFiles* decoding_;
    engine::Log& log_;
    ReadAheadPace pace_;
    std::set<std::string> reported_;
    /// By key, those not yet in the cache.
    std::map<std::string, SharedJob> started_;
    /// The keys of the upcoming pictures taken on for decoding ahead, so that a picture that the
    /// cache drops is not decoded ahead again.
    std::set<std::string> takenAhead_;
    /// Whether a shown picture has been drawn from its double-size copy.
    bool isSharp_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    /// For the threads: the pictures that the frame being made shows, first.
    std::deque<SharedJob> shownNow_;
    /// For the threads: the upcoming pictures, read and waiting to be decoded.
    std::deque<SharedJob> upcoming_;
    bool isStopping_ = false;
    /// Without threads: the upcoming pictures, not yet read, for frames that decode nothing else.
    std::deque<SharedJob> upcomingUnread_;
    /// Without threads: how long the last picture decoded ahead took for each of its pixels.
    double secondsPerPixel_ = 0;
    bool isReadAheadHeld_ = false;
    /// SDL's own threads, which free what SDL keeps for each thread, such as its last error.
    std::vector<SDL_Thread*> workers_;
};

}  // namespace platform
