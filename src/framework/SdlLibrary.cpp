/*
 * Opens SDL2 and SDL2_mixer at run time with dlopen and fills an Api table with their functions;
 * Load does this once and hands the same table, or nullptr, to every caller.
 */
#include "SdlLibrary.h"

#include <dlfcn.h>

namespace fw::sdl {

namespace {
template <class F>
bool Bind(void* lib, const char* name, F& fn) {
    fn = reinterpret_cast<F>(dlsym(lib, name));
    return fn != nullptr;
}

bool Open(Api& a) {
    // The mixer is opened only after SDL itself opens; RTLD_NOW resolves symbols at open so a
    // broken library fails here.
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    void* mix = sdl ? dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_GLOBAL) : nullptr;
    if (!mix) return false;
    // Stops at the first symbol not found; any missing one makes Load return nullptr.
    return Bind(sdl, "SDL_SetHint", a.SetHint) && Bind(sdl, "SDL_InitSubSystem", a.InitSubSystem) &&
           Bind(sdl, "SDL_QuitSubSystem", a.QuitSubSystem) && Bind(sdl, "SDL_Quit", a.Quit) &&
           Bind(sdl, "SDL_RWFromFile", a.RWFromFile) &&
           Bind(sdl, "SDL_TLSCleanup", a.TLSCleanup) && Bind(mix, "Mix_OpenAudioDevice", a.OpenAudioDevice) &&
           Bind(mix, "Mix_CloseAudio", a.CloseAudio) && Bind(mix, "Mix_AllocateChannels", a.AllocateChannels) &&
           Bind(mix, "Mix_QuerySpec", a.QuerySpec) && Bind(mix, "Mix_LoadWAV_RW", a.LoadWAV_RW) &&
           Bind(mix, "Mix_FreeChunk", a.FreeChunk) && Bind(mix, "Mix_VolumeChunk", a.VolumeChunk) &&
           Bind(mix, "Mix_PlayChannelTimed", a.PlayChannelTimed) && Bind(mix, "Mix_HaltChannel", a.HaltChannel) &&
           Bind(mix, "Mix_Playing", a.Playing);
}
}  // namespace

const Api* Load() {
    static Api api{};
    // A function-local static runs Open once, even when the first calls come from two threads at
    // once.
    static const bool ok = Open(api);
    return ok ? &api : nullptr;
}

}  // namespace fw::sdl
