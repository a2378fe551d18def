/*
 * Runs the chooser window where the player picks a drill and a round length. Event_Open closes any
 * drill window still flagged open, restores the radio buttons from the globals iPracticeMode and
 * iTotalQuestions, and slides the length row into its box. Clicking a drill button writes
 * iPracticeMode after a sound; the length buttons only play a sound. Begin reads the chosen length
 * into iTotalQuestions, fetches the drill window for iPracticeMode, shows it and closes the
 * chooser.
 */
#include "wChooseLevel.h"

#include "Catalog.h"
#include "Constants.h"
#include "Menu.h"
#include "mGlobals.h"
#include "wChord.h"
#include "wInterval.h"
#include "wRhythm1.h"
#include "wRhythm2.h"

using fw::ControlRecord;
using fw::LineRecord;

void wChooseLevel::Layout() {
    // Attaches the shared Menu instance as this window's menu bar. CloseButton is false, and
    // Begin's handler is what closes the chooser.
    SetMenuBar(Menu::Instance());
    ApplyRecord({.Title = "", .Width = 560, .Height = 338, .Placement = 2, .CloseButton = false,
                 .MinimizeButton = true, .BackColor = fw::RGB(0xFF, 0xFF, 0xFF), .Visible = true});
}

void wChooseLevel::CreateControls() { _CreateControls0(); }

void wChooseLevel::_CreateControls0() {
    // The rectangle spans 176 to 539 across and 78 to 230 down; the four drill buttons and Begin
    // are its children.
    Rectangle1 = New<fw::Rectangle>(ControlRecord{.Name = "Rectangle1", .Left = 176, .Top = 78, .Width = 363, .Height = 152,
        .FillColor = fw::RGB(0xFF, 0xFF, 0xFF), .BorderTopLeft = fw::RGB(0, 0, 0), .BorderBottomRight = fw::RGB(0, 0, 0), .BorderWidth = 1});
    // From top to bottom, the drill buttons are Rhythm Recognition (88), Rhythm Recognition 2
    // (123), Interval Recognition (158) and Chord Building (195), matching modes 1 to 4. Their
    // numbered names do not follow that order.
    RadioButton1 = New<fw::RadioButton>(ControlRecord{.Name = "RadioButton1", .Left = 184, .Top = 88, .Width = 209, .Height = 22,
        .Text = "Rhythm Recognition", .TextFont = "Geneva", .TextSize = 18, .Parent = "Rectangle1"});
    RadioButton1->Action = Bind(&wChooseLevel::RadioButton1_Action);
    RadioButton2 = New<fw::RadioButton>(ControlRecord{.Name = "RadioButton2", .Left = 184, .Top = 195, .Width = 155, .Height = 22,
        .Text = "Chord Building", .TextFont = "Geneva", .TextSize = 18, .Parent = "Rectangle1"});
    RadioButton2->Action = Bind(&wChooseLevel::RadioButton2_Action);
    RadioButton4 = New<fw::RadioButton>(ControlRecord{.Name = "RadioButton4", .Left = 184, .Top = 158, .Width = 209, .Height = 22,
        .Text = "Interval Recognition", .TextFont = "Geneva", .TextSize = 18, .Parent = "Rectangle1"});
    RadioButton4->Action = Bind(&wChooseLevel::RadioButton4_Action);
    RadioButton5 = New<fw::RadioButton>(ControlRecord{.Name = "RadioButton5", .Left = 184, .Top = 123, .Width = 237, .Height = 22,
        .Text = "Rhythm Recognition 2", .TextFont = "Geneva", .TextSize = 18, .Parent = "Rectangle1"});
    RadioButton5->Action = Bind(&wChooseLevel::RadioButton5_Action);
    PushButton1 = New<fw::PushButton>(ControlRecord{.Name = "PushButton1", .Left = 421, .Top = 190, .Width = 105, .Height = 28,
        .Text = "Begin", .TextFont = "Geneva", .TextSize = 18, .Default = true, .Cancel = false, .Parent = "Rectangle1"});
    PushButton1->Action = Bind(&wChooseLevel::PushButton1_Action);
    Canvas2 = New<fw::Canvas>(ControlRecord{.Name = "Canvas2", .Left = 7, .Top = 69, .Width = 160, .Height = 248});
    Canvas2->SetBackdrop(ear33percent());
    Canvas1 = New<fw::Canvas>(ControlRecord{.Name = "Canvas1", .Left = 49, .Top = 3, .Width = 474, .Height = 63});
    Canvas1->SetBackdrop(pTitleReduced());
    // Receives qv::kVersionLine in Event_Open.
    StaticText3 = New<fw::StaticText>(ControlRecord{.Name = "StaticText3", .Left = 296, .Top = 53, .Width = 90, .Height = 20,
        .Text = "-", .TextFont = "Charcoal", .TextSize = 10, .TextColor = fw::RGB(195, 0, 7), .TextAlign = 0});
    // The round-length row starts outside the window, disabled; opening moves it into its box.
    StaticText4 = New<fw::StaticText>(ControlRecord{.Name = "StaticText4", .Left = 672, .Top = 117, .Width = 250, .Height = 20,
        .Text = "Number of Problems:", .TextFont = "Geneva", .TextSize = 12, .TextColor = fw::RGB(0, 0, 0), .TextAlign = 0});
    // Buttons 6 to 9 stand for 10, 15, 20 and 25 problems; PushButton1_Action reads them into
    // iTotalQuestions.
    RadioButton6 = New<fw::RadioButton>(ControlRecord{.Name = "RadioButton6", .Left = 735, .Top = 156, .Width = 80, .Height = 22,
        .Text = "10", .TextFont = "Geneva", .TextSize = 18, .Enabled = false});
    RadioButton6->Action = Bind(&wChooseLevel::RadioButton6_Action);
    RadioButton7 = New<fw::RadioButton>(ControlRecord{.Name = "RadioButton7", .Left = 842, .Top = 156, .Width = 80, .Height = 22,
        .Text = "15", .TextFont = "Geneva", .TextSize = 18, .Enabled = false});
    RadioButton7->Action = Bind(&wChooseLevel::RadioButton7_Action);
    RadioButton8 = New<fw::RadioButton>(ControlRecord{.Name = "RadioButton8", .Left = 735, .Top = 188, .Width = 80, .Height = 22,
        .Text = "20", .TextFont = "Geneva", .TextSize = 18, .Enabled = false});
    RadioButton8->Action = Bind(&wChooseLevel::RadioButton8_Action);
    RadioButton9 = New<fw::RadioButton>(ControlRecord{.Name = "RadioButton9", .Left = 842, .Top = 188, .Width = 80, .Height = 22,
        .Text = "25", .TextFont = "Geneva", .TextSize = 18, .Enabled = false});
    RadioButton9->Action = Bind(&wChooseLevel::RadioButton9_Action);
    Line1 = New<fw::Line>(LineRecord{.Name = "Line1", .X1 = 176, .Y1 = 238, .X2 = 537, .Y2 = 238});
    Line2 = New<fw::Line>(LineRecord{.Name = "Line2", .X1 = 176, .Y1 = 308, .X2 = 537, .Y2 = 308});
    Line3 = New<fw::Line>(LineRecord{.Name = "Line3", .X1 = 176, .Y1 = 239, .X2 = 176, .Y2 = 307});
    Line4 = New<fw::Line>(LineRecord{.Name = "Line4", .X1 = 537, .Y1 = 238, .X2 = 537, .Y2 = 307});
}

