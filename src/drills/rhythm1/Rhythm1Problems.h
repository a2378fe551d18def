// The rhythm recognition drill's fixed problems: each binds a rhythm recording to
// its own notation picture and gives three prepared arrangements of four pictures,
// with the canvas that shows the own one. Nothing is read off the assets' names.
#pragma once

#include "Framework.h"

#include <array>

struct Rhythm1Problem {
    int Number;
    fw::Sound (*PatternSound)();     // the catalog's accessors: fetched only when the row is asked
    fw::Picture (*OwnPicture)();
};

struct Rhythm1Arrangement {
    int Problem;
    int Arrangement;                           // 1 to 3
    std::array<fw::Picture (*)(), 4> Canvas;   // answer canvases 1 to 4: Canvas1, Canvas4, Canvas5, Canvas6
    int CorrectCanvas;                         // 1 to 4
};

inline constexpr int kRhythm1ProblemCount = 61;
inline constexpr int kRhythm1Arrangements = 3;
extern const std::array<Rhythm1Problem, kRhythm1ProblemCount> kRhythm1Problems;
extern const std::array<Rhythm1Arrangement, kRhythm1Arrangements * kRhythm1ProblemCount> kRhythm1ArrangementRows;

// Problem n, numbered from 1, and its arrangement a, numbered from 1.
const Rhythm1Problem& Rhythm1ProblemRow(int n);
const Rhythm1Arrangement& Rhythm1ArrangementRow(int n, int a);
