// SDL2 and SDL2_mixer, opened once the first window is up (or on an earlier first
// sound) rather than linked: their forty-odd dependent libraries would otherwise
// load before the first window.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace fw::sdl {

struct Api {
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_Quit) Quit;
    decltype(&::SDL_RWFromFile) RWFromFile;
    decltype(&::SDL_TLSCleanup) TLSCleanup;
    decltype(&::Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_VolumeChunk) VolumeChunk;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Playing) Playing;
};

// The libraries' functions, or nullptr when they cannot be opened (no sound then).
const Api* Load();

}  // namespace fw::sdl
