#include "wRhythm1.h"

#include "Catalog.h"
#include "Rhythm1Problems.h"
#include "mGlobals.h"
#include "wResults.h"

#include <array>

using fw::ControlRecord;

namespace {
const fw::Color kBarRed{0xC3, 0x00, 0x07};
const fw::Color kGrey{0x80, 0x80, 0x80};
const fw::Color kBlack{0x00, 0x00, 0x00};
const fw::Color kRed{0xFF, 0x00, 0x00};

using CanvasMember = fw::Canvas* wRhythm1::*;

// The answer canvases by answer number, at their places in the layout.
struct Place {
    CanvasMember canvas;
    int left, top;
};
constexpr std::array<Place, 4> kPlaces{{
    {&wRhythm1::Canvas1, 43, 224},
    {&wRhythm1::Canvas4, 290, 224},
    {&wRhythm1::Canvas5, 43, 300},
    {&wRhythm1::Canvas6, 290, 300},
}};

// How the correct canvas slides towards the middle after a wrong answer, by answer
// number. The lower row also rises; after the upper row's slides the hidden lower
// canvases are moved aside, so that "Continue" puts them back too.
struct Slide {
    std::array<CanvasMember, 3> hiddenFirst;
    int steps, leftPerStep;
    bool rising;
    bool lowerRowAside;
};
constexpr std::array<Slide, 4> kSlides{{
    {{&wRhythm1::Canvas4, &wRhythm1::Canvas5, &wRhythm1::Canvas6}, 62, +2, false, true},
    {{&wRhythm1::Canvas1, &wRhythm1::Canvas5, &wRhythm1::Canvas6}, 60, -2, false, true},
    {{&wRhythm1::Canvas1, &wRhythm1::Canvas4, &wRhythm1::Canvas6}, 62, +2, true, false},
    {{&wRhythm1::Canvas4, &wRhythm1::Canvas5, &wRhythm1::Canvas1}, 60, -2, true, false},
}};

ControlRecord AnswerCanvas(const char* name, const Place& place) {
    return {.Name = name, .Left = place.left, .Top = place.top, .Width = 240, .Height = 64};
}
ControlRecord Bar(const char* name, int top) {
    return {.Name = name, .Left = 10, .Top = top, .Width = 570, .Height = 14, .FillColor = kBarRed,
            .BorderTopLeft = kGrey, .BorderBottomRight = kBlack, .BorderWidth = 1};
}
}  // namespace

wRhythm1::wRhythm1() : DrillWindow("Rhythm Recognition 1", 589, 400, bRhythm1IsOpen) {}

