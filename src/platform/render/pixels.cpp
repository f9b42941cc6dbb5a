/*
 * Holds pictures in main memory and measures, cuts, layers and resizes them. Resizing goes row by
 * row in two passes: the source rows that reach a row of the result are summed into one line of
 * floats, which is then mixed across into finished pixels. The weights across are worked out once
 * and shared, those down anew for each row. Large resizes are split among a few threads, which
 * write to separate rows.
 */
#include "platform/render/pixels.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include "platform/system/threads.hpp"

namespace platform {
namespace {

// Resizing is split into bands only when each has at least this much to read and write.
constexpr std::size_t kPixelsPerBand = 256 * 1024;
constexpr std::size_t kMostBands = 4;

/// The source pixels from `first` on that make one pixel of the result.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// The weight is 1 at distance 0, and 0 at 1 and from 2 on. Between 1 and 2 it is negative, which
// keeps edges crisp but lets results overshoot.
double catmullRom(double distance) {
    const double x = std::abs(distance);
    if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
    return x < 2 ? ((2.5 - 0.5 * x) * x - 4) * x + 2 : 0;
}

// Shrinking widens the filter by `step`, so that the pixels between the centres count too. From 4
// pixels to 2, index 0 has its centre at 0.5 and a reach of 4, cut off at the edges to pixels 0 to
// 3. `from` must be at least 1, since the trimming expects a weight.
Taps tapsFor(int index, int from, int to) {
    const double step = static_cast<double>(from) / to;
    const double spread = std::max(step, 1.0);
    const double centre = (index + 0.5) * step - 0.5;
    Taps taps{.first = std::max(0, static_cast<int>(std::ceil(centre - 2 * spread)))};
    const int last = std::min(from - 1, static_cast<int>(centre + 2 * spread));
    float sum = 0;
    for (int i = taps.first; i <= last; ++i) {
        sum += taps.weights.emplace_back(catmullRom((i - centre) / spread));
    }
    // Taps cut off at an edge leave a sum other than 1; dividing by it keeps flat colours
    // unchanged there.
    for (float& weight : taps.weights) weight /= sum;
    // A tap of no weight adds nothing, so those at the filter's ends are left out: where a side
    // keeps its length, that leaves the one pixel itself.
    while (taps.weights.back() == 0) taps.weights.pop_back();
    const auto firstWeighted =
        std::find_if(taps.weights.begin(), taps.weights.end(), [](float w) { return w != 0; });
    taps.first += static_cast<int>(firstWeighted - taps.weights.begin());
    taps.weights.erase(taps.weights.begin(), firstWeighted);
    return taps;
}

void addRow(std::span<const Pixel> row, float weight, float* __restrict sums) {
    const auto* channels = reinterpret_cast<const std::uint8_t*>(row.data());
    for (std::size_t i = 0; i < row.size_bytes(); ++i) sums[i] += weight * channels[i];
}

Pixel mix(const float* channels, const Taps& taps) {
    using Four = float __attribute__((vector_size(4 * sizeof(float))));
    // The cast below drops the fraction, so starting at a half rounds to the nearest: 99.6 becomes
    // 100.1, then 100.
    Four sum{0.5f, 0.5f, 0.5f, 0.5f};
    channels += 4 * taps.first;
    for (const float weight : taps.weights) {
        Four pixel;
        std::memcpy(&pixel, channels, sizeof pixel);
        sum += pixel * weight;
        channels += 4;
    }
    // The filter overshoots at edges, and no colour may exceed its alpha.
    const auto upTo = [&](int channel, int limit) {
        return static_cast<std::uint8_t>(std::clamp(static_cast<int>(sum[channel]), 0, limit));
    };
    const std::uint8_t alpha = upTo(3, 255);
    return {upTo(0, alpha), upTo(1, alpha), upTo(2, alpha), alpha};
}

/// How many threads share a resize that reads and writes `work` pixels in all.
int bandsFor(std::size_t work) {
    // Halving both sides of 1920 by 1080 makes 2,592,000 pixels of work, enough for 9 bands, which
    // the limit cuts to 4. The lower bound of 1 covers small pictures and a core count of 0, which
    // means unknown.
    if (!kHasThreads) return 1;
    return static_cast<int>(std::clamp<std::size_t>(
        std::min<std::size_t>(work / kPixelsPerBand, std::thread::hardware_concurrency()), 1,
        kMostBands));
}

}  // namespace

Pixels::Pixels(PixelSize size)
    : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height) {}

