/*
 * Runs the dictation drill window: it builds a palette of time signatures, notes, rests, a dot and
 * a delete key above a row of 16 answer slots, and turns each palette click into a picture in the
 * next slot plus a code appended to sPlayerNotation. mSelectProblem clears the row, draws an
 * unasked problem and plays it. PushButton1 compares the built string with the problem's notation
 * or its alternative. A right answer scores and moves on; a wrong one blocks input and shows the
 * correct picture until PushButton2 continues. slotCodes_ mirrors the row so the dot and delete
 * know what the last slot holds.
 */
#include "wRhythm2.h"

#include "Catalog.h"
#include "Rhythm2Problems.h"
#include "mGlobals.h"
#include "wResults.h"

#include <algorithm>

using fw::ControlRecord;

namespace {
const fw::Color kRed{0xC3, 0x00, 0x07};
const fw::Color kGrey{0x80, 0x80, 0x80};
const fw::Color kBlack{0x00, 0x00, 0x00};
const char* const kInstruction = "Click the buttons below to illustrate the rhythm that you hear.";

// What the dot makes of the last placed note; no other element takes a dot.
struct DottedForm {
    // The six-letter code a note carries before the dot; the last slot's code is compared against
    // it.
    const char* Undotted;
    // Replaces the undotted code in both the slot and the notation string; it need not be six
    // letters long, as the EIGHTH entry shows.
    const char* Dotted;
    fw::Picture (*Picture)();
};
// A last element not listed here, such as a whole note, a rest or a note already dotted, is
// refused by the dot.
constexpr DottedForm kDottedForms[] = {
    {"HALFNO", "DOTHAL", &R2DottedHalf},
    {"QUARTE", "DOTQUA", &R2DottedQuarter},
    {"EIGHTH", "DOTEIGH", &R2DottedEighth},
    {"SIXTEE", "DOTSIX", &R2DottedSixteenth},
};

// Palette buttons share the 48 by 78 size of an answer slot.
ControlRecord Element(const char* name, int left, int top) {
    return {.Name = name, .Left = left, .Top = top, .Width = 48, .Height = 78};
}
// The red strips above and below the drill; with a border width of 1 the rectangle draws one grey
// line on its top and left and one black line on its bottom and right.
ControlRecord Bar(const char* name, int top) {
    return {.Name = name, .Left = 6, .Top = top, .Width = 785, .Height = 14, .FillColor = kRed,
            .BorderTopLeft = kGrey, .BorderBottomRight = kBlack, .BorderWidth = 1};
}

// Drops the last n characters, clamped to the length so it never wraps: with s = "24TIMEHALFNO"
// and n = 6 it leaves "24TIME", and an n larger than the string empties it.
void CutEnd(fw::String& s, size_t n) { s.resize(s.size() - std::min(n, s.size())); }
}  // namespace

wRhythm2::wRhythm2() : DrillWindow("Rhythm Recognition 2", 797, 530, bRhythm2IsOpen) {}

// Both halves must run before any AnswerSlot call, since the slot array reads all 16 pointers and
// slots 8 to 16 come from the second half.
void wRhythm2::CreateControls() {
    _CreateControls0();
    _CreateControls1();
}

// Slot i is named Canvas(16 + i) and placed 49 pixels after the previous one: slot 1 is Canvas17
// at left 7, slot 16 is Canvas32 at left 742, leaving a 1 pixel gap between the 48 pixel slots.
fw::Canvas* wRhythm2::NewAnswerSlot(int i) {
    auto* slot = New<fw::Canvas>(ControlRecord{.Name = "Canvas" + fw::Str(16 + i), .Left = 7 + 49 * (i - 1),
                                               .Top = 379, .Width = 48, .Height = 78});
    slot->SetBackdrop(R2Blank());
    return slot;
}

