/*
 * Shows a drill's results and lets the student print them. Opening closes any drill window still
 * flagged open and folds to the short height. It plays a chime, then fills the score line from
 * iPracticeMode, iScore and iTotalQuestions. Print unfolds the window to show a name field, the
 * date and OK. OK prints a page built from those texts, then folds the window back. More Practice
 * shows the level chooser once its sounds finish, and Quit ends the program with exit code 0.
 */
#include "wResults.h"

#include "Catalog.h"
#include "Constants.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wChord.h"
#include "wInterval.h"
#include "wRhythm1.h"
#include "wRhythm2.h"

using fw::ControlRecord;

namespace {
// At 184 the window ends below the buttons at top 153 (bottom 173) and hides the name, date and OK
// row (tops 204 to 250). At 283 that row shows.
constexpr int kCollapsed = 184;
constexpr int kExpanded = 283;
}  // namespace

// Modes 1 to 4 map to a drill name, and any other value gives an empty title, so the score
// sentence then follows an empty first line. For example, mode 3 gives "Interval Identification".
fw::String DrillTitle(int32_t practiceMode) {
    switch (practiceMode) {
    case 1: return "Rhythm Recognition Level 1";
    case 2: return "Rhythm Recognition Level 2";
    case 3: return "Interval Identification";
    case 4: return "Chord Building";
    default: return "";
    }
}

void wResults::Layout() {
    // Laid out at the expanded height, and Event_Open folds it at once. With no close button, the
    // window is left only through its buttons.
    ApplyRecord({.Title = "Results", .Width = 521, .Height = kExpanded, .Placement = 2, .CloseButton = false,
                 .MinimizeButton = true, .BackColor = fw::RGB(0xFF, 0xFF, 0xFF), .Visible = true});
}

void wResults::CreateControls() { _CreateControls0(); }

void wResults::_CreateControls0() {
    PushButton1 = New<fw::PushButton>(ControlRecord{.Name = "PushButton1", .Left = 203, .Top = 153, .Width = 125, .Height = 20,
        .Text = "More Practice", .TextFont = "Charcoal", .TextSize = 12});
    PushButton1->Action = Bind(&wResults::PushButton1_Action);
    PushButton2 = New<fw::PushButton>(ControlRecord{.Name = "PushButton2", .Left = 401, .Top = 153, .Width = 69, .Height = 20,
        .Text = "Quit", .TextFont = "Charcoal", .TextSize = 12});
    PushButton2->Action = Bind(&wResults::PushButton2_Action);
    StaticText1 = New<fw::StaticText>(ControlRecord{.Name = "StaticText1", .Left = 48, .Top = 82, .Width = 400, .Height = 51,
        .Text = "Practice mode ( )\nYou scored - out of - questions.", .TextFont = "Charcoal", .TextSize = 18, .Multiline = true});
    Canvas1 = New<fw::Canvas>(ControlRecord{.Name = "Canvas1", .Left = 42, .Top = 13, .Width = 478, .Height = 57});
    Canvas1->SetBackdrop(pTitleReduced());
    // Negative Left and Top with width 62 leave only the strip from 0 to 30 inside the window, a
    // bar down the left edge.
    Rectangle1 = New<fw::Rectangle>(ControlRecord{.Name = "Rectangle1", .Left = -32, .Top = -11, .Width = 62, .Height = 531,
        .FillColor = fw::RGB(0xC3, 0x00, 0x07), .BorderTopLeft = fw::RGB(0, 0, 0), .BorderBottomRight = fw::RGB(0, 0, 0), .BorderWidth = 1});
    PushButton3 = New<fw::PushButton>(ControlRecord{.Name = "PushButton3", .Left = 401, .Top = 250, .Width = 69, .Height = 20,
        .Text = "OK", .TextFont = "Charcoal", .TextSize = 12, .Enabled = false});
    PushButton3->Action = Bind(&wResults::PushButton3_Action);
    PushButton4 = New<fw::PushButton>(ControlRecord{.Name = "PushButton4", .Left = 75, .Top = 153, .Width = 69, .Height = 20,
        .Text = "Print", .TextFont = "Charcoal", .TextSize = 12});
    PushButton4->Action = Bind(&wResults::PushButton4_Action);
    EditField1 = New<fw::TextField>(ControlRecord{.Name = "EditField1", .Left = 179, .Top = 204, .Width = 290, .Height = 29,
        .Text = "", .TextFont = "Charcoal", .TextSize = 18, .Enabled = false, .LimitText = 50});
    StaticText3 = New<fw::StaticText>(ControlRecord{.Name = "StaticText3", .Left = 48, .Top = 209, .Width = 125, .Height = 20,
        .Text = "Your Name:", .TextFont = "Charcoal", .TextSize = 18});
    StaticText4 = New<fw::StaticText>(ControlRecord{.Name = "StaticText4", .Left = 48, .Top = 240, .Width = 341, .Height = 27,
        .Text = "Date", .TextFont = "Charcoal", .TextSize = 18});
}

