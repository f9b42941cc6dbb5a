/*
 * Fills a table with the addresses of SDL_mixer's functions. Under Emscripten they are linked in
 * and load() always succeeds; elsewhere each is looked up by name in a library opened at run time.
 * A single missing name makes the whole result empty, so whoever gets a table can call its entries
 * without checking them.
 */
#include "platform/sdl/mixer_library.hpp"

#include <SDL_loadso.h>

namespace platform {

#ifdef __EMSCRIPTEN__

std::optional<MixerLibrary> MixerLibrary::load() {
    // Set by position, so the order here must match the order of the fields in MixerLibrary.
    return MixerLibrary{&Mix_OpenAudioDevice,  &Mix_CloseAudio,  &Mix_Quit,
                        &Mix_AllocateChannels, &Mix_Volume,      &Mix_PlayChannelTimed,
                        &Mix_Playing,          &Mix_HaltChannel, &Mix_LoadWAV_RW,
                        &Mix_FreeChunk};
}

#else

namespace {

template <class Function>
bool find(void* library, const char* name, Function& function) {
    // Function is deduced from the field passed in, so the cast takes the signature that
    // SDL_mixer's header declares.
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

}  // namespace

std::optional<MixerLibrary> MixerLibrary::load() {
    // Loaded once for the whole run: the chunks it made may outlive the mixer's close.
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    MixerLibrary mixer{};
    if (library && find(library, "Mix_OpenAudioDevice", mixer.openAudioDevice) &&
        find(library, "Mix_CloseAudio", mixer.closeAudio) &&
        find(library, "Mix_Quit", mixer.quit) &&
        find(library, "Mix_AllocateChannels", mixer.allocateChannels) &&
        find(library, "Mix_Volume", mixer.volume) &&
        find(library, "Mix_PlayChannelTimed", mixer.playChannelTimed) &&
        find(library, "Mix_Playing", mixer.playing) &&
        find(library, "Mix_HaltChannel", mixer.haltChannel) &&
        find(library, "Mix_LoadWAV_RW", mixer.loadWavRw) &&
        find(library, "Mix_FreeChunk", mixer.freeChunk)) {
        return mixer;
    }
    return std::nullopt;
}

#endif

}  // namespace platform
