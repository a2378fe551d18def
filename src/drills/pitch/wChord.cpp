/*
 * Runs one chord-building round: each problem plays a triad with one note left out, and the
 * student spells the missing note on letter and accidental keys. Event_Open resets the remaining
 * count to the round's total and presents the first problem; mSelectProblem draws an unasked row,
 * plays it through the shared sndTheSound and stores the expected spelling. Enter compares the
 * typed text with it: a right answer scores and moves on, a wrong one shows the answer and waits
 * for OK, and both paths open wResults once no questions remain. bAllowButtonPress locks the keys
 * while the wrong-answer message is up.
 */
#include "wChord.h"

#include "Catalog.h"
#include "ChordProblems.h"
#include "mGlobals.h"
#include "wResults.h"

using fw::ControlRecord;

namespace {
const fw::Color kRed{0xC3, 0x00, 0x07};
const fw::Color kGrey{0x80, 0x80, 0x80};
const fw::Color kBlack{0x00, 0x00, 0x00};

// Defaults give left alignment, a single line and 18-point text; StaticText6 overrides the size to
// show the typed answer large.
ControlRecord Label(const char* name, const char* text, int left, int top, int width, int height, fw::Color color,
                    int align = 0, bool multiline = false, int size = 18) {
    return {.Name = name, .Left = left, .Top = top, .Width = width, .Height = height, .Text = text,
            .TextFont = "Charcoal", .TextSize = size, .TextColor = color, .TextAlign = align, .Multiline = multiline};
}
// Every key shares a 24-pixel height; the accidental and Clear keys pass width 80 to span two note
// keys.
ControlRecord Key(const char* name, const char* caption, int left, int top, int width = 40) {
    return {.Name = name, .Left = left, .Top = top, .Width = width, .Height = 24, .Text = caption,
            .TextFont = "Charcoal", .TextSize = 18, .TextColor = kBlack};
}
// Both horizontal bars share one width and differ only in their top.
ControlRecord Bar(const char* name, int top) {
    return {.Name = name, .Left = 10, .Top = top, .Width = 545, .Height = 14, .FillColor = kRed,
            .BorderTopLeft = kGrey, .BorderBottomRight = kBlack, .BorderWidth = 1};
}
}  // namespace

// Passes bChordIsOpen so that DrillWindow's Event_Close clears the same flag that Event_Open here
// sets.
wChord::wChord() : DrillWindow("Chord Building", 563, 400, bChordIsOpen) {}

