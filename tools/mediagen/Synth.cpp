/*
 * Wraps one FluidSynth instance to turn timed events into mono float samples, and provides finish,
 * which shapes those samples for writing. The settings and synth handles live in Impl and are
 * freed in the destructor. The constructor checks that the soundfont exists, silences library
 * messages below error level, sets the sample rate and a light reverb with no chorus, and loads
 * the soundfont. render resets the synth, applies events in time order while synthesizing the gaps
 * between them, then renders a decaying tail.
 */
#include "Synth.h"

#include "Wav.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mediagen {

struct Synth::Impl {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
};

Synth::Synth(const std::filesystem::path& soundfont) : d(std::make_unique<Impl>())
{
    if (!std::filesystem::is_regular_file(soundfont))
        throw std::runtime_error("soundfont not found: " + soundfont.string() +
                                 " (install the Debian package fluidr3mono-gm-soundfont)");
    // A null function turns off FluidSynth's warning, info and debug output.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    d->settings = new_fluid_settings();
    // Uses the same rate as the WAV writer, so rendered samples are written without conversion.
    fluid_settings_setnum(d->settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(d->settings, "synth.chorus.active", 0);
    fluid_settings_setint(d->settings, "synth.reverb.active", 1);
    fluid_settings_setint(d->settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(d->settings, "synth.cpu-cores", 1);
    // A small room: enough to round off the piano without a long tail.
    fluid_settings_setnum(d->settings, "synth.reverb.room-size", 0.3);
    fluid_settings_setnum(d->settings, "synth.reverb.damp", 0.4);
    fluid_settings_setnum(d->settings, "synth.reverb.width", 0.5);
    fluid_settings_setnum(d->settings, "synth.reverb.level", 0.25);
    d->synth = new_fluid_synth(d->settings);
    if (!d->synth || fluid_synth_sfload(d->synth, soundfont.c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error("cannot load soundfont " + soundfont.string() +
                                 " (reinstall the Debian package fluidr3mono-gm-soundfont)");
}

Synth::~Synth()
{
    if (d->synth) delete_fluid_synth(d->synth);
    if (d->settings) delete_fluid_settings(d->settings);
}

std::vector<float> Synth::render(std::vector<Event> events, double maxTail)
{
    // Clears notes, programs and bends left from the previous render, so each sound starts from
    // the same state.
    fluid_synth_system_reset(d->synth);
    // A stable sort keeps the given order for events at the same time. A Program or BendRange
    // listed before a note therefore still takes effect first.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.seconds < b.seconds; });

    std::vector<float> out, left, right;
    // Renders the frames into separate left and right buffers and appends their average as mono.
    auto write = [&](size_t frames) {
        left.assign(frames, 0.0f);
        right.assign(frames, 0.0f);
        fluid_synth_write_float(d->synth, int(frames), left.data(), 0, 1, right.data(), 0, 1);
        for (size_t i = 0; i < frames; ++i) out.push_back(0.5f * (left[i] + right[i]));
    };

    for (const Event& e : events) {
        // For example, an event at 1.0 s falls at frame 44100. An event at or before the current
        // length is applied with no gap rendered.
        const size_t at = size_t(std::lround(e.seconds * kSampleRate));
        if (at > out.size()) write(at - out.size());
        switch (e.kind) {
        case Event::Program: fluid_synth_program_change(d->synth, e.channel, e.value); break;
        case Event::NoteOn: fluid_synth_noteon(d->synth, e.channel, e.value, e.velocity); break;
        case Event::NoteOff: fluid_synth_noteoff(d->synth, e.channel, e.value); break;
        case Event::Bend: fluid_synth_pitch_bend(d->synth, e.channel, e.value); break;
        case Event::BendRange: fluid_synth_pitch_wheel_sens(d->synth, e.channel, e.value); break;
        }
    }

    // Let the sound ring out until a 50 ms block is well below audibility.
    const size_t block = kSampleRate / 20;
    // Stops once the newest block peaks below 1e-4, or after maxTail seconds of tail.
    for (size_t written = 0; written < size_t(maxTail * kSampleRate); written += block) {
        write(block);
        float peak = 0.0f;
        for (size_t i = out.size() - block; i < out.size(); ++i) peak = std::max(peak, std::fabs(out[i]));
        if (peak < 1e-4f) break;
    }
    return out;
}

void finish(std::vector<float>& samples, float peak, double maxSeconds, const std::string& what)
{
    float max = 0.0f;
    for (float s : samples) {
        // NaN and infinity are rejected before the peak is used as a divisor.
        if (!std::isfinite(s)) throw std::runtime_error(what + ": sound is not finite");
        max = std::max(max, std::fabs(s));
    }
    // Empty input, or a peak at or below 1e-6, counts as silent.
    if (!(max > 1e-6f)) throw std::runtime_error(what + ": sound is silent");

    // Trim after the last sample above -60 dB of the peak, then fade the last 20 ms.
    size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) < max * 1e-3f) --end;
    // Keeps 10 ms (441 samples) after that point, but never more than the sound's length or
    // maxSeconds (264600 samples for 6 s).
    samples.resize(std::min({samples.size(), end + kSampleRate / 100, size_t(maxSeconds * kSampleRate)}));
    // The fade covers 882 samples, or the whole sound if it is shorter. The last sample is
    // multiplied by 0.
    const size_t fade = std::min<size_t>(samples.size(), kSampleRate / 50);
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fade);

    // The gain is based on the peak measured before trimming, so that loudest sample becomes
    // `peak`.
    const float gain = peak / max;
    for (float& s : samples) s *= gain;
}

} // namespace mediagen
