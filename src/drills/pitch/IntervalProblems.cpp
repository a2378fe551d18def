/*
 * Holds the interval drill's 51 fixed problems and hands out rows by number, counted from 1.
 * Several recordings share one answer text, and each row stores its accessor uncalled, so no
 * recording loads until its row is asked.
 */
#include "IntervalProblems.h"

#include "Catalog.h"

// In the order of the files' names, so the two fourth and fifth recordings named
// without the f (rows 37 and 38) stand apart from the others.
constexpr std::array<IntervalProblem, kIntervalProblemCount> kIntervalProblems{{
    {1, &midMaj2BA, "major second"},
    {2, &midMaj2CD, "major second"},
    {3, &midMaj2ED, "major second"},
    {4, &midMaj2FG, "major second"},
    {5, &midMaj3CAb, "major third"},
    {6, &midMaj3CE, "major third"},
    {7, &midMaj3EC, "major third"},
    {8, &midMaj3EG, "major third"},
    {9, &midMaj6AC, "major sixth"},
    {10, &midMaj6CE, "major sixth"},
    {11, &midMaj6CA, "major sixth"},
    {12, &midMaj6EC, "major sixth"},
    {13, &midMaj7BC, "major seventh"},
    {14, &midMaj7CD, "major seventh"},
    {15, &midMaj7CB, "major seventh"},
    {16, &midMaj7DC, "major seventh"},
    {17, &midMaj7GbF, "major seventh"},
    {18, &midMin2ABb, "minor second"},
    {19, &midMin2BC, "minor second"},
    {20, &midMin2CB, "minor second"},
    {21, &midMin2EF, "minor second"},
    {22, &midMin2GF, "minor second"},
    {23, &midMin3AF, "minor third"},
    {24, &midMin3BbG, "minor third"},
    {25, &midMin3EG, "minor third"},
    {26, &midMin3GBb, "minor third"},
    {27, &midMin3GE, "minor third"},
    {28, &midMin6BbD, "minor sixth"},
    {29, &midMin6CE, "minor sixth"},
    {30, &midMin6DBb, "minor sixth"},
    {31, &midMin6EC, "minor sixth"},
    {32, &midMin7BbC, "minor seventh"},
    {33, &midMin7CBb, "minor seventh"},
    {34, &midMin7DC, "minor seventh"},
    {35, &midMin7EF, "minor seventh"},
    {36, &midMin7FE, "minor seventh"},
    {37, &midPer4DbAb, "perfect fourth"},
    {38, &midPer5BbF, "perfect fifth"},
    {39, &midPerf4AbDb, "perfect fourth"},
    {40, &midPerf4BF, "perfect fourth"},
    {41, &midPerf4CF, "perfect fourth"},
    {42, &midPerf4FB, "perfect fourth"},
    {43, &midPerf5AD, "perfect fifth"},
    {44, &midPerf5CF, "perfect fifth"},
    {45, &midPerf5DA, "perfect fifth"},
    {46, &midPerf5FC, "perfect fifth"},
    {47, &midPerOctAA, "perfect octave"},
    {48, &midPerOctBB, "perfect octave"},
    {49, &midPerOctCC, "perfect octave"},
    {50, &midPerOctEbEb, "perfect octave"},
    {51, &midPerOctGG, "perfect octave"},
}};

// Fails the build if any Number differs from its position plus one, so row n always sits at index
// n−1.
constexpr bool NumberedInOrder() {
    for (int i = 0; i < kIntervalProblemCount; ++i)
        if (kIntervalProblems[i].Number != i + 1) return false;
    return true;
}
static_assert(NumberedInOrder(), "row n is the n-th entry");

// Valid n runs from 1 to kIntervalProblemCount; any other n, 0 included, makes at() throw
// std::out_of_range. For example n = 38 reads index 37, the perfect fifth on midPer5BbF.
const IntervalProblem& IntervalProblemRow(int n) { return kIntervalProblems.at(n - 1); }
