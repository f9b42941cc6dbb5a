// The least that any game in this window costs: SDL with sound, and one picture that fills the
// window 60 times a second.
//
//     bench_floor PICTURE launch|idle

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <thread>

#include "bench/gauges.hpp"

namespace {

using Clock = std::chrono::steady_clock;

void draw(SDL_Renderer* renderer, SDL_Texture* picture) {
    // Lets SDL handle the window's messages, though nothing here reads the events.
    SDL_PumpEvents();
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

void keepDrawing(SDL_Renderer* renderer, SDL_Texture* picture) {
    const auto end = Clock::now() + bench::kWatchTime;
    // Each picture is due a fixed step after the last one was due, not after it was drawn, so
    // delays do not add up. Over 3000 ms that makes about 180 pictures. The renderer is not asked
    // to wait for the display, so the sleep sets the pace.
    for (auto due = Clock::now(); Clock::now() < end; due += std::chrono::microseconds(16'667)) {
        std::this_thread::sleep_until(due);
        draw(renderer, picture);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
    Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          500, 800, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
    // Any exit code but 0 makes Readings::take throw in the process that started this one.
    if (!picture) {
        SDL_Log("%s", SDL_GetError());
        return 1;
    }
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    draw(renderer, picture);
    // Sends the bare clock time, as only the parent knows when the launch began and can subtract
    // it.
    bench::report("first picture", bench::nowMs());

    // A "launch" run ends after its first picture; only "idle" goes on to be watched.
    if (std::string_view(argv[2]) == "idle") {
        bench::report("cores", bench::coresFor([&] { keepDrawing(renderer, picture); }));
        bench::report("memory", bench::residentMiB());
    }
    Mix_CloseAudio();
    SDL_Quit();
}
