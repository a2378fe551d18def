/*
 * Builds the About Intervals window from five labels: a definition at the top, a two-column table
 * of example intervals beside their names, and a closing line. Event_Open sets every label's font
 * to the global sTheFont through mAppearanceUpdate.
 */
#include "wHelpIntervals.h"

#include "mGlobals.h"

using fw::ControlRecord;

namespace {
// Gives all five labels the same style; multiline is set only for the two table columns and the
// closing paragraph.
ControlRecord Text(const char* name, int left, int top, int width, int height, bool multiline, const char* text) {
    return ControlRecord{.Name = name, .Left = left, .Top = top, .Width = width, .Height = height, .Text = text,
        .TextFont = "Geneva", .TextSize = 12, .TextColor = fw::RGB(0, 0, 0), .TextAlign = 0, .Multiline = multiline};
}
}  // namespace

void wHelpIntervals::Layout() {
    ApplyRecord({.Title = "About Intervals", .Width = 366, .Height = 310, .Placement = 2, .CloseButton = true,
                 .MinimizeButton = true, .BackColor = fw::RGB(0xFF, 0xFF, 0xFF), .Visible = true});
}

void wHelpIntervals::CreateControls() { _CreateControls0(); }

void wHelpIntervals::_CreateControls0() {
    StaticText4 = New<fw::StaticText>(Text("StaticText4", 20, 241, 325, 49, true,
        "By learning to recognize intervals you will be able to better notate or realize in performance "
        "musical phrases you make up or hear others play."));
    StaticText3 = New<fw::StaticText>(Text("StaticText3", 173, 43, 105, 196, true, intervalpage::kNames));
    // The examples column spans 83 to 170 and the names column starts at 173, so row N of
    // kExamples sits beside row N of kNames. Both strings must keep the same number of lines.
    StaticText1 = New<fw::StaticText>(Text("StaticText1", 83, 43, 87, 196, true, intervalpage::kExamples));
    StaticText5 = New<fw::StaticText>(Text("StaticText5", 20, 43, 100, 20, false, "Examples:"));
    StaticText2 = New<fw::StaticText>(Text("StaticText2", 20, 11, 330, 20, false,
        "An interval is simply the distance between two notes. "));
}

void wHelpIntervals::Event_Open() { mAppearanceUpdate(); }

void wHelpIntervals::mAppearanceUpdate() {
    for (fw::StaticText* text : {StaticText1, StaticText2, StaticText3, StaticText4, StaticText5})
        text->SetTextFont(sTheFont);
}