void wRhythm1::_CreateControls0() {
    Canvas1 = New<fw::Canvas>(AnswerCanvas("Canvas1", kPlaces[0]));
    StaticText1 = New<fw::StaticText>(ControlRecord{.Name = "StaticText1", .Left = 20, .Top = 186, .Width = 548,
        .Height = 36, .Text = "Select the notation that matches the audio.", .TextFont = "Charcoal", .TextSize = 24,
        .TextColor = kBlack, .TextAlign = 1, .Multiline = true});
    StaticText2 = New<fw::StaticText>(ControlRecord{.Name = "StaticText2", .Left = 55, .Top = 10, .Width = 200,
        .Height = 22, .Text = "Score: -", .TextFont = "Charcoal", .TextSize = 18, .TextColor = {0xED, 0x18, 0x1E}});
    StaticText3 = New<fw::StaticText>(ControlRecord{.Name = "StaticText3", .Left = 337, .Top = 10, .Width = 225,
        .Height = 22, .Text = "Questions Remaining: -", .TextFont = "Charcoal", .TextSize = 18,
        .TextColor = {0x2F, 0x8B, 0x20}});
    Canvas4 = New<fw::Canvas>(AnswerCanvas("Canvas4", kPlaces[1]));
    Canvas5 = New<fw::Canvas>(AnswerCanvas("Canvas5", kPlaces[2]));
    Canvas6 = New<fw::Canvas>(AnswerCanvas("Canvas6", kPlaces[3]));
    BevelButton1 = New<fw::BevelButton>(ControlRecord{.Name = "BevelButton1", .Left = 111, .Top = 57, .Width = 140,
        .Height = 126, .Text = "LISTEN", .TextFont = "Charcoal", .TextSize = 12, .TextColor = kBlack,
        .IconAlign = 2, .IconDX = 5, .CaptionPlacement = 2});
    BevelButton1->SetIcon(ListenButton());
    StaticText4 = New<fw::StaticText>(ControlRecord{.Name = "StaticText4", .Left = 323, .Top = 93, .Width = 165,
        .Height = 60, .Text = "Listen to the audio clip again and compare it to the correct answer then continue.",
        .TextFont = "Charcoal", .TextSize = 12, .TextColor = kBlack, .Multiline = true, .Visible = false});
    // Below the window until a wrong answer brings it up.
    PushButton1 = New<fw::PushButton>(ControlRecord{.Name = "PushButton1", .Left = 172, .Top = 397, .Width = 245,
        .Height = 22, .Text = "Continue", .TextFont = "Charcoal", .TextSize = 12, .Visible = false, .Enabled = false,
        .Default = true});
    Rectangle1 = New<fw::Rectangle>(Bar("Rectangle1", 37));
    Rectangle2 = New<fw::Rectangle>(Bar("Rectangle2", 373));

    Canvas1->MouseDown = Bind(&wRhythm1::Canvas1_MouseDown);
    Canvas4->MouseDown = Bind(&wRhythm1::Canvas4_MouseDown);
    Canvas5->MouseDown = Bind(&wRhythm1::Canvas5_MouseDown);
    Canvas6->MouseDown = Bind(&wRhythm1::Canvas6_MouseDown);
    BevelButton1->Action = Bind(&wRhythm1::BevelButton1_Action);
    PushButton1->Action = Bind(&wRhythm1::PushButton1_Action);
}

bool wRhythm1::Canvas1_MouseDown(int, int) {
    iMyAnswer = 1;
    mRhythmClicked();
    return false;
}
bool wRhythm1::Canvas4_MouseDown(int, int) {
    iMyAnswer = 2;
    mRhythmClicked();
    return false;
}
bool wRhythm1::Canvas5_MouseDown(int, int) {
    iMyAnswer = 3;
    mRhythmClicked();
    return false;
}
bool wRhythm1::Canvas6_MouseDown(int, int) {
    iMyAnswer = 4;
    mRhythmClicked();
    return false;
}

// "Continue": counts the problem a wrong answer left standing.
void wRhythm1::PushButton1_Action() {
    if (bAnswer) return;
    iQuestionsRemaining -= 1;
    ShowRemaining();
    if (iQuestionsRemaining > 0) {
        if (!PlayAndWait(sContinue(), 80)) return;
        PushButton1->SetVisible(false);
        PushButton1->SetEnabled(false);
        PushButton1->SetTop(PushButton1->Top() + 100);
        StaticText4->SetVisible(false);
        for (const Place& place : kPlaces) {
            fw::Canvas* canvas = this->*place.canvas;
            if (canvas->Left() == place.left) continue;
            canvas->SetVisible(false);
            canvas->SetLeft(place.left);
            canvas->SetTop(place.top);
            canvas->Refresh(true);
        }
        bAnswer = true;
        mSelectProblem();
    } else {
        // Nothing is played here: a sound still sounding, as a rule the wrong-answer
        // sound, is let finish before the results.
        if (!WaitFor(sContinue())) return;
        if (!WaitFor(sCorrectOctaves())) return;
        if (!WaitFor(sWrongLaser())) return;
        wResults::Instance()->Show();   // its opening closes this window
    }
}

void wRhythm1::Event_Open() {
    bRhythm1IsOpen = true;
    Instance()->mAppearanceUpdate();
    bAnswer = true;
    ShowScore();
    iQuestionsRemaining = iTotalQuestions;
    ShowRemaining();
    mSelectProblem();
}

