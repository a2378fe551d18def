// What every generated media file holds, as musical data.
#pragma once

#include <span>
#include <string_view>

namespace mediagen {

// Two notes a named interval apart, played first, then second, then together.
struct IntervalRow {
    std::string_view file;
    std::string_view quality; // "Maj", "Min", "Per"
    int size;                 // 2..8, 8 being the octave
    std::string_view first;
    std::string_view second;
};

// A root-position triad named by its root and quality.
struct ChordRow {
    std::string_view file;
    std::string_view root;    // "C#", "Ab"
    std::string_view quality; // "Maj", "Min", "Aug", "Dim"
};

// One bar of rhythm: its picture, its recording (empty when it has none),
// beats of a quarter in the bar, and the elements in order: 1 whole, 2 half,
// 4 quarter, 8 eighth, 16 sixteenth, "." dotted, "r" a rest.
struct RhythmRow {
    std::string_view picture;
    std::string_view sound;
    int beats;
    std::string_view elements;
};

std::span<const IntervalRow> intervalRows();
std::span<const ChordRow> chordRows();
std::span<const RhythmRow> rhythmRows();

} // namespace mediagen
