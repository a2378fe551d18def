// One bar of rhythm as notation elements, and how its short notes are beamed.
#pragma once

#include "Music.h"

#include <string_view>
#include <vector>

namespace mediagen {

struct Element {
    int value = 4;        // 1 whole, 2 half, 4 quarter, 8 eighth, 16 sixteenth
    bool dotted = false;
    bool rest = false;
    Fraction start;       // from the start of the bar, in wholes
    Fraction duration;    // in wholes
    int beamLevels() const { return rest ? 0 : value == 8 ? 1 : value == 16 ? 2 : 0; }
};

struct Bar {
    int beats = 4;        // quarter beats
    std::vector<Element> elements;
    Fraction length() const { return Fraction(beats, 4); }
};

// "4 8 8 2r 2." -> elements with their starts; throws on an unknown token.
Bar parseBar(int beats, std::string_view elements);

Fraction filled(const Bar& bar);

// Runs of element indices that share a beam: consecutive eighths and shorter
// notes within one beat. A run of one is a flagged note.
std::vector<std::vector<size_t>> beamGroups(const Bar& bar);

} // namespace mediagen