// Presents the next problem in an arrangement of its own: the previous problem's
// sound is left playing, and no canvas is moved.
void wRhythm1::mSelectProblem() {
    iMyAnswer = 0;
    const int a = 1 + int(fw::Rnd() * kRhythm1Arrangements);
    const int n = DrawUnaskedProblem(kRhythm1ProblemCount);
    if (n == 0) return;
    sQuestionString = "Select the notation that matches the audio.";
    const Rhythm1Arrangement& shown = Rhythm1ArrangementRow(n, a);
    fw::Sound sound = Rhythm1ProblemRow(n).PatternSound();
    pAns1 = shown.Canvas[0]();
    pAns2 = shown.Canvas[1]();
    pAns3 = shown.Canvas[2]();
    pAns4 = shown.Canvas[3]();
    iCorrectAnswerIs = shown.CorrectCanvas;
    if (StaticText1->Text() != sQuestionString) {
        StaticText1->SetTextColor(kBlack);
        StaticText1->SetText(sQuestionString);
    }
    Canvas1->SetBackdrop(pAns1);
    Canvas4->SetBackdrop(pAns2);
    Canvas5->SetBackdrop(pAns3);
    Canvas6->SetBackdrop(pAns4);
    for (const Place& place : kPlaces)
        if (!(this->*place.canvas)->Visible()) (this->*place.canvas)->SetVisible(true);
    sCorrectAnswerString = "The correct answer was ";
    bProblemAsked[n] = true;
    sndTheSound = sound;
    if (!sndTheSound) return;
    sndTheSound.SetVolume(100);
    sndTheSound.Play();
}

// Judges the click whose canvas stands in iMyAnswer: by canvas number, never by picture.
void wRhythm1::mRhythmClicked() {
    if (!bAnswer) return;
    if (iMyAnswer == 0) {
        fw::Beep();
        return;
    }
    if (iMyAnswer == iCorrectAnswerIs) {
        if (!PlayAndWait(sCorrectOctaves(), 60)) return;
        iScore += 1;
        ShowScore();
        iQuestionsRemaining -= 1;
        ShowRemaining();
        if (iQuestionsRemaining > 0)
            mSelectProblem();
        else
            wResults::Instance()->Show();   // its opening closes this window
        return;
    }
    bAnswer = false;
    StaticText1->SetTextColor(kRed);
    StaticText1->SetText(sCorrectAnswerString);
    StaticText4->SetVisible(true);
    sWrongLaser().SetVolume(45);
    sWrongLaser().Play();

    const Slide& slide = kSlides.at(iCorrectAnswerIs - 1);
    for (CanvasMember hidden : slide.hiddenFirst) (this->*hidden)->SetVisible(false);
    if (!mSlide(this->*kPlaces.at(iCorrectAnswerIs - 1).canvas, slide.steps, slide.leftPerStep, slide.rising)) return;
    if (slide.lowerRowAside) {
        Canvas5->SetLeft(Canvas5->Left() - 100);
        Canvas6->SetLeft(Canvas6->Left() + 100);
    }
    PushButton1->SetLeft(170);
    PushButton1->SetTop(342);
    PushButton1->SetEnabled(true);
    PushButton1->SetVisible(true);
}

void wRhythm1::mAppearanceUpdate() {
    for (fw::Control* c :
         std::initializer_list<fw::Control*>{StaticText1, StaticText2, StaticText3, StaticText4, PushButton1})
        c->SetTextFont("Geneva");
}

// One step a display frame: a move, an immediate redraw of the one canvas, a yield.
// A rising step takes 0.15 off Top and truncates, so Top rises one pixel a step.
// False when the window closed meanwhile.
bool wRhythm1::mSlide(fw::Canvas* canvas, int steps, int leftPerStep, bool rising) {
    for (int i = 0; i < steps; ++i) {
        canvas->SetLeft(canvas->Left() + leftPerStep);
        if (rising) canvas->SetTop(static_cast<int>(static_cast<double>(canvas->Top()) - 0.15));
        canvas->Refresh(true);
        if (!Yield()) return false;
    }
    return true;
}
