// "About Intervals": what an interval is, with an example of each from C.
#pragma once

#include "Framework.h"

class wHelpIntervals : public fw::Window {
public:
    static wHelpIntervals* Instance() { return Implicit<wHelpIntervals>(); }

    fw::StaticText* StaticText4 = nullptr;   // why intervals are worth learning
    fw::StaticText* StaticText3 = nullptr;   // the interval names
    fw::StaticText* StaticText1 = nullptr;   // the examples
    fw::StaticText* StaticText5 = nullptr;   // "Examples:"
    fw::StaticText* StaticText2 = nullptr;   // what an interval is

    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    void Event_Open() override;

protected:
    void mAppearanceUpdate();
};

// The two columns, one line per row after an empty first line, so that the rows
// start one line below "Examples:". Lines end in carriage returns.
namespace intervalpage {
inline constexpr const char* kExamples =
    "\r"
    "C to C#       \r"
    "C to D          \r"
    "C to Eb        \r"
    "C to E          \r"
    "C to F          \r"
    "C to G          \r"
    "C to Ab        \r"
    "C to A        \r"
    "C to Bb        \r"
    "C to B          \r"
    "C to C           ";
inline constexpr const char* kNames =
    "\r"
    "minor second\r"
    "major second\r"
    "minor third\r"
    "major third\r"
    "perfect fourth\r"
    "perfect fifth\r"
    "minor sixth\r"
    "major sixth\r"
    "minor seventh\r"
    "major seventh\r"
    "perfect octave";
}  // namespace intervalpage
