/*
 * Builds the About Chords window: one multiline label, 413 by 318 pixels, holding
 * chordpage::kText. Event_Open sets its font to "Geneva" again, the same font it was created with.
 */
#include "wHelpChords.h"

#include "mGlobals.h"

using fw::ControlRecord;

void wHelpChords::Layout() {
    ApplyRecord({.Title = "About Chords", .Width = 450, .Height = 346, .Placement = 0, .CloseButton = true,
                 .MinimizeButton = true, .BackColor = fw::RGB(0xFF, 0xFF, 0xFF), .Visible = true});
}

void wHelpChords::CreateControls() { _CreateControls0(); }

void wHelpChords::_CreateControls0() {
    StaticText1 = New<fw::StaticText>(ControlRecord{.Name = "StaticText1", .Left = 17, .Top = 12, .Width = 413, .Height = 318,
        .Text = chordpage::kText, .TextFont = "Geneva", .TextSize = 12, .TextColor = fw::RGB(0, 0, 0), .TextAlign = 0,
        .Multiline = true});
}

void wHelpChords::Event_Open() { StaticText1->SetTextFont("Geneva"); }

void wHelpChords::mAppearanceUpdate() { StaticText1->SetTextFont(sTheFont); }
