/*
 * Holds the chord drill's 71 fixed problems in a compile-time table and hands out rows by their
 * number, counted from 1. Each prompt names the triad and spells its notes with an underscore for
 * the blank; the expected note is compared as spelled, and the row's sound accessor is called only
 * when wChord asks the row. The static_assert guarantees that row n sits at index n−1, which
 * ChordProblemRow and the bProblemAsked marks by number both rely on.
 */
#include "ChordProblems.h"

#include "Catalog.h"

// Rows 1 to 48 leave out the third, one row per recording in the order of the files'
// names; 49 to 69 leave out the fifth and 70 and 71 the root, on recordings already used.
constexpr std::array<ChordProblem, kChordProblemCount> kChordProblems{{
    {1, "A Augmented - A _ E#", "C#", &AAugChord},
    {2, "Ab Augmented - Ab _ E", "C", &AbAugChord},
    {3, "Ab Diminished - Ab _ Ebb", "Cb", &AbDimChord},
    {4, "Ab Major - Ab _ Eb", "C", &AbMajChord},
    {5, "Ab Minor - Ab _ Eb", "Cb", &AbMinChord},
    {6, "A Diminished - A _ Eb", "C", &ADimChord},
    {7, "A Major - A _ E", "C#", &AMajChord},
    {8, "A Minor - A _ E", "C", &AMinChord},
    {9, "B Augmented - B _ F##", "D#", &BAugChord},
    {10, "Bb Augmented - Bb _ F#", "D", &BbAugChord},
    {11, "Bb Diminished - Bb _ Fb", "Db", &BbDimChord},
    {12, "Bb Major - Bb _ F", "D", &BbMajChord},
    {13, "Bb Minor - Bb _ F", "Db", &BbMinChord},
    {14, "B Diminished - B _ F", "D", &BDimChord},
    {15, "B Major - B _ F#", "D#", &BMajChord},
    {16, "B Minor - B _ F#", "D", &BMinChord},
    {17, "C Augmented - C _ G#", "E", &CAugChord},
    {18, "C Diminished - C _ Gb", "Eb", &CDimChord},
    {19, "C Major - C _ G", "E", &CMajChord},
    {20, "C Minor - C _ G", "Eb", &CMinChord},
    {21, "C# Augmented - C# _ G##", "E#", &CshAugChord},
    {22, "C# Diminished - C# _ G", "E", &CshDimChord},
    {23, "C# Major - C# _ G#", "E#", &CshMajChord},
    {24, "C# Minor - C# _ G#", "E", &CshMinChord},
    {25, "D Augmented - D _ A#", "F#", &DAugChord},
    {26, "D Diminished - D _ Ab", "F", &DDimChord},
    {27, "D Major - D _ A", "F#", &DMajChord},
    {28, "D Minor - D _ A", "F", &DMinChord},
    {29, "E Augmented - E _ B#", "G#", &EAugChord},
    {30, "Eb Augmented - Eb _ B", "G", &EbAugChord},
    {31, "Eb Diminished - Eb _ Bbb", "Gb", &EbDimChord},
    {32, "Eb Major - Eb _ Bb", "G", &EbMajChord},
    {33, "Eb Minor - Eb _ Bb", "Gb", &EbMinChord},
    {34, "E Diminished - E _ Bb", "G", &EDimChord},
    {35, "E Major - E _ B", "G#", &EMajChord},
    {36, "E Minor - E _ B", "G", &EMinChord},
    {37, "F Augmented - F _ C#", "A", &FAugChord},
    {38, "F Diminished - F _ Cb", "Ab", &FDimChord},
    {39, "F Major - F _ C", "A", &FMajChord},
    {40, "F Minor - F _ C", "Ab", &FMinChord},
    {41, "F# Augmented - F# _ C##", "A#", &FshaAugChord},
    {42, "F# Diminished - F# _ C", "A", &FshaDimChord},
    {43, "F# Major - F# _ C#", "A#", &FshaMajChord},
    {44, "F# Minor - F# _ C#", "A", &FshaMinChord},
    {45, "G Augmented - G _ D#", "B", &GAugChord},
    {46, "G Diminished - G _ Db", "Bb", &GDimChord},
    {47, "G Major - G _ D", "B", &GMajChord},
    {48, "G Minor - G _ D", "Bb", &GMinChord},
    {49, "C Major - C E _", "G", &CMajChord},
    {50, "D Major - D F# _", "A", &DMajChord},
    {51, "E Major - E G# _", "B", &EMajChord},
    {52, "F Major - F A _", "C", &FMajChord},
    {53, "G Major - G B _", "D", &GMajChord},
    {54, "A Major - A C# _", "E", &AMajChord},
    {55, "B Major - B D# _", "F#", &BMajChord},
    {56, "C Minor - C Eb _", "G", &CMinChord},
    {57, "D Minor - D F _", "A", &DMinChord},
    {58, "E Minor - E G _", "B", &EMinChord},
    {59, "F Minor - F Ab _", "C", &FMinChord},
    {60, "G Minor - G Bb _", "D", &GMinChord},
    {61, "A Minor - A C _", "E", &AMinChord},
    {62, "B Minor - B D _", "F#", &BMinChord},
    {63, "C Augmented - C E _", "G#", &CAugChord},
    {64, "D Augmented - D F# _", "A#", &DAugChord},
    {65, "E Augmented - E G# _", "B#", &EAugChord},
    {66, "F Augmented - F A _", "C#", &FAugChord},
    {67, "G Diminished - G Bb _", "Db", &GDimChord},
    {68, "A Diminished - A C _", "Eb", &ADimChord},
    {69, "B Diminished - B D _", "F", &BDimChord},
    {70, "E Major - _ G# B", "E", &EMajChord},
    {71, "F Major - _ A C", "F", &FMajChord},
}};

// Evaluated at compile time: any row whose Number is not its position plus one fails the build, so
// inserting or removing a row means renumbering every row after it.
constexpr bool NumberedInOrder() {
    for (int i = 0; i < kChordProblemCount; ++i)
        if (kChordProblems[i].Number != i + 1) return false;
    return true;
}
static_assert(NumberedInOrder(), "row n is the n-th entry");

// n runs from 1 to kChordProblemCount; at() throws std::out_of_range outside that, and n = 0 wraps
// to a huge index and throws too. For example n = 49 reads index 48, "C Major - C E _" with
// expected note "G", on the same recording as row 19.
const ChordProblem& ChordProblemRow(int n) { return kChordProblems.at(n - 1); }