void wChooseLevel::Event_Open() {
    // Each drill is tested through its global flag before Instance is called, because Instance
    // would build a drill window that is not open. Close runs that drill's Event_Close at once.
    if (bRhythm1IsOpen) wRhythm1::Instance()->Close();
    if (bRhythm2IsOpen) wRhythm2::Instance()->Close();
    if (bIntervalIsOpen) wInterval::Instance()->Close();
    if (bChordIsOpen) wChord::Instance()->Close();

    Instance()->mAppearanceUpdate();
    Instance()->StaticText3->SetText(qv::kVersionLine);
    // The score restarts at 0 each time the chooser opens.
    iScore = 0;

    Instance()->RadioButton1->SetValue(false);
    Instance()->RadioButton2->SetValue(false);
    Instance()->RadioButton4->SetValue(false);
    Instance()->RadioButton5->SetValue(false);
    // A mode below 1 becomes 1 and selects Rhythm Recognition. A mode above 4 matches no case and
    // leaves all four drill buttons unset.
    if (iPracticeMode < 1) {
        iPracticeMode = 1;
        Instance()->RadioButton1->SetValue(true);
    } else {
        switch (iPracticeMode) {
        case 1: Instance()->RadioButton1->SetValue(true); break;
        case 2: Instance()->RadioButton5->SetValue(true); break;
        case 3: Instance()->RadioButton4->SetValue(true); break;
        case 4: Instance()->RadioButton2->SetValue(true); break;
        }
    }

    Instance()->RadioButton6->SetValue(false);
    Instance()->RadioButton7->SetValue(false);
    Instance()->RadioButton8->SetValue(false);
    Instance()->RadioButton9->SetValue(false);
    // The counts 10, 15, 20 and 25 select their button. Any other count of at least 10, such as
    // 12, leaves all four unset. Counts below 10 fall through to the check at the end, which
    // selects 10.
    if (iTotalQuestions > 3) {
        switch (iTotalQuestions) {
        case 10: Instance()->RadioButton6->SetValue(true); break;
        case 15: Instance()->RadioButton7->SetValue(true); break;
        case 20: Instance()->RadioButton8->SetValue(true); break;
        case 25: Instance()->RadioButton9->SetValue(true); break;
        }
    }

    // Moves the label and the four length buttons from their off-screen places into the box: the
    // label to 187, 245, and the buttons to lefts 184, 274, 360 and 451 at top 273, each enabled.
    Instance()->StaticText4->SetLeft(187);
    Instance()->StaticText4->SetTop(245);
    const int lefts[] = {184, 274, 360, 451};
    fw::RadioButton* lengths[] = {RadioButton6, RadioButton7, RadioButton8, RadioButton9};
    for (int i = 0; i < 4; ++i) {
        lengths[i]->SetLeft(lefts[i]);
        lengths[i]->SetTop(273);
        lengths[i]->SetEnabled(true);
    }

    // This runs after the buttons are enabled; a count under 10, such as 0, preselects the
    // 10-problem button.
    if (iTotalQuestions < 10) Instance()->RadioButton6->SetValue(true);
}

