/*
 * Renders every sound file through the synth: interface sounds from fixed note lists, then
 * interval, chord and rhythm sounds built from the content rows. Each family builds a list of
 * timed events. save renders that list, trims and normalizes it with finish, writes it as WAV and
 * raises the shared count. A row whose notes do not match its named interval, or whose elements do
 * not fill a bar, stops the run with an exception.
 */
#include "Sounds.h"

#include "Content.h"
#include "Music.h"
#include "Rhythm.h"
#include "Wav.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mediagen {

namespace {

// General MIDI numbers (programs counted from 0; channel 9 is the drum kit).
constexpr int kPiano = 0, kCelesta = 8, kGlockenspiel = 9, kVibraphone = 11, kSawLead = 81;
// Drum sounds are chosen by key on channel kDrums, not by program.
constexpr int kDrums = 9, kSideStick = 37, kHighWoodBlock = 76, kLowWoodBlock = 77;

// Problem sounds are played at full volume; interface sounds sit lower beside them.
constexpr float kProblemPeak = 0.89f;
constexpr float kInterfacePeak = 0.5f;

// Quarter notes a minute in every rhythm recording; a piano note sounds 90% of its value.
constexpr double kTempo = 90.0;
constexpr double kHeld = 0.9;
constexpr int kRhythmKey = 72; // C5

// Adds a note-on/note-off pair; the note-off keeps the default velocity of 0.
void note(std::vector<Event>& ev, int channel, int key, double on, double off, int velocity)
{
    ev.push_back({on, Event::NoteOn, channel, key, velocity});
    ev.push_back({off, Event::NoteOff, channel, key});
}

void save(Synth& synth, const std::filesystem::path& folder, std::string_view file,
          std::vector<Event> ev, float peak, double maxSeconds, int& count)
{
    // Renders with render's default tail limit, then finish caps the result at maxSeconds and
    // scales it to the given peak.
    std::vector<float> samples = synth.render(std::move(ev));
    finish(samples, peak, maxSeconds, std::string(file));
    writeWav(folder / std::string(file), samples);
    ++count;
}

// The two written notes of a row, placed so that they lie the named interval
// apart in a middle register.
std::pair<Pitch, Pitch> intervalNotes(const IntervalRow& row)
{
    Pitch first = parsePitch(row.first, 4);
    const Pitch written = parsePitch(row.second, 4);
    const int semitones = intervalSemitones(row.quality, row.size);
    // Counts letter steps upward from the first note to the written second, modulo 7. When that
    // count equals size - 1, the interval is spelled upward, otherwise downward. An octave is
    // always spelled upward, because its letter count is 0, never 7.
    const int lettersUp = (letterIndex(written.letter) - letterIndex(first.letter) + 7) % 7;
    const bool upward = row.size == 8 || lettersUp == row.size - 1;
    Pitch second = upward ? spellAbove(first, row.size - 1, semitones)
                          : spellAbove(first, -(row.size - 1), -semitones);
    // Compares the spelled note with the written one by name, so a row whose quality or size does
    // not produce that note throws.
    if (second.name() != written.name())
        throw std::logic_error(std::string(row.file) + ": notes do not form the named interval");
    // Both notes shift together by whole octaves, keeping the interval, until the lower key is at
    // least 55 and the higher at most 81.
    while (std::min(first.midiKey(), second.midiKey()) < 55) { ++first.octave; ++second.octave; }
    while (std::max(first.midiKey(), second.midiKey()) > 81) { --first.octave; --second.octave; }
    return {first, second};
}

std::vector<Pitch> triad(const ChordRow& row)
{
    struct Quality { std::string_view name; int third; int fifth; };
    // Semitones above the root for the third and the fifth. These are spelled two and four letters
    // up, so an Aug fifth keeps the fifth's letter.
    static constexpr Quality kQualities[] = {{"Maj", 4, 7}, {"Min", 3, 7}, {"Aug", 4, 8}, {"Dim", 3, 6}};
    const auto q = std::find_if(std::begin(kQualities), std::end(kQualities),
                                [&](const Quality& k) { return k.name == row.quality; });
    if (q == std::end(kQualities)) throw std::invalid_argument("unknown chord quality in " + std::string(row.file));
    Pitch root = parsePitch(row.root, 4);
    while (root.midiKey() > 66) --root.octave; // roots from G3 to F#4
    return {root, spellAbove(root, 2, q->third), spellAbove(root, 4, q->fifth)};
}

void intervalSounds(Synth& synth, const std::filesystem::path& folder, int& count)
{
    for (const IntervalRow& row : intervalRows()) {
        const auto [a, b] = intervalNotes(row);
        std::vector<Event> ev{{0.0, Event::Program, 0, kPiano}};
        // The two notes are played one after the other (starting at 0 s and 1 s), then together
        // from 2.1 s to 3.6 s, slightly softer.
        note(ev, 0, a.midiKey(), 0.0, 0.9, 90);
        note(ev, 0, b.midiKey(), 1.0, 1.9, 90);
        note(ev, 0, a.midiKey(), 2.1, 3.6, 85);
        note(ev, 0, b.midiKey(), 2.1, 3.6, 85);
        save(synth, folder, row.file, std::move(ev), kProblemPeak, 6.0, count);
    }
}

void chordSounds(Synth& synth, const std::filesystem::path& folder, int& count)
{
    for (const ChordRow& row : chordRows()) {
        std::vector<Event> ev{{0.0, Event::Program, 0, kPiano}};
        const std::vector<Pitch> notes = triad(row);
        for (size_t i = 0; i < notes.size(); ++i)
            note(ev, 0, notes[i].midiKey(), 0.5 * double(i), 0.5 * double(i) + 0.45, 90);
        for (const Pitch& p : notes) note(ev, 0, p.midiKey(), 1.6, 3.4, 80);
        save(synth, folder, row.file, std::move(ev), kProblemPeak, 6.0, count);
    }
}

void rhythmSounds(Synth& synth, const std::filesystem::path& folder, int& count)
{
    // 60 / 90 gives about 0.667 s per quarter beat.
    const double beat = 60.0 / kTempo;
    for (const RhythmRow& row : rhythmRows()) {
        // Rows with no sound name have only a picture.
        if (row.sound.empty()) continue;
        const Bar bar = parseBar(row.beats, row.elements);
        if (!(filled(bar) == bar.length()))
            throw std::logic_error(std::string(row.sound) + ": elements do not fill one bar");
        std::vector<Event> ev{{0.0, Event::Program, 0, kPiano}};
        // A one-bar count-in on wood blocks, with the first beat on the high block and accented.
        for (int b = 0; b < row.beats; ++b)
            note(ev, kDrums, b == 0 ? kHighWoodBlock : kLowWoodBlock, b * beat, b * beat + 0.1, b == 0 ? 127 : 90);
        const double start = row.beats * beat;
        for (const Element& e : bar.elements) {
            if (e.rest) continue;
            // Starts are in wholes, so ×4 gives quarter beats. A start of 3/8 is 1.5 beats, which
            // is 1.0 s after the count-in.
            const double on = start + e.start.value() * 4 * beat;
            note(ev, 0, kRhythmKey, on, on + kHeld * e.duration.value() * 4 * beat, 96);
        }
        // Rhythm sounds may run up to 12 s, twice the interval and chord limit.
        save(synth, folder, row.sound, std::move(ev), kProblemPeak, 12.0, count);
    }
}

void interfaceSounds(Synth& synth, const std::filesystem::path& folder, int& count)
{
    std::vector<Event> chime{{0.0, Event::Program, 0, kGlockenspiel}};
    const int arpeggio[] = {84, 88, 91, 96}; // C6 E6 G6 C7
    // Four notes 90 ms apart with velocities 100, 92, 84 and 76.
    for (int i = 0; i < 4; ++i) note(chime, 0, arpeggio[i], 0.09 * i, 0.09 * i + 0.5, 100 - 8 * i);
    save(synth, folder, "sChime.wav", std::move(chime), kInterfacePeak, 1.4, count);

    std::vector<Event> click;
    note(click, kDrums, kSideStick, 0.0, 0.05, 70);
    save(synth, folder, "sContinue.wav", std::move(click), kInterfacePeak, 0.15, count);

    // Channel 0 plays the octave leap 72 to 84 on vibraphone; channel 1 doubles the upper note
    // more softly on celesta.
    std::vector<Event> octaves{{0.0, Event::Program, 0, kVibraphone}, {0.0, Event::Program, 1, kCelesta}};
    note(octaves, 0, 72, 0.0, 0.35, 110);
    note(octaves, 0, 84, 0.16, 0.7, 115);
    note(octaves, 1, 84, 0.16, 0.7, 70);
    save(synth, folder, "sCorrectOctaves.wav", std::move(octaves), kInterfacePeak, 1.3, count);

    // A saw lead bent down two octaves over 0.45 s.
    std::vector<Event> laser{{0.0, Event::Program, 0, kSawLead}, {0.0, Event::BendRange, 0, 24},
                             {0.0, Event::Bend, 0, 16383}};
    note(laser, 0, 76, 0.0, 0.45, 100);
    // 90 steps, 5 ms apart, lower the bend from 16383 to 0. Step 90 lands at 0.45 s, the same
    // moment as the note-off.
    for (int step = 1; step <= 90; ++step)
        laser.push_back({0.005 * step, Event::Bend, 0, 16383 - 16383 * step / 90});
    save(synth, folder, "sWrongLaser.wav", std::move(laser), kInterfacePeak, 0.7, count);
}

} // namespace

// Families write in this order into one shared count; each render resets the synth first.
int writeSounds(Synth& synth, const std::filesystem::path& folder)
{
    int count = 0;
    interfaceSounds(synth, folder, count);
    intervalSounds(synth, folder, count);
    chordSounds(synth, folder, count);
    rhythmSounds(synth, folder, count);
    return count;
}

} // namespace mediagen