void wRhythm2::_CreateControls0() {
    StaticText1 = New<fw::StaticText>(ControlRecord{.Name = "StaticText1", .Left = 36, .Top = 71, .Width = 802,
        .Height = 38, .Text = kInstruction, .TextFont = "Charcoal", .TextSize = 18, .TextColor = kBlack,
        .Multiline = true});
    StaticText2 = New<fw::StaticText>(ControlRecord{.Name = "StaticText2", .Left = 68, .Top = 11, .Width = 240,
        .Height = 22, .Text = "Score: -", .TextFont = "Charcoal", .TextSize = 18, .TextColor = {0xED, 0x18, 0x1E}});
    StaticText3 = New<fw::StaticText>(ControlRecord{.Name = "StaticText3", .Left = 328, .Top = 11, .Width = 315,
        .Height = 22, .Text = "Questions Remaining: -", .TextFont = "Charcoal", .TextSize = 18,
        .TextColor = {0x2F, 0x8B, 0x20}});
    // PushButton1 and PushButton2 are both default buttons; only one is enabled at a time, so
    // Return presses whichever the current state offers.
    PushButton1 = New<fw::PushButton>(ControlRecord{.Name = "PushButton1", .Left = 30, .Top = 467, .Width = 190,
        .Height = 24, .Text = "Check My Answer", .TextFont = "Charcoal", .TextSize = 18, .Enabled = false,
        .Default = true});
    PushButton1->Action = Bind(&wRhythm2::PushButton1_Action);
    // Hidden until a wrong answer, when PushButton1_Action fills it from sCorrectAnswerString and
    // shows it.
    StaticText4 = New<fw::StaticText>(ControlRecord{.Name = "StaticText4", .Left = 559, .Top = 116, .Width = 225,
        .Height = 20, .Text = "The correct answer was", .TextFont = "Charcoal", .TextSize = 18, .TextColor = kBlack,
        .Visible = false});
    PushButton2 = New<fw::PushButton>(ControlRecord{.Name = "PushButton2", .Left = 559, .Top = 251, .Width = 218,
        .Height = 24, .Text = "OK", .TextFont = "Charcoal", .TextSize = 18, .Visible = false, .Enabled = false,
        .Default = true});
    PushButton2->Action = Bind(&wRhythm2::PushButton2_Action);
    // IconAlign 2 with CaptionPlacement 2 makes the framework draw the icon at the left edge, 5
    // pixels in, and centre the caption in the room to its right.
    BevelButton1 = New<fw::BevelButton>(ControlRecord{.Name = "BevelButton1", .Left = 36, .Top = 121, .Width = 140,
        .Height = 126, .Text = "LISTEN", .TextFont = "Charcoal", .TextSize = 12, .TextColor = kBlack,
        .IconAlign = 2, .IconDX = 5, .CaptionPlacement = 2});
    BevelButton1->SetIcon(ListenButton());
    BevelButton1->Action = Bind(&wRhythm2::BevelButton1_Action);

    // Top palette row, the note values; each handler passes its own canvas so the slot receives
    // the same picture.
    Canvas1 = New<fw::Canvas>(Element("Canvas1", 218, 203));
    Canvas1->SetBackdrop(R2WholeNote());
    Canvas1->MouseDown = Bind(&wRhythm2::Canvas1_MouseDown);
    Canvas4 = New<fw::Canvas>(Element("Canvas4", 273, 203));
    Canvas4->SetBackdrop(R2HalfNote());
    Canvas4->MouseDown = Bind(&wRhythm2::Canvas4_MouseDown);
    Canvas5 = New<fw::Canvas>(Element("Canvas5", 327, 203));
    Canvas5->SetBackdrop(R2QuarterNote());
    Canvas5->MouseDown = Bind(&wRhythm2::Canvas5_MouseDown);
    Canvas6 = New<fw::Canvas>(Element("Canvas6", 381, 203));
    Canvas6->SetBackdrop(R2EighthNote());
    Canvas6->MouseDown = Bind(&wRhythm2::Canvas6_MouseDown);
    Canvas7 = New<fw::Canvas>(Element("Canvas7", 435, 203));
    Canvas7->SetBackdrop(R2SixteenthNote());
    Canvas7->MouseDown = Bind(&wRhythm2::Canvas7_MouseDown);

    // Second row: rests, then the dot, which rewrites the last note rather than filling a slot.
    Canvas8 = New<fw::Canvas>(Element("Canvas8", 218, 286));
    Canvas8->SetBackdrop(R2WholeRest());
    Canvas8->MouseDown = Bind(&wRhythm2::Canvas8_MouseDown);
    Canvas9 = New<fw::Canvas>(Element("Canvas9", 273, 286));
    Canvas9->SetBackdrop(R2HalfRest());
    Canvas9->MouseDown = Bind(&wRhythm2::Canvas9_MouseDown);
    Canvas10 = New<fw::Canvas>(Element("Canvas10", 327, 286));
    Canvas10->SetBackdrop(R2QuarterRest());
    Canvas10->MouseDown = Bind(&wRhythm2::Canvas10_MouseDown);
    Canvas11 = New<fw::Canvas>(Element("Canvas11", 381, 286));
    Canvas11->SetBackdrop(R2EighthRest());
    Canvas11->MouseDown = Bind(&wRhythm2::Canvas11_MouseDown);
    Canvas12 = New<fw::Canvas>(Element("Canvas12", 435, 286));
    Canvas12->SetBackdrop(R2SixteenthRest());
    Canvas12->MouseDown = Bind(&wRhythm2::Canvas12_MouseDown);
    Canvas13 = New<fw::Canvas>(Element("Canvas13", 488, 286));
    Canvas13->SetBackdrop(R2Dot());
    Canvas13->MouseDown = Bind(&wRhythm2::Canvas13_MouseDown);

    // Time signatures, accepted only into slot 1.
    Canvas14 = New<fw::Canvas>(Element("Canvas14", 219, 121));
    Canvas14->SetBackdrop(R224Time());
    Canvas14->MouseDown = Bind(&wRhythm2::Canvas14_MouseDown);
    Canvas15 = New<fw::Canvas>(Element("Canvas15", 274, 121));
    Canvas15->SetBackdrop(R234Time());
    Canvas15->MouseDown = Bind(&wRhythm2::Canvas15_MouseDown);
    Canvas16 = New<fw::Canvas>(Element("Canvas16", 328, 121));
    Canvas16->SetBackdrop(R244Time());
    Canvas16->MouseDown = Bind(&wRhythm2::Canvas16_MouseDown);

    Rectangle1 = New<fw::Rectangle>(Bar("Rectangle1", 40));
    Rectangle2 = New<fw::Rectangle>(Bar("Rectangle2", 499));

    Canvas17 = NewAnswerSlot(1);
    Canvas18 = NewAnswerSlot(2);
    Canvas19 = NewAnswerSlot(3);
    Canvas20 = NewAnswerSlot(4);
    Canvas21 = NewAnswerSlot(5);
    Canvas22 = NewAnswerSlot(6);
    Canvas23 = NewAnswerSlot(7);
}

