// A shared sound: every copy of a Sound refers to one loaded sample.
// An empty Sound is "no sound" and behaves as silence.
#pragma once

#include "Types.h"

#include <memory>

namespace fw {

struct SoundData;

class Sound {
public:
    Sound() = default;

    explicit operator bool() const { return d_ != nullptr; }
    bool operator==(const Sound& o) const { return d_ == o.d_; }

    void SetVolume(int volume);   // 0..100
    int Volume() const;
    void Play();                  // returns at once; plays overlap
    void Stop();
    bool IsPlaying() const;
    double TimeLeft() const;      // seconds until IsPlaying may turn false; 0 when it is not playing

    String Name() const;
    double Duration() const;      // seconds

    static Sound Load(const String& path);   // none when the file is missing or undecodable

private:
    explicit Sound(std::shared_ptr<SoundData> d) : d_(std::move(d)) {}
    double GuardLeft() const;
    std::shared_ptr<SoundData> d_;
};

// The audio device: opened in idle time once the first window is on screen, so that
// neither that window nor the first sound waits for it (or on an earlier first load);
// closed when the runtime ends.
namespace audio {
void OpenOnceAWindowIsShown();   // the runtime calls it at start
void OpenInBackground();         // at once, on another thread; a load meanwhile waits for it
void Shutdown();
bool IsOpen();
}

}  // namespace fw