// The score text is written only in the open event, so the shared counters must hold the finished
// round before the window opens.
void wResults::Event_Open() {
    if (bRhythm1IsOpen) wRhythm1::Instance()->Close();
    if (bRhythm2IsOpen) wRhythm2::Instance()->Close();
    if (bIntervalIsOpen) wInterval::Instance()->Close();
    if (bChordIsOpen) wChord::Instance()->Close();

    SetWidth(521);
    SetHeight(kCollapsed);

    // When PlayAndWait returns false, the handler stops before the fonts and the score are set,
    // and the placeholder text stays.
    if (!PlayAndWait(sChime(), 80)) return;

    mAppearanceUpdate();
    const fw::String title = DrillTitle(iPracticeMode);
    // For example, iScore 7 and iTotalQuestions 10 give "You scored 7 correct out of 10
    // questions."
    const fw::String score = "You scored " + fw::Str(iScore) + " correct out of " + fw::Str(iTotalQuestions) + " questions.";
    StaticText1->SetText(title + fw::EndOfLine + score);
}

void wResults::Event_Close() {}

void wResults::mAppearanceUpdate() {
    for (fw::Control* c : std::initializer_list<fw::Control*>{StaticText1, StaticText3, StaticText4, EditField1})
        c->SetTextFont("Geneva");
    for (fw::Control* c : std::initializer_list<fw::Control*>{PushButton1, PushButton2, PushButton3, PushButton4})
        c->SetTextFont("Charcoal");
}

void wResults::PushButton1_Action() {
    // Each wait that returns false ends the handler, so the chooser appears only after both sounds
    // succeed. It is shown before this window closes.
    if (!PlayAndWait(sContinue(), 80)) return;
    if (!WaitFor(sChime())) return;
    // The chooser's opening closes an open interval window and sets iScore back to 0.
    wChooseLevel::Instance()->Show();
    Close();
}

void wResults::PushButton2_Action() { fw::Quit(0); }

// Print is hidden and disabled while unfolded, so it cannot be pressed again until OK folds the
// window back.
void wResults::PushButton4_Action() {
    SetWidth(521);
    SetHeight(kExpanded);
    EditField1->SetEnabled(true);
    PushButton3->SetEnabled(true);
    const fw::Date now;
    StaticText4->SetText(now.ShortDate() + "  " + now.ShortTime());
    EditField1->SetFocus();
    PushButton4->SetVisible(false);
    PushButton4->SetEnabled(false);
}

void wResults::PushButton3_Action() {
    const fw::String& eol = fw::EndOfLine;
    // The title picture and the text both start at (50, 100), so the leading line ends move the
    // name down the page. The date, a blank line and the score text follow.
    const fw::String text = " " + eol + eol + eol + eol + EditField1->Text() + eol + StaticText4->Text() + eol + eol +
                            StaticText1->Text() + eol;

    // The page goes to the printer when the handler ends, after the window has folded.
    std::unique_ptr<fw::Graphics> g = fw::OpenPrinterDialog();
    // A null context skips all drawing, and the window still folds back below.
    if (g) {
        g->DrawPicture(pTitleReduced(), 50, 100);
        g->SetForeColor(fw::RGB(0, 0, 0));
        g->SetTextFont("Geneva");
        g->SetTextSize(18);
        g->DrawString(text, 50, 100);
        // The award picture is drawn only on a perfect round, for example 10 of 10.
        if (iScore == iTotalQuestions) g->DrawPicture(pAwardGraphic(), 250, 300);
        g->DrawString(qv::kPublisherWebAddress, 50, 700);
    }

    // Restores the state from before Print: folded, Print usable, name field and OK disabled.
    SetWidth(521);
    SetHeight(kCollapsed);
    PushButton4->SetVisible(true);
    PushButton4->SetEnabled(true);
    EditField1->SetEnabled(false);
    PushButton3->SetEnabled(false);
}