void wRhythm2::_CreateControls1() {
    Canvas24 = NewAnswerSlot(8);
    Canvas25 = NewAnswerSlot(9);
    Canvas26 = NewAnswerSlot(10);
    Canvas27 = NewAnswerSlot(11);
    Canvas28 = NewAnswerSlot(12);
    Canvas29 = NewAnswerSlot(13);
    Canvas30 = NewAnswerSlot(14);
    Canvas31 = NewAnswerSlot(15);
    Canvas32 = NewAnswerSlot(16);

    Canvas2 = New<fw::Canvas>(Element("Canvas2", 541, 286));
    Canvas2->SetBackdrop(R2Delete());
    Canvas2->MouseDown = Bind(&wRhythm2::Canvas2_MouseDown);
    // Receives the problem's notation picture in mSelectProblem; visible only between a wrong
    // answer and OK.
    Canvas45 = New<fw::Canvas>(ControlRecord{.Name = "Canvas45", .Left = 545, .Top = 139, .Width = 240,
        .Height = 108, .Visible = false});
}

// The array is rebuilt from the current pointers on each call; .at throws std::out_of_range for
// any i outside 1 to 16, so AnswerSlot(16) gives Canvas32 and AnswerSlot(0) throws.
fw::Canvas* wRhythm2::AnswerSlot(int i) const {
    const std::array<fw::Canvas*, 16> slots{Canvas17, Canvas18, Canvas19, Canvas20, Canvas21, Canvas22,
                                            Canvas23, Canvas24, Canvas25, Canvas26, Canvas27, Canvas28,
                                            Canvas29, Canvas30, Canvas31, Canvas32};
    return slots.at(size_t(i - 1));
}

// The alternative is tested only when non-empty, so an empty sPlayerNotation cannot match a
// problem that has none.
void wRhythm2::PushButton1_Action() {
    const bool correct = sPlayerNotation == sCorrectNotation ||
                         (!sCorrectNotation2.empty() && sPlayerNotation == sCorrectNotation2);
    if (correct) {
        // When PlayAndWait returns false the handler stops here, before the score or the count
        // changes.
        if (!PlayAndWait(sCorrectOctaves(), 60)) return;
        iScore += 1;
        ShowScore();
        iQuestionsRemaining -= 1;
        ShowRemaining();
        // Reaching zero opens the results instead of drawing another problem.
        if (iQuestionsRemaining < 1)
            wResults::Instance()->Show();   // its opening closes this window
        else
            mSelectProblem();
    } else {
        // A wrong answer leaves the score and the remaining count alone; the count drops only when
        // OK is pressed.
        bAllowInput = false;   // the built row stays as it is beside the correct one
        sWrongLaser().SetVolume(45);
        sWrongLaser().Play();
        StaticText4->SetText(sCorrectAnswerString);
        PushButton2->SetEnabled(true);
        StaticText4->SetVisible(true);
        PushButton2->SetVisible(true);
        // Turning PushButton1 off and PushButton2 on moves the Return key to OK.
        PushButton1->SetEnabled(false);
        Canvas45->SetVisible(true);
    }
}

