// The dictation drill's fixed problems: each binds the notation string the student
// must build (and problem 41's alternative), the recording and the notation picture.
#pragma once

#include "Framework.h"

#include <array>

struct Rhythm2Problem {
    int Number;
    const char* Notation;
    const char* Notation2;             // accepted as well; empty but for problem 41
    fw::Sound (*PatternSound)();       // the catalog's accessors: fetched only when the row is asked
    fw::Picture (*PatternPicture)();
};

inline constexpr int kRhythm2ProblemCount = 61;
extern const std::array<Rhythm2Problem, kRhythm2ProblemCount> kRhythm2Problems;

// Row n, numbered from 1.
const Rhythm2Problem& Rhythm2ProblemRow(int n);
