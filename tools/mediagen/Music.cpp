/*
 * Turns note names into pitches and pitches into MIDI keys, and spells intervals. midiKey adds 12
 * per octave counted from -1, the letter's natural semitone and the accidental, so C4 is 60.
 * spellAbove picks the target letter first and lets the accidental take up the difference.
 */
#include "Music.h"

#include <array>

namespace mediagen {

namespace {
constexpr std::string_view kLetters = "CDEFGAB";
constexpr std::array<int, 7> kNatural = {0, 2, 4, 5, 7, 9, 11};
}

int letterIndex(char letter)
{
    const auto i = kLetters.find(letter);
    if (i == std::string_view::npos)
        throw std::invalid_argument(std::string("not a note letter: ") + letter);
    return int(i);
}

int naturalSemitone(char letter) { return kNatural[size_t(letterIndex(letter))]; }

int Pitch::midiKey() const { return 12 * (octave + 1) + naturalSemitone(letter) + accidental; }

std::string Pitch::name() const
{
    std::string s(1, letter);
    for (int i = 0; i < accidental; ++i) s += '#';
    for (int i = 0; i > accidental; --i) s += 'b';
    return s;
}

Pitch parsePitch(std::string_view name, int octave)
{
    if (name.empty()) throw std::invalid_argument("empty note name");
    Pitch p{name[0], 0, octave};
    // Called only so that a letter outside C..B throws; lowercase letters are rejected too.
    letterIndex(p.letter);
    for (char c : name.substr(1)) {
        if (c == '#') ++p.accidental;
        else if (c == 'b') --p.accidental;
        else throw std::invalid_argument("bad note name: " + std::string(name));
    }
    return p;
}

Pitch spellAbove(const Pitch& from, int steps, int semitones)
{
    const int index = letterIndex(from.letter) + steps;
    // Floor division: index 9 gives shift 1 and letter D; index -1 gives -((6 + 1) / 7) = -1 and
    // letter B.
    const int octaveShift = index >= 0 ? index / 7 : -((6 - index) / 7);
    Pitch to{kLetters[size_t(index - 7 * octaveShift)], 0, from.octave + octaveShift};
    // E4 moved 2 letters and 4 semitones: the target is 64 + 4 = 68, G4 is 67, so the accidental
    // is +1, giving G#.
    to.accidental = from.midiKey() + semitones - to.midiKey();
    if (to.accidental < -2 || to.accidental > 2)
        throw std::logic_error("no spelling for " + from.name() + " moved by " + std::to_string(semitones));
    return to;
}

int intervalSemitones(std::string_view quality, int size)
{
    struct Row { std::string_view quality; int size; int semitones; };
    static constexpr Row kRows[] = {
        {"Min", 2, 1}, {"Maj", 2, 2}, {"Min", 3, 3}, {"Maj", 3, 4}, {"Per", 4, 5}, {"Dim", 5, 6},
        {"Per", 5, 7}, {"Aug", 5, 8}, {"Min", 6, 8}, {"Maj", 6, 9}, {"Min", 7, 10}, {"Maj", 7, 11},
        {"Per", 8, 12},
    };
    // Aug 5 and Min 6 both give 8; a match needs both the quality and the size.
    for (const Row& r : kRows)
        if (r.quality == quality && r.size == size) return r.semitones;
    throw std::invalid_argument("unknown interval " + std::string(quality) + std::to_string(size));
}

} // namespace mediagen
