/*
 * Bakes pictures in two passes over one list of tasks, each pass spread over worker threads. The
 * first works out each picture's stamp and marks the task done if the last run left the same stamp
 * and the files are still there; the second writes the rest. Files that no picture claims are
 * deleted beforehand, and the stamp file is rewritten after each pass. A picture that fails keeps
 * its error and sits out later steps while the others go on.
 */
#include "bake/baker.hpp"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "bake/files.hpp"
#include "bake/rendering.hpp"

namespace bake {
namespace {

namespace fs = std::filesystem;

// One line for each finished picture: its fingerprint and its name.
constexpr auto kStampFile = "pictures.stamp";

// A pass hands each task to one worker, so the fields need no lock. The picture is the caller's
// and must outlive the task.
struct Task {
    const Picture& picture;
    std::optional<Rendering> rendering;
    std::string stamp;
    std::string error;
    bool done = false;
};

Paths claimFiles(const std::vector<Picture>& pictures) {
    std::map<fs::path, const Picture*> owners;
    Paths files;
    for (const Picture& picture : pictures) {
        for (const auto& file : filesOf(picture)) {
            // emplace leaves the first owner in place, so a second claim can name both pictures.
            const auto [owner, isNew] = owners.emplace(file, &picture);
            if (!isNew) {
                throw std::runtime_error(fmt::format("both {} and {} are baked into {}",
                                                     owner->second->source.string(),
                                                     picture.source.string(), file.string()));
            }
            files.insert(file);
        }
    }
    return files;
}

std::set<std::string> readStamps(const fs::path& file) {
    std::set<std::string> stamps;
    std::istringstream lines(fs::exists(file) ? readFile(file) : "");
    for (std::string line; std::getline(lines, line);) stamps.insert(line);
    return stamps;
}

void writeStamps(const fs::path& file, const std::vector<Task>& tasks) {
    std::string lines;
    for (const Task& task : tasks) {
        if (task.done) lines += task.stamp + '\n';
    }
    writeFile(file, lines);
}

// An exception that left a worker thread would end the whole program, so it becomes the task's
// error instead.
void attempt(Task& task, const std::function<void(Task&)>& step) {
    try {
        if (!task.done && task.error.empty()) step(task);
    } catch (const std::exception& error) {
        task.error = fmt::format("{} -> {}: {}", task.picture.source.string(),
                                 task.picture.output.string(), error.what());
    }
}

void forEachOpen(std::vector<Task>& tasks, const std::function<void(Task&)>& step) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0, hence the max. Declared after the counter, the workers
    // are joined before it goes.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < tasks.size(); i = next++) attempt(tasks[i], step);
        });
    }
}

}  // namespace

Report bakePictures(const std::vector<Picture>& pictures, const Palettes& palettes,
                    const fs::path& resources) {
    const fs::path images = resources / "assets/images";
    // claimFiles runs first, as an argument, so a clash throws before keepOnly can delete
    // anything.
    keepOnly(images, claimFiles(pictures));
    const Paths present = filesUnder(images);
    const auto stamps = readStamps(resources / kStampFile);

    std::vector<Task> tasks;
    for (const Picture& picture : pictures) tasks.push_back({picture});
    xmlInitParser();  // Must come before any thread parses.
    forEachOpen(tasks, [&](Task& task) {
        task.rendering.emplace(task.picture, palettes);
        task.stamp = task.rendering->fingerprint() + ' ' + task.picture.output.string();
        const auto isPresent = [&](const fs::path& file) { return present.contains(file); };
        task.done =
            stamps.contains(task.stamp) && std::ranges::all_of(filesOf(task.picture), isPresent);
    });
    // Stale stamps go first, so that an interrupted run vouches for no half-written file.
    writeStamps(resources / kStampFile, tasks);

    std::atomic<int> baked = 0;
    forEachOpen(tasks, [&](Task& task) {
        task.rendering->writeTo(images);
        // Not reached when writeTo throws, so a failed picture gets no stamp and is tried again in
        // the next run.
        task.done = true;
        ++baked;
    });
    writeStamps(resources / kStampFile, tasks);

    Report report{.baked = baked};
    for (const Task& task : tasks) {
        if (!task.done) report.errors.push_back(task.error);
    }
    return report;
}

}  // namespace bake
