// Renders scheduled MIDI-like events through one General MIDI soundfont.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mediagen {

struct Event {
    enum Kind { Program, NoteOn, NoteOff, Bend, BendRange };
    double seconds;
    Kind kind;
    int channel;
    int value;          // program, key, bend (0..16383) or range in semitones
    int velocity = 0;
};

class Synth {
public:
    // Throws with the Debian package to install when the soundfont is missing.
    explicit Synth(const std::filesystem::path& soundfont);
    ~Synth();
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    // Mono samples from a clean start: the events, then the decay until it
    // falls silent (at most maxTail seconds after the last event).
    std::vector<float> render(std::vector<Event> events, double maxTail = 2.0);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Cuts trailing near-silence (keeping a short faded tail), keeps at most
// maxSeconds, and scales the peak to `peak`. Throws when the sound is silent or
// not finite.
void finish(std::vector<float>& samples, float peak, double maxSeconds, const std::string& what);

} // namespace mediagen