void wChord::_CreateControls0() {
    StaticText1 = New<fw::StaticText>(Label("StaticText1", "Select the missing note to complete the chord.", 42, 65,
                                            500, 25, kBlack, 1, true));
    StaticText2 = New<fw::StaticText>(Label("StaticText2", "Score: -", 55, 11, 200, 22, {0xED, 0x18, 0x1E}));
    StaticText3 = New<fw::StaticText>(
        Label("StaticText3", "Questions Remaining: -", 300, 11, 240, 22, {0x2F, 0x8B, 0x20}));
    PushButton1 = New<fw::PushButton>(ControlRecord{.Name = "PushButton1", .Left = 428, .Top = 294, .Width = 76,
        .Height = 24, .Text = "Enter", .TextFont = "Charcoal", .TextSize = 18, .Default = true});
    StaticText4 = New<fw::StaticText>(ControlRecord{.Name = "StaticText4", .Left = 66, .Top = 338, .Width = 320,
        .Height = 20, .Text = "The correct answer was -/-.", .TextFont = "Charcoal", .TextSize = 18,
        .TextColor = {0xFF, 0x00, 0x00}, .Visible = false});
    PushButton2 = New<fw::PushButton>(ControlRecord{.Name = "PushButton2", .Left = 428, .Top = 337, .Width = 76,
        .Height = 24, .Text = "OK", .TextFont = "Charcoal", .TextSize = 18, .Visible = false, .Enabled = false,
        .Default = true});
    Rectangle1 = New<fw::Rectangle>(Bar("Rectangle1", 39));
    Rectangle2 = New<fw::Rectangle>(Bar("Rectangle2", 375));
    BevelButton1 = New<fw::BevelButton>(ControlRecord{.Name = "BevelButton1", .Left = 38, .Top = 107, .Width = 140,
        .Height = 126, .Text = "LISTEN", .TextFont = "Charcoal", .TextSize = 12, .TextColor = kBlack,
        .IconAlign = 2, .IconDX = 5, .CaptionPlacement = 2});
    BevelButton1->SetIcon(ListenButton());
    StaticText5 = New<fw::StaticText>(Label("StaticText5", "-", 201, 140, 342, 70, kBlack, 0, true));
    BevelButton2 = New<fw::BevelButton>(Key("BevelButton2", "C", 36, 256));
    BevelButton4 = New<fw::BevelButton>(Key("BevelButton4", "D", 77, 256));
    BevelButton5 = New<fw::BevelButton>(Key("BevelButton5", "Flat", 36, 282, 80));
    BevelButton6 = New<fw::BevelButton>(Key("BevelButton6", "E", 118, 256));
    BevelButton7 = New<fw::BevelButton>(Key("BevelButton7", "F", 159, 256));
    BevelButton9 = New<fw::BevelButton>(Key("BevelButton9", "G", 200, 256));
    BevelButton11 = New<fw::BevelButton>(Key("BevelButton11", "A", 241, 256));
    BevelButton13 = New<fw::BevelButton>(Key("BevelButton13", "B", 282, 256));
    StaticText6 = New<fw::StaticText>(Label("StaticText6", "", 416, 244, 100, 35, kBlack, 1, false, 36));
    BevelButton3 = New<fw::BevelButton>(Key("BevelButton3", "Sharp", 119, 282, 80));
    BevelButton8 = New<fw::BevelButton>(Key("BevelButton8", "Clear", 241, 282, 80));

    // BevelButton1 is bound to DrillWindow's handler, which restarts whatever sndTheSound holds.
    PushButton1->Action = Bind(&wChord::PushButton1_Action);
    PushButton2->Action = Bind(&wChord::PushButton2_Action);
    BevelButton1->Action = Bind(&wChord::BevelButton1_Action);
    BevelButton2->Action = Bind(&wChord::BevelButton2_Action);
    BevelButton4->Action = Bind(&wChord::BevelButton4_Action);
    BevelButton5->Action = Bind(&wChord::BevelButton5_Action);
    BevelButton6->Action = Bind(&wChord::BevelButton6_Action);
    BevelButton7->Action = Bind(&wChord::BevelButton7_Action);
    BevelButton9->Action = Bind(&wChord::BevelButton9_Action);
    BevelButton11->Action = Bind(&wChord::BevelButton11_Action);
    BevelButton13->Action = Bind(&wChord::BevelButton13_Action);
    BevelButton3->Action = Bind(&wChord::BevelButton3_Action);
    BevelButton8->Action = Bind(&wChord::BevelButton8_Action);
}

void wChord::PushButton1_Action() {
    if (sMyAnswer.empty()) {
        fw::Beep();
        return;
    }
    // Spelling counts: an enharmonic note is a different answer.
    if (sMyAnswer == sCorrectAnswerIs) {
        // A false result from PlayAndWait ends the handler before the score or the count changes.
        if (!PlayAndWait(sCorrectOctaves(), 60)) return;
        iScore += 1;
        ShowScore();
        iQuestionsRemaining -= 1;
        ShowRemaining();
        StaticText6->SetText("");
        sMyAnswer = "";
        // Example: in a round of 10, the tenth right answer takes the count from 1 to 0, so the
        // results window opens instead of a new problem.
        if (iQuestionsRemaining < 1) {
            wResults::Instance()->Show();   // its opening closes this window
            return;
        }
        mSelectProblem();
        bAllowButtonPress = true;
    } else {
        // Keys stay locked and Enter disabled until OK is pressed; the shown message is
        // sCorrectAnswerString, built in mSelectProblem.
        bAllowButtonPress = false;
        sWrongLaser().SetVolume(45);
        sWrongLaser().Play();
        StaticText4->SetText(sCorrectAnswerString);
        PushButton2->SetEnabled(true);
        StaticText4->SetVisible(true);
        PushButton2->SetVisible(true);
        PushButton1->SetEnabled(false);
    }
}

