// The least page that shows one of the game's pictures: SDL2 and SDL2_image from the same build of
// the libraries as the game, one picture from its packed file system, drawn once at the drawable's
// size. The web bench measures the game's start as a multiple of this one's.
#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>

namespace {

SDL_Renderer* renderer = nullptr;
SDL_Texture* picture = nullptr;

void draw() {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

// The page hides its status once the picture is up, and the bench reads a tap's answer from the
// console, as it does the game's.
void frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_FINGERDOWN || event.type == SDL_MOUSEBUTTONDOWN) {
            draw();
            EM_ASM(console.log('floor_hit'));
        }
    }
}

}  // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    IMG_Init(IMG_INIT_PNG);
    int width = EM_ASM_INT(return Math.round(window.innerWidth * window.devicePixelRatio));
    int height = EM_ASM_INT(return Math.round(window.innerHeight * window.devicePixelRatio));
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, width, height, 0);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_Surface* surface = IMG_Load("/picture.png");
    picture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    draw();
    EM_ASM(document.getElementById('status').hidden = true);
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