void wRhythm2::PushButton2_Action() {
    // The count is lowered before the continue sound, so on the last question the results open
    // without it.
    iQuestionsRemaining -= 1;
    ShowRemaining();
    if (iQuestionsRemaining < 1) {
        wResults::Instance()->Show();   // its opening closes this window
        return;
    }
    // A false return stops here with the correct answer still shown and the count already lowered.
    if (!PlayAndWait(sContinue(), 80)) return;
    StaticText4->SetVisible(false);
    PushButton2->SetVisible(false);
    PushButton2->SetEnabled(false);
    PushButton1->SetEnabled(true);
    // Cleared so the old picture cannot appear before mSelectProblem sets the next one.
    Canvas45->SetBackdrop(fw::Picture());
    Canvas45->SetVisible(false);
    mSelectProblem();
}

// Slot 1 is kept for the time signature, so notes and rests fill slots 2 to 16: with iMyAnswer = 1
// a quarter note goes to slot 2 and turns "44TIME" into "44TIMEQUARTE". At 16 the row is full and
// at 0 no signature is placed; either way only a message appears. Returning false means Mousing
// passes on no mouse-up.
bool wRhythm2::NoteOrRestClicked(fw::Canvas* canvas, const char* code) {
    if (!bAllowInput) return false;
    if (iMyAnswer >= 1 && iMyAnswer <= 15) {
        iMyAnswer += 1;
        PushButton1->SetEnabled(true);
        mFillInBlanks(iMyAnswer, code, canvas->Backdrop());
    } else if (iMyAnswer == 0) {
        fw::MsgBox("Time signature must be first element.");
    } else {
        fw::MsgBox("All elements have been filled.");
    }
    return false;
}

// Only an empty row takes a signature, which always lands in slot 1.
bool wRhythm2::TimeSignatureClicked(fw::Canvas* canvas, const char* code) {
    if (!bAllowInput) return false;
    if (iMyAnswer == 0) {
        iMyAnswer = 1;
        PushButton1->SetEnabled(true);
        mFillInBlanks(1, code, canvas->Backdrop());
    } else {
        fw::MsgBox("Time signature can only be first element.");
    }
    return false;
}

bool wRhythm2::Canvas1_MouseDown(int, int) { return NoteOrRestClicked(Canvas1, "WHOLEN"); }
bool wRhythm2::Canvas4_MouseDown(int, int) { return NoteOrRestClicked(Canvas4, "HALFNO"); }
bool wRhythm2::Canvas5_MouseDown(int, int) { return NoteOrRestClicked(Canvas5, "QUARTE"); }
bool wRhythm2::Canvas6_MouseDown(int, int) { return NoteOrRestClicked(Canvas6, "EIGHTH"); }
bool wRhythm2::Canvas7_MouseDown(int, int) { return NoteOrRestClicked(Canvas7, "SIXTEE"); }
bool wRhythm2::Canvas8_MouseDown(int, int) { return NoteOrRestClicked(Canvas8, "WHOLER"); }
bool wRhythm2::Canvas9_MouseDown(int, int) { return NoteOrRestClicked(Canvas9, "HALFRE"); }
bool wRhythm2::Canvas10_MouseDown(int, int) { return NoteOrRestClicked(Canvas10, "QUARTR"); }
bool wRhythm2::Canvas11_MouseDown(int, int) { return NoteOrRestClicked(Canvas11, "EIGHTR"); }
bool wRhythm2::Canvas12_MouseDown(int, int) { return NoteOrRestClicked(Canvas12, "SIXTER"); }

// The dot turns the last placed half, quarter, eighth or sixteenth note into its
// dotted form in place; it takes no slot of its own.
bool wRhythm2::Canvas13_MouseDown(int, int) {
    if (!bAllowInput) return false;
    // The refusals return true, so Mousing would pass the release to a MouseUp handler if one were
    // bound.
    if (iMyAnswer == 0) {
        fw::MsgBox("Time signature must be first element.");
        return true;
    }
    if (iMyAnswer == 1) {
        fw::MsgBox("Can't apply dot to time signature.");
        return true;
    }
    PushButton1->SetEnabled(true);
    // iMyAnswer is 2 to 16 here, so this reads the code of the last note or rest placed after the
    // signature.
    const fw::String& last = slotCodes_.at(size_t(iMyAnswer));
    const auto form = std::find_if(std::begin(kDottedForms), std::end(kDottedForms),
                                   [&](const DottedForm& f) { return last == f.Undotted; });
    if (form == std::end(kDottedForms)) {
        fw::MsgBox("Can't apply dot to this element.");
        return true;
    }
    // Each undotted code is six letters, so cutting 6 removes exactly it; mFillInBlanks then
    // overwrites the same slot and appends the dotted code, so "44TIMEQUARTE" becomes
    // "44TIMEDOTQUA".
    CutEnd(sPlayerNotation, 6);
    mFillInBlanks(iMyAnswer, form->Dotted, form->Picture());
    return false;
}

