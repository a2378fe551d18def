/*
 * Runs the interval identification drill window: it builds its controls, plays a problem's
 * interval sound, takes the student's choice from eleven radio buttons and judges it on "Enter". A
 * radio button's action stores the interval's name in sMyAnswer, and Enter compares that with
 * sCorrectAnswerIs, which mSelectProblem copies from the drawn problem row. A correct answer
 * scores, counts the problem and draws the next one; a wrong one locks the answer buttons and
 * shows the correct answer until "OK" counts the problem and draws the next. When no questions
 * remain, the results window is shown, and the score, counts, sounds and asked-problem flags are
 * declared outside this class.
 */
#include "wInterval.h"

#include "Catalog.h"
#include "IntervalProblems.h"
#include "mGlobals.h"
#include "wResults.h"

using fw::ControlRecord;

namespace {
const fw::Color kRed{0xC3, 0x00, 0x07};
const fw::Color kGrey{0x80, 0x80, 0x80};
const fw::Color kBlack{0x00, 0x00, 0x00};

// Builds an answer radio button's layout, 20 high in 18-point Charcoal and 175 wide unless a width
// is given, as it is for the narrower RadioButton11 at 165.
ControlRecord Answer(const char* name, const char* caption, int left, int top, int width = 175) {
    return {.Name = name, .Left = left, .Top = top, .Width = width, .Height = 20, .Text = caption,
            .TextFont = "Charcoal", .TextSize = 18};
}
// Builds a full-width red bar, 570 by 14 at left 9, with a one-pixel grey top-left and black
// bottom-right border; only its top varies, 40 and 406 below.
ControlRecord Bar(const char* name, int top) {
    return {.Name = name, .Left = 9, .Top = top, .Width = 570, .Height = 14, .FillColor = kRed,
            .BorderTopLeft = kGrey, .BorderBottomRight = kBlack, .BorderWidth = 1};
}
}  // namespace

// Passes the title, the window size 589 by 437 and bIntervalIsOpen to DrillWindow; Event_Open sets
// that flag to true.
wInterval::wInterval() : DrillWindow("Interval Identification", 589, 437, bIntervalIsOpen) {}

