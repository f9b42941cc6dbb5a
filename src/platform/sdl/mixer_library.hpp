// The few functions of SDL_mixer that the game calls. On the desktop the library is loaded only
// when the sound starts: it brings fourteen libraries with it (players of music formats the game
// does not use), which the start would otherwise load and link before the first picture. The
// browser's is linked in.
#pragma once

#include <SDL_mixer.h>

#include <optional>

namespace platform {

struct MixerLibrary {
    /// Nothing when the library or one of its functions cannot be found.
    static std::optional<MixerLibrary> load();

    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_PlayChannelTimed) playChannelTimed;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_LoadWAV_RW) loadWavRw;
    decltype(&Mix_FreeChunk) freeChunk;
};

}  // namespace platform