bool wRhythm2::Canvas14_MouseDown(int, int) { return TimeSignatureClicked(Canvas14, "24TIME"); }
bool wRhythm2::Canvas15_MouseDown(int, int) { return TimeSignatureClicked(Canvas15, "34TIME"); }
bool wRhythm2::Canvas16_MouseDown(int, int) { return TimeSignatureClicked(Canvas16, "44TIME"); }

// Delete takes away the last placed element, its whole code with it.
bool wRhythm2::Canvas2_MouseDown(int, int) {
    if (!bAllowInput) return false;
    if (iMyAnswer == 0) {
        fw::MsgBox("There are no elements to delete.");
    } else {
        AnswerSlot(iMyAnswer)->SetBackdrop(R2Blank());
        // The stored code gives the length to cut, since a dotted eighth adds seven letters, not
        // six: "44TIMEDOTEIGH" loses 7 and returns to "44TIME".
        CutEnd(sPlayerNotation, slotCodes_[size_t(iMyAnswer)].size());
        slotCodes_[size_t(iMyAnswer)].clear();
        iMyAnswer -= 1;
    }
    // An emptied row leaves nothing to check.
    if (iMyAnswer == 0) PushButton1->SetEnabled(false);
    return false;
}

void wRhythm2::Event_Open() {
    bRhythm2IsOpen = true;
    // Every text control switches from the Charcoal it was created with to Geneva.
    for (fw::Control* c : std::initializer_list<fw::Control*>{StaticText1, StaticText2, StaticText3, StaticText4,
                                                              PushButton1, PushButton2})
        c->SetTextFont("Geneva");
    ShowScore();
    // The remaining count restarts from iTotalQuestions on each opening; the score is shown as it
    // stands and is not reset here.
    iQuestionsRemaining = iTotalQuestions;
    ShowRemaining();
    mSelectProblem();
}

// Presents the next problem on an empty row; the previous problem's sound is left playing.
void wRhythm2::mSelectProblem() {
    // The row, the notations and slotCodes_ are cleared first, so a failed draw still leaves an
    // empty row that cannot be checked.
    iMyAnswer = 0;
    PushButton1->SetEnabled(false);
    sCorrectNotation = "";
    sCorrectNotation2 = "";
    sPlayerNotation = "";
    for (int i = 1; i <= 16; ++i) AnswerSlot(i)->SetBackdrop(R2Blank());
    slotCodes_.fill("");
    const int n = DrawUnaskedProblem(kRhythm2ProblemCount);
    // When DrawUnaskedProblem gives 0 no problem is set: no sound plays and bAllowInput keeps its
    // previous value.
    if (n == 0) return;
    sQuestionString = kInstruction;
    const Rhythm2Problem& row = Rhythm2ProblemRow(n);
    fw::Sound sound = row.PatternSound();
    fw::Picture picture = row.PatternPicture();
    // The instruction is rewritten, in black, only when the label shows something else.
    if (StaticText1->Text() != sQuestionString) {
        StaticText1->SetTextColor(kBlack);
        StaticText1->SetText(sQuestionString);
    }
    sCorrectAnswerString = "The correct answer was";
    sCorrectNotation = row.Notation;
    sCorrectNotation2 = row.Notation2;
    bProblemAsked[size_t(n)] = true;
    Canvas45->SetBackdrop(picture);
    sndTheSound = sound;
    sndTheSound.SetVolume(100);
    sndTheSound.Play();
    // Input opens only after the new notation and sound are in place.
    bAllowInput = true;
}

// An index outside 1 to 16 leaves the slots untouched but still appends the code; the dot passes
// the index it already filled so that slot is overwritten.
void wRhythm2::mFillInBlanks(int32_t index, const fw::String& code, const fw::Picture& picture) {
    if (index >= 1 && index <= 16) {
        AnswerSlot(index)->SetBackdrop(picture);
        slotCodes_[size_t(index)] = code;
    }
    sPlayerNotation += code;
}
