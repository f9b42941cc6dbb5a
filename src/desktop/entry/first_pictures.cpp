#include "desktop/entry/first_pictures.hpp"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace desktop {
namespace {

using nlohmann::json;

constexpr char kList[] = "first_pictures.json";
constexpr unsigned kMostThreads = 6;

json listOf(const std::vector<platform::PictureRequest>& shown) {
    // The largest first, so that no thread is left decoding a large one after the others are done.
    std::vector<platform::PictureRequest> largestFirst;
    for (const platform::PictureRequest& request : shown) {
        const auto same = [&](const platform::PictureRequest& other) {
            return other.file == request.file && other.source == request.source &&
                   other.shownSize == request.shownSize;
        };
        if (std::ranges::none_of(largestFirst, same)) largestFirst.push_back(request);
    }
    std::ranges::stable_sort(largestFirst, std::greater{}, [](const auto& request) {
        return request.shownSize.width * request.shownSize.height;
    });

    json list = json::array();
    for (const platform::PictureRequest& request : largestFirst) {
        json picture{{"file", request.file},
                     {"size", {request.shownSize.width, request.shownSize.height}}};
        if (const auto& box = request.source) {
            picture["source"] = {box->xMin, box->yMin, box->xMax, box->yMax};
        }
        list.push_back(std::move(picture));
    }
    return list;
}

}  // namespace

FirstPictures::FirstPictures(const std::filesystem::path& resources,
                             const std::filesystem::path& cache, engine::Log& log)
    : files_(resources, cache, log) {
    // A list that cannot be read costs this start its head start, and nothing else.
    const json list =
        json::parse(files_.read(engine::Folder::documents, kList).value_or(""), nullptr, false);
    if (!list.is_array()) return;
    try {
        for (const json& picture : list) {
            const auto size = picture.at("size").get<std::array<double, 2>>();
            std::optional<engine::Box> source;
            if (const auto box = picture.find("source"); box != picture.end()) {
                const auto sides = box->get<std::array<double, 4>>();
                source = engine::Box{sides[0], sides[1], sides[2], sides[3]};
            }
            pictures_.push_back(
                {picture.at("file").get<std::string>(), source, {size[0], size[1]}, std::nullopt});
        }
    } catch (const json::exception&) {
        pictures_.clear();
    }
    if (pictures_.empty()) return;

    IMG_Init(IMG_INIT_PNG);  // The first decoder would do it, but not safely beside others.
    const auto cores = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    for (unsigned i = 0; i < std::min<std::size_t>(cores, pictures_.size()); ++i) {
        workers_.emplace_back([this] {
            decodeSome();
            // Not one of SDL's threads: what SDL keeps for each thread, such as its last error, is
            // freed here, as SDL frees it for its own.
            SDL_TLSCleanup();
        });
    }
}

void FirstPictures::decodeSome() {
    for (std::size_t i; (i = next_++) < pictures_.size();) {
        Picture& picture = pictures_[i];
        picture.decoded = platform::PictureLoader::decodeAlone(
            files_, {picture.file, picture.source, picture.shownSize});
    }
}

void FirstPictures::handTo(platform::Renderer& renderer) {
    // The drawing thread has nothing better to do than to help.
    decodeSome();
    workers_.clear();
    for (Picture& picture : pictures_) {
        if (picture.decoded) {
            renderer.adopt({picture.file, picture.source, picture.shownSize}, *picture.decoded);
        }
    }
    pictures_.clear();
}

void FirstPictures::remember(const std::vector<platform::PictureRequest>& shown) {
    const std::string list = listOf(shown).dump();
    if (files_.read(engine::Folder::documents, kList) != list) files_.write(kList, list);
}

}  // namespace desktop
