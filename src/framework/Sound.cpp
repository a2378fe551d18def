#include "Sound.h"

#include "Internal.h"
#include "Testing.h"

#include "SdlLibrary.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWindow>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <cstring>
#include <fstream>
#include <future>
#include <set>
#include <vector>

namespace fw {

namespace {

constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;

struct Device {
    bool tried = false;
    bool open = false;                // as seen by the main thread
    std::future<bool> opening;        // the device being opened in idle time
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
    // Mono, as the sounds are stored: each one is kept at its file's size and SDL
    // converts the mix to the device's own format as it plays.
    if (Sdl()->OpenAudioDevice(kFrequency, AUDIO_S16SYS, 1, kBufferFrames, nullptr, 0) != 0) {
        Sdl()->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Sdl()->AllocateChannels(kChannels);
    return true;
}

// Touches nothing but the libraries, so it may run on another thread.
bool OpenDevice() {
    if (!Sdl()) return false;
    Sdl()->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");   // or SIGTERM would be ignored
    // Without a sound device the dummy driver keeps real time, so waits keep their length.
    return OpenWith(nullptr) || OpenWith("dummy");
}

bool EnsureDevice() {
    Device& d = Dev();
    if (d.opening.valid()) {
        d.open = d.opening.get();   // a sound wanted before the idle-time opening finished
    } else if (!d.tried) {
        d.tried = true;
        d.open = OpenDevice();
    }
    return d.open;
}

// The audio library reserves whatever a WAV header claims. A file whose chunks
// claim more than it holds is cut short or corrupt: it gives no sound.
bool WavFitsFile(const String& path, off_t fileSize) {
    std::ifstream in(path, std::ios::binary);
    char riff[12];
    if (!in.read(riff, sizeof riff)) return false;
    // Not WAV: the library decides.
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return true;
    for (off_t at = 12; at + 8 <= fileSize;) {
        unsigned char head[8];
        if (!in.seekg(at) || !in.read(reinterpret_cast<char*>(head), 8)) return false;
        const off_t size = off_t(head[4]) | off_t(head[5]) << 8 | off_t(head[6]) << 16 | off_t(head[7]) << 24;
        if (size > fileSize - (at + 8)) return false;
        if (std::memcmp(head, "data", 4) == 0) return true;
        at += 8 + size + (size & 1);
    }
    return false;   // no data chunk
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
    if (!WavFitsFile(path, st.st_size) || !EnsureDevice()) return {};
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
    return GuardLeft() > 0;
}

double Sound::GuardLeft() const {
    // The mixer's flag drops up to a buffer early on some drivers: keep the
    // sound "playing" for its whole length plus one buffer since Play.
    const double guard = d_->duration + double(kBufferFrames) / kFrequency;
    return d_->startedAt + guard - internal::SecondsSinceStart();
}

double Sound::TimeLeft() const {
    if (!IsPlaying()) return 0;
    // Past the guard only the mixer still has it: it ends within a buffer.
    return std::max(GuardLeft(), 0.002);
}

String Sound::Name() const { return d_ ? d_->name : String(); }
double Sound::Duration() const { return d_ ? d_->duration : 0.0; }

namespace audio {
bool IsOpen() { return Dev().open; }

void OpenOnceAWindowIsShown() {
    // Watches for the first window to be exposed, then leaves the event loop to
    // paint it before the libraries start loading.
    class FirstExpose : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject* obj, QEvent* ev) override {
            if (ev->type() == QEvent::Expose && obj->isWindowType() && static_cast<QWindow*>(obj)->isExposed()) {
                qApp->removeEventFilter(this);
                QTimer::singleShot(0, qApp, [] { OpenInBackground(); });
            }
            return false;
        }
    };
    qApp->installEventFilter(new FirstExpose(qApp));
}

void OpenInBackground() {
    Device& d = Dev();
    if (d.tried) return;
    d.tried = true;
    d.opening = std::async(std::launch::async, [] {
        const bool open = OpenDevice();
        // SDL keeps per-thread error state that only its own threads release.
        if (Sdl()) Sdl()->TLSCleanup();
        return open;
    });
}
void Shutdown() {
    Device& d = Dev();
    if (d.opening.valid()) d.open = d.opening.get();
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
bool AudioOpening() { return Dev().opening.valid(); }
}  // namespace testing

}  // namespace fw