// Creates the window's controls in Charcoal and then binds each handler; Event_Open later switches
// the text fonts to Geneva.
void wInterval::_CreateControls0() {
    StaticText1 = New<fw::StaticText>(ControlRecord{.Name = "StaticText1", .Left = 293, .Top = 103, .Width = 233,
        .Height = 63, .Text = "Select the interval that matches the audio.", .TextFont = "Charcoal", .TextSize = 18,
        .TextColor = {0x00, 0x00, 0x00}, .TextAlign = 1, .Multiline = true});
    StaticText2 = New<fw::StaticText>(ControlRecord{.Name = "StaticText2", .Left = 55, .Top = 11, .Width = 200,
        .Height = 22, .Text = "Score: -", .TextFont = "Charcoal", .TextSize = 18, .TextColor = {0xED, 0x18, 0x1E}});
    StaticText3 = New<fw::StaticText>(ControlRecord{.Name = "StaticText3", .Left = 337, .Top = 11, .Width = 225,
        .Height = 22, .Text = "Questions Remaining: -", .TextFont = "Charcoal", .TextSize = 18,
        .TextColor = {0x2F, 0x8B, 0x20}});
    RadioButton1 = New<fw::RadioButton>(Answer("RadioButton1", "Minor Second", 27, 213));
    RadioButton2 = New<fw::RadioButton>(Answer("RadioButton2", "Major Second", 219, 213));
    RadioButton3 = New<fw::RadioButton>(Answer("RadioButton3", "Minor Third", 27, 242));
    RadioButton4 = New<fw::RadioButton>(Answer("RadioButton4", "Major Third", 219, 242));
    PushButton1 = New<fw::PushButton>(ControlRecord{.Name = "PushButton1", .Left = 440, .Top = 279, .Width = 90,
        .Height = 24, .Text = "Enter", .TextFont = "Charcoal", .TextSize = 18, .Default = true});
    // Hidden until a wrong answer; its placeholder text is replaced with sCorrectAnswerString
    // before it is shown.
    StaticText4 = New<fw::StaticText>(ControlRecord{.Name = "StaticText4", .Left = 27, .Top = 369, .Width = 406,
        .Height = 20, .Text = "The correct answer was -/-.", .TextFont = "Charcoal", .TextSize = 18,
        .TextColor = {0xFF, 0x00, 0x00}, .Visible = false});
    // OK starts hidden and disabled; the wrong-answer path turns both on together and OK's own
    // action turns both off again.
    PushButton2 = New<fw::PushButton>(ControlRecord{.Name = "PushButton2", .Left = 440, .Top = 367, .Width = 90,
        .Height = 24, .Text = "OK", .TextFont = "Charcoal", .TextSize = 18, .Visible = false, .Enabled = false,
        .Default = true});
    Rectangle1 = New<fw::Rectangle>(Bar("Rectangle1", 40));
    Rectangle2 = New<fw::Rectangle>(Bar("Rectangle2", 406));
    RadioButton5 = New<fw::RadioButton>(Answer("RadioButton5", "Perfect Fourth", 27, 271));
    RadioButton6 = New<fw::RadioButton>(Answer("RadioButton6", "Perfect Fifth", 219, 271));
    RadioButton7 = New<fw::RadioButton>(Answer("RadioButton7", "Minor Sixth", 27, 300));
    RadioButton8 = New<fw::RadioButton>(Answer("RadioButton8", "Major Sixth", 219, 300));
    RadioButton9 = New<fw::RadioButton>(Answer("RadioButton9", "Minor Seventh", 27, 331));
    RadioButton10 = New<fw::RadioButton>(Answer("RadioButton10", "Major Seventh", 219, 331));
    // Alone in a third column at left 405, so it is given 165 instead of the default width.
    RadioButton11 = New<fw::RadioButton>(Answer("RadioButton11", "Perfect Octave", 405, 213, 165));
    BevelButton1 = New<fw::BevelButton>(ControlRecord{.Name = "BevelButton1", .Left = 97, .Top = 68, .Width = 140,
        .Height = 126, .Text = "LISTEN", .TextFont = "Charcoal", .TextSize = 12, .TextColor = {0x00, 0x00, 0x00},
        .IconAlign = 2, .IconDX = 5, .CaptionPlacement = 2});
    BevelButton1->SetIcon(ListenButton());

    RadioButton1->Action = Bind(&wInterval::RadioButton1_Action);
    RadioButton2->Action = Bind(&wInterval::RadioButton2_Action);
    RadioButton3->Action = Bind(&wInterval::RadioButton3_Action);
    RadioButton4->Action = Bind(&wInterval::RadioButton4_Action);
    PushButton1->Action = Bind(&wInterval::PushButton1_Action);
    PushButton2->Action = Bind(&wInterval::PushButton2_Action);
    RadioButton5->Action = Bind(&wInterval::RadioButton5_Action);
    RadioButton6->Action = Bind(&wInterval::RadioButton6_Action);
    RadioButton7->Action = Bind(&wInterval::RadioButton7_Action);
    RadioButton8->Action = Bind(&wInterval::RadioButton8_Action);
    RadioButton9->Action = Bind(&wInterval::RadioButton9_Action);
    RadioButton10->Action = Bind(&wInterval::RadioButton10_Action);
    RadioButton11->Action = Bind(&wInterval::RadioButton11_Action);
    BevelButton1->Action = Bind(&wInterval::BevelButton1_Action);
}

// Gathers the eleven answer buttons in display order so the select, clear and enable loops cover
// them all.
std::array<fw::RadioButton*, 11> wInterval::AnswerButtons() const {
    return {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6,
            RadioButton7, RadioButton8, RadioButton9, RadioButton10, RadioButton11};
}

// The answer is recorded only once its click sound has ended.
void wInterval::AnswerChosen(fw::RadioButton* button, const char* intervalName) {
    // Only a button that is now on records an answer; an action from a button that is off does
    // nothing.
    if (!button->Value()) return;
    // If PlayAndWait reports failure the choice is dropped, so sMyAnswer keeps whatever it held
    // before.
    if (!PlayAndWait(sContinue(), 80)) return;
    // These lowercase names must equal the problem row's ExpectedAnswer for Enter to judge the
    // answer correct.
    sMyAnswer = intervalName;
}

void wInterval::RadioButton1_Action() { AnswerChosen(RadioButton1, "minor second"); }
void wInterval::RadioButton2_Action() { AnswerChosen(RadioButton2, "major second"); }
void wInterval::RadioButton3_Action() { AnswerChosen(RadioButton3, "minor third"); }
void wInterval::RadioButton4_Action() { AnswerChosen(RadioButton4, "major third"); }

