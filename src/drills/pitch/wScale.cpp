/*
 * Runs the scale recognition drill window: it lays out four answer buttons, Enter and OK, judges
 * the last chosen button number and animates the Canvas3 strip. A radio button's action stores its
 * number 1 to 4 in iMyAnswer, and Enter compares that with iCorrectAnswerIs, which nothing in this
 * file assigns. The wrong-answer path slides Canvas3 down 100 pixels, hides it and shows the
 * correct-answer text and OK; OK counts the problem, shows Canvas3 and slides it back up before
 * re-enabling the answers. As iQuestionsRemaining reaches 0, the results window is shown.
 */
#include "wScale.h"

#include "Catalog.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wResults.h"

using fw::ControlRecord;

namespace {
// Builds an 18-point Charcoal label; multiline and visible default to false and true, and only
// StaticText4 passes both to start hidden.
ControlRecord Text(const char* name, const char* text, int left, int top, int width, int height, fw::Color color,
                   bool multiline = false, bool visible = true) {
    return {.Name = name, .Left = left, .Top = top, .Width = width, .Height = height, .Text = text,
            .TextFont = "Charcoal", .TextSize = 18, .TextColor = color, .Multiline = multiline, .Visible = visible};
}
// Every answer button shares top 336, width 80 and a "-/-" caption; only the left varies, from 64
// to 334.
ControlRecord Answer(const char* name, int left) {
    return {.Name = name, .Left = left, .Top = 336, .Width = 80, .Height = 22, .Text = "-/-",
            .TextFont = "Charcoal", .TextSize = 18};
}
// Both buttons sit at left 429, and the shown flag sets Visible and Enabled together, so Enter
// starts usable while OK starts hidden and disabled.
ControlRecord Button(const char* name, const char* caption, int top, bool shown) {
    return {.Name = name, .Left = 429, .Top = top, .Width = 76, .Height = 24, .Text = caption,
            .TextFont = "Charcoal", .TextSize = 18, .Visible = shown, .Enabled = shown, .Default = true};
}
// The canvases carry geometry only; Canvas3 is the strip that SlideStrip moves.
ControlRecord Strip(const char* name, int left, int top, int width, int height) {
    return {.Name = name, .Left = left, .Top = top, .Width = width, .Height = height};
}
}  // namespace

// A window 400 high: Canvas3, at top 370 and 15 high, ends at 470 after sliding 100 pixels, below
// the window's bottom.
wScale::wScale() : DrillWindow("Scale Recognition", 589, 400, bScaleIsOpen) {}

// Creates the controls in Charcoal and binds the six action handlers; Event_Open switches their
// fonts to Geneva.
void wScale::_CreateControls0() {
    Canvas1 = New<fw::Canvas>(Strip("Canvas1", 5, 59, 343, 272));
    StaticText1 = New<fw::StaticText>(Text("StaticText1", "Question goes here.", 352, 116, 214, 174, {0, 0, 0}, true));
    StaticText2 = New<fw::StaticText>(Text("StaticText2", "Score: -", 55, 10, 200, 22, {0xED, 0x18, 0x1E}));
    StaticText3 = New<fw::StaticText>(Text("StaticText3", "Questions Remaining: -", 337, 10, 225, 22, {0x2F, 0x8B, 0x20}));
    RadioButton1 = New<fw::RadioButton>(Answer("RadioButton1", 64));
    RadioButton2 = New<fw::RadioButton>(Answer("RadioButton2", 156));
    RadioButton3 = New<fw::RadioButton>(Answer("RadioButton3", 245));
    RadioButton4 = New<fw::RadioButton>(Answer("RadioButton4", 334));
    PushButton1 = New<fw::PushButton>(Button("PushButton1", "Enter", 335, true));
    StaticText4 = New<fw::StaticText>(
        Text("StaticText4", "The correct answer was -/-.", 55, 368, 360, 20, {0, 0, 0}, false, false));
    PushButton2 = New<fw::PushButton>(Button("PushButton2", "OK", 367, false));
    Canvas2 = New<fw::Canvas>(Strip("Canvas2", 2, 37, 585, 15));
    Canvas3 = New<fw::Canvas>(Strip("Canvas3", 2, 370, 585, 15));

    RadioButton1->Action = Bind(&wScale::RadioButton1_Action);
    RadioButton2->Action = Bind(&wScale::RadioButton2_Action);
    RadioButton3->Action = Bind(&wScale::RadioButton3_Action);
    RadioButton4->Action = Bind(&wScale::RadioButton4_Action);
    PushButton1->Action = Bind(&wScale::PushButton1_Action);
    PushButton2->Action = Bind(&wScale::PushButton2_Action);
}

