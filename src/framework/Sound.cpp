#include "Sound.h"

#include "Internal.h"
#include "Testing.h"

#include "SdlLibrary.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>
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

const sdl::Api* Sdl() { return sdl::Load(); }

std::function<void(const String&)>& ReleaseHook() {
    static auto* hook = new std::function<void(const String&)>;   // as Dev(): outlives every sound
    return *hook;
}

bool OpenWith(const char* driver) {
    if (driver) Sdl()->SetHint(SDL_HINT_AUDIODRIVER, driver);
    if (Sdl()->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Sdl()->OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        Sdl()->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Sdl()->AllocateChannels(kChannels);
    return true;
}

bool EnsureDevice() {
    Device& d = Dev();
    if (!d.tried) {
        d.tried = true;
        if (!Sdl()) return false;
        Sdl()->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");   // or SIGTERM would be ignored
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
        if (ReleaseHook()) ReleaseHook()(name);
        Dev().live.erase(this);
        if (chunk && Dev().open) {
            for (int ch : channels)
                if (Dev().owner[ch] == this) {
                    Sdl()->HaltChannel(ch);
                    Dev().owner[ch] = nullptr;
                }
            Sdl()->FreeChunk(chunk);
        }
    }
};

Sound Sound::Load(const String& path) {
    struct stat st{};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return {};
    if (!EnsureDevice()) return {};
    Mix_Chunk* chunk = Sdl()->LoadWAV_RW(Sdl()->RWFromFile(path.c_str(), "rb"), 1);
    if (!chunk || chunk->alen == 0) {
        if (chunk) Sdl()->FreeChunk(chunk);
        return {};
    }
    auto d = std::make_shared<SoundData>();
    d->chunk = chunk;
    auto slash = path.find_last_of('/');
    d->name = slash == String::npos ? path : path.substr(slash + 1);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Sdl()->QuerySpec(&freq, &format, &channels);
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    d->duration = double(chunk->alen) / (double(freq) * channels * bytesPerSample);
    Sdl()->VolumeChunk(chunk, MIX_MAX_VOLUME);
    Dev().live.insert(d.get());
    return Sound(std::move(d));
}

void Sound::SetVolume(int volume) {
    if (!d_ || !d_->chunk) return;
    d_->volume = std::clamp(volume, 0, 100);
    Sdl()->VolumeChunk(d_->chunk, (d_->volume * MIX_MAX_VOLUME + 50) / 100);
}

int Sound::Volume() const { return d_ ? d_->volume : 0; }

void Sound::Play() {
    if (!d_ || !d_->chunk || !Dev().open) return;
    int ch = Sdl()->PlayChannelTimed(-1, d_->chunk, 0, -1);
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
            Sdl()->HaltChannel(ch);
            Dev().owner[ch] = nullptr;
        }
    d_->channels.clear();
    d_->startedAt = -1;
}

bool Sound::IsPlaying() const {
    if (!d_ || !d_->chunk || !Dev().open || d_->startedAt < 0) return false;
    for (int ch : d_->channels)
        if (Dev().owner[ch] == d_.get() && Sdl()->Playing(ch)) return true;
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
    Sdl()->HaltChannel(-1);
    for (SoundData* s : d.live) {
        Sdl()->FreeChunk(s->chunk);
        s->chunk = nullptr;
    }
    d.live.clear();
    Sdl()->CloseAudio();
    Sdl()->QuitSubSystem(SDL_INIT_AUDIO);
    Sdl()->Quit();
    d.open = false;
}
}  // namespace audio

namespace testing {
const std::vector<Played>& PlayLog() { return Dev().log; }
void ClearPlayLog() { Dev().log.clear(); }
void OnSoundReleased(std::function<void(const String& name)> hook) { ReleaseHook() = std::move(hook); }
double Now() { return internal::SecondsSinceStart(); }
}  // namespace testing

}  // namespace fw
