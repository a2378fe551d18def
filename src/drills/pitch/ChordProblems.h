// The chord drill's fixed problems: each names a triad with one note left blank,
// the note that fills the blank as the chord spells it, and the triad's recording.
#pragma once

#include "Framework.h"

#include <array>

struct ChordProblem {
    int Number;
    const char* Prompt;
    const char* ExpectedNote;
    fw::Sound (*ChordSound)();   // the catalog's accessor: fetched only when the row is asked
};

inline constexpr int kChordProblemCount = 71;
extern const std::array<ChordProblem, kChordProblemCount> kChordProblems;

// Row n, numbered from 1.
const ChordProblem& ChordProblemRow(int n);