void wChord::PushButton2_Action() {
    // A wrong answer uses up its question here, once OK is pressed, and leaves the score
    // unchanged.
    iQuestionsRemaining -= 1;
    ShowRemaining();
    if (iQuestionsRemaining < 1) {
        wResults::Instance()->Show();   // its opening closes this window
        return;
    }
    // Unlike the right-answer path, the count has already dropped when a false result ends the
    // handler.
    if (!PlayAndWait(sContinue(), 80)) return;
    StaticText4->SetVisible(false);
    PushButton2->SetVisible(false);
    PushButton2->SetEnabled(false);
    StaticText6->SetText("");
    sMyAnswer = "";
    PushButton1->SetEnabled(true);
    mSelectProblem();
    bAllowButtonPress = true;
}

// A letter replaces whatever was typed, accidentals included.
void wChord::LetterKey(const char* letter) {
    if (!bAllowButtonPress) return;
    sMyAnswer = letter;
    StaticText6->SetText(sMyAnswer);
}

// An accidental needs a letter before it, and the answer holds four characters at most.
void wChord::AccidentalKey(const char* accidental) {
    if (!bAllowButtonPress) return;
    const size_t typed = sMyAnswer.size();
    // Example: "B" and then three sharps gives "B###"; a fourth sharp beeps, as does an accidental
    // with nothing typed yet.
    if (typed == 0 || typed >= 4) {
        fw::Beep();
        return;
    }
    sMyAnswer += accidental;
    StaticText6->SetText(sMyAnswer);
}

void wChord::BevelButton2_Action() { LetterKey("C"); }
void wChord::BevelButton4_Action() { LetterKey("D"); }
void wChord::BevelButton5_Action() { AccidentalKey("b"); }
void wChord::BevelButton6_Action() { LetterKey("E"); }
void wChord::BevelButton7_Action() { LetterKey("F"); }
void wChord::BevelButton9_Action() { LetterKey("G"); }
void wChord::BevelButton11_Action() { LetterKey("A"); }
void wChord::BevelButton13_Action() { LetterKey("B"); }
void wChord::BevelButton3_Action() { AccidentalKey("#"); }

// With nothing typed, Clear only beeps.
void wChord::BevelButton8_Action() {
    if (!bAllowButtonPress) return;
    if (sMyAnswer.empty()) {
        fw::Beep();
        return;
    }
    sMyAnswer = "";
    StaticText6->SetText(sMyAnswer);
}

void wChord::Event_Open() {
    bChordIsOpen = true;
    // Replaces the font from the control records for these eight controls only; the keys keep
    // theirs.
    for (fw::Control* c : std::initializer_list<fw::Control*>{StaticText1, StaticText2, StaticText3, StaticText4,
                                                              StaticText5, StaticText6, PushButton1, PushButton2})
        c->SetTextFont("Geneva");
    ShowScore();
    // The count is reset on every open, while iScore is only displayed here, not reset.
    iQuestionsRemaining = iTotalQuestions;
    ShowRemaining();
    mSelectProblem();
    bAllowButtonPress = true;
}

// Presents the next problem: the previous problem's chord is left playing.
void wChord::mSelectProblem() {
    // A 0 means the window closed or the program quit while drawing, so no problem is presented.
    const int n = DrawUnaskedProblem(kChordProblemCount);
    if (n == 0) return;
    const ChordProblem& row = ChordProblemRow(n);
    // The sound is fetched before the pause and the row is marked asked only at the end, so an
    // interrupted Pause leaves the row free for a later draw.
    fw::Sound sound = row.ChordSound();
    if (!Pause(650)) return;
    // Holding the chord in sndTheSound is what lets LISTEN replay it and End This Round stop it.
    sndTheSound = sound;
    sndTheSound.SetVolume(100);
    sndTheSound.Play();
    sQuestionString = row.Prompt;
    StaticText5->SetText(sQuestionString);
    // Example: n = 52 sets the prompt "F Major - F A _", the expected answer "C" and the message
    // "The correct answer was C."
    sCorrectAnswerIs = row.ExpectedNote;
    sCorrectAnswerString = "The correct answer was " + sCorrectAnswerIs + ".";
    bProblemAsked[n] = true;
}
