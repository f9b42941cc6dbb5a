#include "web/services/page_keyboard.hpp"

#include <emscripten.h>

#include <string_view>
#include <utility>

#include "platform/driver/input.hpp"

namespace web {
namespace {

EM_JS(void, useKeyboard, (int x, int y, int width, int height),
      { Module.page.keyboard.use(x, y, width, height); });
EM_JS(void, releaseKeyboard, (), { Module.page.keyboard.release(); });

bool continuesLetter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

/// At most `size` bytes of the text, cut between two letters.
std::string_view head(std::string_view text, std::size_t size) {
    if (text.size() <= size) return text;
    while (size > 0 && continuesLetter(text[size])) --size;
    return text.substr(0, size);
}

template <std::size_t size>
void copyInto(char (&into)[size], std::string_view text) {
    text.copy(into, size - 1);
    into[text.size()] = '\0';
}

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

constexpr std::pair<std::string_view, SDL_Keycode> kKeys[] = {
    {"Enter", SDLK_RETURN},  {"Escape", SDLK_ESCAPE},  {"Backspace", SDLK_BACKSPACE},
    {"Delete", SDLK_DELETE}, {"ArrowLeft", SDLK_LEFT}, {"ArrowRight", SDLK_RIGHT},
    {"Home", SDLK_HOME},     {"End", SDLK_END}};

}  // namespace

PageKeyboard::~PageKeyboard() {
    if (place_) releaseKeyboard();
}

void PageKeyboard::follow(const std::optional<SDL_Rect>& place) {
    if (platform::isSamePlace(place, place_)) return;
    place_ = place;
    if (!place) return releaseKeyboard();
    useKeyboard(place->x, place->y, place->w, place->h);
}

}  // namespace web

// page/keyboard.js calls these with what the player typed into the page's element.
extern "C" {

/// Committed text, of any length: an SDL event holds only a few letters of it.
EMSCRIPTEN_KEEPALIVE void quillop_keyboard_type(const char* letters) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    for (std::string_view rest = letters; !rest.empty();) {
        const std::string_view part = web::head(rest, sizeof(event.text.text) - 1);
        if (part.empty()) return;
        web::copyInto(event.text.text, part);
        web::push(event);
        rest.remove_prefix(part.size());
    }
}

/// What the input method is still working on, which the field only shows: of any length, as a
/// name of twelve kana is longer than an editing event's own few bytes.
EMSCRIPTEN_KEEPALIVE void quillop_keyboard_compose(const char* letters) {
    SDL_Event event{.editExt = {.type = SDL_TEXTEDITING_EXT}};
    event.editExt.text = SDL_strdup(letters);
    event.editExt.length = static_cast<Sint32>(SDL_strlen(letters));
    if (SDL_PushEvent(&event) != 1) SDL_free(event.editExt.text);
}

/// A key by the name that the browser gives it. Answers whether the game's fields know it: this
/// list is the only one of them, and the page leaves every other key to the browser.
EMSCRIPTEN_KEEPALIVE int quillop_keyboard_press(const char* name, int isRepeat) {
    for (const auto& [keyName, code] : web::kKeys) {
        if (keyName != name) continue;
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED}};
        event.key.repeat = static_cast<Uint8>(isRepeat != 0);
        event.key.keysym.sym = code;
        web::push(event);
        return 1;
    }
    return 0;
}
}
