// The interval drill's fixed problems: each binds an interval recording to the name
// the student must give it. The name is data of the row, never read off the asset.
#pragma once

#include "Framework.h"

#include <array>

struct IntervalProblem {
    int Number;
    fw::Sound (*IntervalSound)();   // the catalog's accessor: fetched only when the row is asked
    const char* ExpectedAnswer;
};

inline constexpr int kIntervalProblemCount = 51;
extern const std::array<IntervalProblem, kIntervalProblemCount> kIntervalProblems;

// Row n, numbered from 1.
const IntervalProblem& IntervalProblemRow(int n);