void wChooseLevel::Event_Close() {}

// Applies the global sTheFont to every control that shows text; the canvases, rectangle and lines
// have no text to restyle.
void wChooseLevel::mAppearanceUpdate() {
    for (fw::Control* c : std::initializer_list<fw::Control*>{StaticText3, StaticText4, RadioButton1, RadioButton2,
                                                              RadioButton4, RadioButton5, RadioButton6, RadioButton7,
                                                              RadioButton8, RadioButton9, PushButton1})
        c->SetTextFont(sTheFont);
}

// The mode is written only after the click sound has finished.
void wChooseLevel::DrillChosen(fw::RadioButton* button, int32_t mode) {
    // Acts only for the button being turned on; a button whose value is false returns at once.
    if (!button->Value()) return;
    // PlayAndWait returns false if the chooser is closed or the program starts quitting during the
    // sound; the mode then stays as it was.
    if (!PlayAndWait(sContinue(), 80)) return;
    iPracticeMode = mode;
}

// Plays the same sound as a drill choice. The count itself is read from the buttons only when
// Begin is pressed.
void wChooseLevel::LengthChosen(fw::RadioButton* button) {
    if (!button->Value()) return;
    PlayAndWait(sContinue(), 80);
}

// Button 5 maps to mode 2 and button 2 to mode 4, following their order on screen.
void wChooseLevel::RadioButton1_Action() { DrillChosen(RadioButton1, 1); }
void wChooseLevel::RadioButton5_Action() { DrillChosen(RadioButton5, 2); }
void wChooseLevel::RadioButton4_Action() { DrillChosen(RadioButton4, 3); }
void wChooseLevel::RadioButton2_Action() { DrillChosen(RadioButton2, 4); }
void wChooseLevel::RadioButton6_Action() { LengthChosen(RadioButton6); }
void wChooseLevel::RadioButton7_Action() { LengthChosen(RadioButton7); }
void wChooseLevel::RadioButton8_Action() { LengthChosen(RadioButton8); }
void wChooseLevel::RadioButton9_Action() { LengthChosen(RadioButton9); }

void wChooseLevel::PushButton1_Action() {
    // The chime plays in full before anything changes; if the chooser is closed or the program is
    // quitting meanwhile, nothing is set.
    if (!PlayAndWait(sChime(), 80)) return;

    // If no length button is on, iTotalQuestions keeps its old value.
    if (RadioButton6->Value()) iTotalQuestions = 10;
    if (RadioButton7->Value()) iTotalQuestions = 15;
    if (RadioButton8->Value()) iTotalQuestions = 20;
    if (RadioButton9->Value()) iTotalQuestions = 25;

    fw::Window* drill = nullptr;
    // Instance builds the drill window when none is open, running its setup before it returns.
    switch (iPracticeMode) {
    case 1: drill = wRhythm1::Instance(); break;
    case 2: drill = wRhythm2::Instance(); break;
    case 3: drill = wInterval::Instance(); break;
    case 4: drill = wChord::Instance(); break;
    default: return;   // the chooser sets only modes 1 to 4
    }
    // The drill opened its first problem inside this handler: "End This Round" or Quit
    // chosen meanwhile has ended the round, and this chooser with it.
    if (IsClosed() || fw::Quitting()) return;
    // The drill is shown only after its setup, and only if nothing ended the round during it.
    drill->Show();

    // Instance finds this same window, since it was just checked to be still open. Its Event_Close
    // is empty.
    wChooseLevel::Instance()->Close();
}