bool Pixels::isOpaque() const {
    return std::all_of(pixels_.begin(), pixels_.end(),
                       [](Pixel pixel) { return pixel.alpha == 255; });
}

SDL_Rect Pixels::drawnArea() const {
    const auto isDrawn = [](Pixel pixel) { return pixel.alpha != 0; };
    // SDL's union ignores an empty rectangle, so the first drawn row replaces this one, and an all
    // clear picture returns it as it is.
    SDL_Rect area{};
    for (int y = 0; y < size_.height; ++y) {
        const auto line = row(y);
        const auto first = std::find_if(line.begin(), line.end(), isDrawn);
        if (first == line.end()) continue;
        const auto end = std::find_if(line.rbegin(), line.rend(), isDrawn).base();
        const SDL_Rect drawn{static_cast<int>(first - line.begin()), y,
                             static_cast<int>(end - first), 1};
        SDL_UnionRect(&area, &drawn, &area);
    }
    return area;
}

Pixels Pixels::cut(const SDL_Rect& area) const {
    Pixels part({area.w, area.h});
    for (int y = 0; y < area.h; ++y) {
        const auto from = row(area.y + y).subspan(area.x, area.w);
        std::copy(from.begin(), from.end(), part.row(y).begin());
    }
    return part;
}

void Pixels::cover(const Pixels& above, SDL_Point corner) {
    const SDL_Rect place{corner.x, corner.y, above.size_.width, above.size_.height};
    SDL_Rect area = bounds();
    if (!SDL_IntersectRect(&place, &area, &area)) return;
    for (int y = area.y; y < area.y + area.h; ++y) {
        // `area` is in this picture's coordinates: with a corner at x -3, reading starts at column
        // 3 of `above`.
        const Pixel* from = &above.row(y - place.y)[area.x - place.x];
        for (Pixel& pixel : row(y).subspan(area.x, area.w)) {
            const Pixel top = *from++;
            // The colours on top already carry their alpha, so only those below are weighted: 200
            // under a 100 of alpha 128 gives 100 + 100. No sum passes 255 as long as no colour
            // exceeds its alpha.
            const auto over = [&](int below, int onTop) -> std::uint8_t {
                return static_cast<std::uint8_t>(onTop + weighted(below, 255 - top.alpha));
            };
            pixel = {over(pixel.blue, top.blue), over(pixel.green, top.green),
                     over(pixel.red, top.red), over(pixel.alpha, top.alpha)};
        }
    }
}

Pixels Pixels::resized(PixelSize size) const {
    if (size == size_) return *this;
    std::vector<Taps> across;
    for (int x = 0; x < size.width; ++x) across.push_back(tapsFor(x, size_.width, size.width));

    Pixels result(size);
    const auto resizeRows = [&](int first, int end) {
        std::vector<float> line(pitch());
        for (int y = first; y < end; ++y) {
            std::fill(line.begin(), line.end(), 0.f);
            const Taps down = tapsFor(y, size_.height, size.height);
            for (int from = down.first; const float weight : down.weights) {
                addRow(row(from++), weight, line.data());
            }
            std::transform(across.begin(), across.end(), result.row(y).begin(),
                           [&](const Taps& taps) { return mix(line.data(), taps); });
        }
    };
    // A picture as large as the screen is resized in bands side by side, each row on its own.
    const auto work = static_cast<std::size_t>(size.width) * size.height +
                      static_cast<std::size_t>(size_.width) * size_.height;
    const int bands = bandsFor(work);
    std::vector<std::thread> others;
    // Bands meet without gap or overlap whatever the remainder: 10 rows in 4 bands split at 2, 5
    // and 7. The calling thread takes the first.
    for (int band = 1; band < bands; ++band) {
        others.emplace_back(resizeRows, size.height * band / bands,
                            size.height * (band + 1) / bands);
    }
    resizeRows(0, size.height / bands);
    // The threads use `across` and `result` by reference, so they must end before this returns.
    for (std::thread& other : others) other.join();
    return result;
}

}  // namespace platform