// The four answer buttons in order, for the select, clear and enable loops.
std::array<fw::RadioButton*, 4> wScale::AnswerButtons() const {
    return {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
}

// The number is recorded only once the click sound has ended.
void wScale::AnswerChosen(fw::RadioButton* button, int32_t k) {
    // Only a button that is now on records its number.
    if (!button->Value()) return;
    if (!PlayAndWait(sContinue(), 80)) return;
    iMyAnswer = k;
}

void wScale::RadioButton1_Action() { AnswerChosen(RadioButton1, 1); }
void wScale::RadioButton2_Action() { AnswerChosen(RadioButton2, 2); }
void wScale::RadioButton3_Action() { AnswerChosen(RadioButton3, 3); }
void wScale::RadioButton4_Action() { AnswerChosen(RadioButton4, 4); }

// 100 steps of one pixel, each redrawn and followed by 501 yields: the pace is a
// count of passes through the event loop, not a clock.
bool wScale::SlideStrip(int step) {
    for (int i = 0; i < 100; ++i) {
        Canvas3->SetTop(Canvas3->Top() + step);
        // Redrawn immediately, so each one-pixel move is seen.
        Canvas3->Refresh(true);
        if (!Pause(500) || !Yield()) return false;
    }
    return true;
}

void wScale::PushButton1_Action() {
    bool anySelected = false;
    for (fw::RadioButton* b : AnswerButtons()) anySelected = anySelected || b->Value();
    if (!anySelected) {
        fw::Beep();
        return;
    }
    // A correct answer is counted here; a wrong one is counted when OK is pressed, so each problem
    // lowers iQuestionsRemaining once.
    if (iMyAnswer == iCorrectAnswerIs) {
        if (!PlayAndWait(sCorrectOctaves(), 60)) return;
        iScore += 1;
        ShowScore();
        iQuestionsRemaining -= 1;
        ShowRemaining();
        for (fw::RadioButton* b : AnswerButtons()) b->SetValue(false);
        if (iQuestionsRemaining > 0)
            mSelectProblem();
        else
            wResults::Instance()->Show();
    } else {
        sWrongLaser().SetVolume(45);
        sWrongLaser().Play();
        // The wrong sound plays while the strip slides down; if the slide stops early, the answer
        // controls keep their state and OK is not offered.
        if (!SlideStrip(+1)) return;
        Canvas3->SetVisible(false);
        for (fw::RadioButton* b : AnswerButtons()) b->SetEnabled(false);
        StaticText4->SetText(sCorrectAnswerString);
        PushButton2->SetEnabled(true);
        StaticText4->SetVisible(true);
        PushButton2->SetVisible(true);
        PushButton1->SetEnabled(false);
    }
}

// The count drops first, so when it reaches 0 the results open without any sound or animation.
void wScale::PushButton2_Action() {
    iQuestionsRemaining -= 1;
    ShowRemaining();
    if (iQuestionsRemaining < 1) {
        wResults::Instance()->Show();
        return;
    }
    if (!PlayAndWait(sContinue(), 80)) return;
    // Made visible before sliding, so its climb from 470 back to 370 can be seen.
    Canvas3->SetVisible(true);
    StaticText4->SetVisible(false);
    PushButton2->SetVisible(false);
    PushButton2->SetEnabled(false);
    // If the slide stops early, the answers stay disabled and Enter stays off.
    if (!SlideStrip(-1)) return;
    for (fw::RadioButton* b : AnswerButtons()) b->SetEnabled(true);
    for (fw::RadioButton* b : AnswerButtons()) b->SetValue(false);
    PushButton1->SetEnabled(true);
    mSelectProblem();
}

// Its own "End This Round", which leaves the problem sound alone.
void wScale::AddMenuHandlers() {
    // Registers _FileEndThisRound_Action under the menu item name FileEndThisRound.
    _AddMenuHandler("FileEndThisRound", Bind(&wScale::_FileEndThisRound_Action));
}

// Restarts the remaining count at iTotalQuestions and shows the score without resetting it; the
// final mSelectProblem call does nothing.
void wScale::Event_Open() {
    bScaleIsOpen = true;
    for (fw::Control* c : std::initializer_list<fw::Control*>{StaticText1, StaticText2, StaticText3, StaticText4,
                                                              RadioButton1, RadioButton2, RadioButton3, RadioButton4,
                                                              PushButton1, PushButton2})
        c->SetTextFont("Geneva");
    ShowScore();
    iQuestionsRemaining = iTotalQuestions;
    ShowRemaining();
    mSelectProblem();
}

bool wScale::_FileEndThisRound_Action() {
    // The new chooser does not close this window: only four drills' flags are tested.
    wChooseLevel::Instance()->Show();
    return false;
}

// The window has no problems: nothing is drawn, shown or played.
void wScale::mSelectProblem() {}
