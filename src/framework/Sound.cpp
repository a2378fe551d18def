#include "Sound.h"

#include "Internal.h"
#include "Testing.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <vector>

namespace fw {

namespace {

constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;

struct Device {
    bool tried = false;
    bool open = false;
    std::vector<const SoundData*> owner = std::vector<const SoundData*>(kChannels, nullptr);
    std::set<SoundData*> live;
    std::vector<testing::Played> log;
};
// Never destroyed: sounds held in statics may outlive every other static.
Device& Dev() {
    static Device* d = new Device;
    return *d;
}

bool OpenWith(const char* driver) {
    if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    return true;
}

bool EnsureDevice() {
    Device& d = Dev();
    if (!d.tried) {
        d.tried = true;
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Without a sound device the dummy driver keeps real time, so waits keep their length.
        d.open = OpenWith(nullptr) || OpenWith("dummy");
    }
    return d.open;
}

}  // namespace

struct SoundData {
    Mix_Chunk* chunk = nullptr;
    String name;
    int volume = 100;
    double duration = 0;
    std::vector<int> channels;   // channels this sound was started on
    double startedAt = -1;       // seconds; -1 when stopped or never played

    ~SoundData() {
        Dev().live.erase(this);
        if (chunk && Dev().open) {
            for (int ch : channels)
                if (Dev().owner[ch] == this) {
                    Mix_HaltChannel(ch);
                    Dev().owner[ch] = nullptr;
                }
            Mix_FreeChunk(chunk);
        }
    }
};

Sound Sound::Load(const String& path) {
    struct stat st{};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return {};
    if (!EnsureDevice()) return {};
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk || chunk->alen == 0) {
        if (chunk) Mix_FreeChunk(chunk);
        return {};
    }
    auto d = std::make_shared<SoundData>();
    d->chunk = chunk;
    auto slash = path.find_last_of('/');
    d->name = slash == String::npos ? path : path.substr(slash + 1);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    d->duration = double(chunk->alen) / (double(freq) * channels * bytesPerSample);
    Mix_VolumeChunk(chunk, MIX_MAX_VOLUME);
    Dev().live.insert(d.get());
    return Sound(std::move(d));
}

void Sound::SetVolume(int volume) {
    if (!d_ || !d_->chunk) return;
    d_->volume = std::clamp(volume, 0, 100);
    Mix_VolumeChunk(d_->chunk, (d_->volume * MIX_MAX_VOLUME + 50) / 100);
}

int Sound::Volume() const { return d_ ? d_->volume : 0; }

void Sound::Play() {
    if (!d_ || !d_->chunk || !Dev().open) return;
    int ch = Mix_PlayChannel(-1, d_->chunk, 0);
    if (ch < 0) return;
    // A finished channel is reused: the newest sound on it owns it.
    Dev().owner[ch] = d_.get();
    SoundData* self = d_.get();
    std::erase_if(d_->channels, [self](int c) { return Dev().owner[c] != self; });
    d_->channels.push_back(ch);
    d_->startedAt = internal::SecondsSinceStart();
    Dev().log.push_back({d_->name, d_->volume, d_->startedAt});
}

void Sound::Stop() {
    if (!d_ || !d_->chunk || !Dev().open) return;
    for (int ch : d_->channels)
        if (Dev().owner[ch] == d_.get()) {
            Mix_HaltChannel(ch);
            Dev().owner[ch] = nullptr;
        }
    d_->channels.clear();
    d_->startedAt = -1;
}

bool Sound::IsPlaying() const {
    if (!d_ || !d_->chunk || !Dev().open || d_->startedAt < 0) return false;
    for (int ch : d_->channels)
        if (Dev().owner[ch] == d_.get() && Mix_Playing(ch)) return true;
    // The mixer's flag drops up to a buffer early on some drivers: keep the
    // sound "playing" for its whole length plus one buffer since Play.
    const double guard = d_->duration + double(kBufferFrames) / kFrequency;
    return internal::SecondsSinceStart() - d_->startedAt < guard;
}

String Sound::Name() const { return d_ ? d_->name : String(); }
double Sound::Duration() const { return d_ ? d_->duration : 0.0; }

namespace audio {
bool IsOpen() { return Dev().open; }
void Shutdown() {
    Device& d = Dev();
    if (!d.open) return;
    Mix_HaltChannel(-1);
    for (SoundData* s : d.live) {
        Mix_FreeChunk(s->chunk);
        s->chunk = nullptr;
    }
    d.live.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_Quit();
    d.open = false;
}
}  // namespace audio

namespace testing {
const std::vector<Played>& PlayLog() { return Dev().log; }
void ClearPlayLog() { Dev().log.clear(); }
}  // namespace testing

}  // namespace fw