void wInterval::PushButton1_Action() {
    bool anySelected = false;
    // The or short-circuits, so once a selected button is found the rest are not queried.
    for (fw::RadioButton* b : AnswerButtons()) anySelected = anySelected || b->Value();
    if (!anySelected) {
        fw::Beep();
        return;
    }
    if (sMyAnswer == sCorrectAnswerIs) {
        // If the success sound reports failure, nothing is scored or counted and the problem stays
        // open.
        if (!PlayAndWait(sCorrectOctaves(), 60)) return;
        iScore += 1;
        ShowScore();
        // A correct answer counts the problem here; a wrong one leaves the counting to OK, so each
        // problem lowers iQuestionsRemaining once.
        iQuestionsRemaining -= 1;
        ShowRemaining();
        // Clearing the buttons makes Enter beep on the next problem until a new choice is made.
        for (fw::RadioButton* b : AnswerButtons()) b->SetValue(false);
        // With, for example, 10 total questions, the tenth counted problem brings the count to 0
        // and opens the results instead of a new problem.
        if (iQuestionsRemaining > 0)
            mSelectProblem();
        else
            wResults::Instance()->Show();   // its opening closes this window
    } else {
        // The wrong-answer sound is started without waiting, so the correct answer appears while
        // it plays.
        sWrongLaser().SetVolume(45);
        sWrongLaser().Play();
        // Disabling the answer buttons and Enter while enabling OK leaves OK as the way on to the
        // next problem.
        for (fw::RadioButton* b : AnswerButtons()) b->SetEnabled(false);
        StaticText4->SetText(sCorrectAnswerString);
        PushButton2->SetEnabled(true);
        StaticText4->SetVisible(true);
        PushButton2->SetVisible(true);
        PushButton1->SetEnabled(false);
    }
}

// OK after a wrong answer: counts the problem, then either opens the results or restores the
// answer controls and draws the next problem.
void wInterval::PushButton2_Action() {
    iQuestionsRemaining -= 1;
    ShowRemaining();
    // Tested before any sound plays, so when the last problem was the wrong one the results open
    // at once.
    if (iQuestionsRemaining < 1) {
        wResults::Instance()->Show();   // its opening closes this window
        return;
    }
    if (!PlayAndWait(sContinue(), 80)) return;
    StaticText4->SetVisible(false);
    PushButton2->SetVisible(false);
    PushButton2->SetEnabled(false);
    // The eleven buttons are enabled and cleared, so the new problem starts with no answer chosen.
    for (fw::RadioButton* b : AnswerButtons()) b->SetEnabled(true);
    for (fw::RadioButton* b : AnswerButtons()) b->SetValue(false);
    PushButton1->SetEnabled(true);
    mSelectProblem();
}

void wInterval::RadioButton5_Action() { AnswerChosen(RadioButton5, "perfect fourth"); }
void wInterval::RadioButton6_Action() { AnswerChosen(RadioButton6, "perfect fifth"); }
void wInterval::RadioButton7_Action() { AnswerChosen(RadioButton7, "minor sixth"); }
void wInterval::RadioButton8_Action() { AnswerChosen(RadioButton8, "major sixth"); }
void wInterval::RadioButton9_Action() { AnswerChosen(RadioButton9, "minor seventh"); }
void wInterval::RadioButton10_Action() { AnswerChosen(RadioButton10, "major seventh"); }
void wInterval::RadioButton11_Action() { AnswerChosen(RadioButton11, "perfect octave"); }

// Starts a round: fonts switch to Geneva, the remaining count restarts at iTotalQuestions and the
// first problem is drawn; the score is displayed but not reset here.
void wInterval::Event_Open() {
    bIntervalIsOpen = true;
    for (fw::Control* c : std::initializer_list<fw::Control*>{StaticText1, StaticText2, StaticText3, StaticText4})
        c->SetTextFont("Geneva");
    for (fw::RadioButton* b : AnswerButtons()) b->SetTextFont("Geneva");
    PushButton1->SetTextFont("Geneva");
    PushButton2->SetTextFont("Geneva");
    ShowScore();
    iQuestionsRemaining = iTotalQuestions;
    ShowRemaining();
    mSelectProblem();
}

// Presents the next problem: the previous problem's sound is left playing.
void wInterval::mSelectProblem() {
    // DrawUnaskedProblem returns a problem number out of kIntervalProblemCount, or 0, in which
    // case nothing is presented.
    const int n = DrawUnaskedProblem(kIntervalProblemCount);
    if (n == 0) return;
    const IntervalProblem& row = IntervalProblemRow(n);
    fw::Sound sound = row.IntervalSound();
    // If Pause reports failure, nothing is played or stored and the problem is not marked as
    // asked.
    if (!Pause(650)) return;
    sndTheSound = sound;
    sndTheSound.SetVolume(100);
    sndTheSound.Play();
    // The expected answer and its sentence come from the row; for example an ExpectedAnswer of
    // "major third" gives "The correct answer was major third.".
    sCorrectAnswerIs = row.ExpectedAnswer;
    sCorrectAnswerString = "The correct answer was " + sCorrectAnswerIs + ".";
    // Marked as asked only after the sound has started, so an early return above leaves the
    // problem drawable again.
    bProblemAsked[n] = true;
}
