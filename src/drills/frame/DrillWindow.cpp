#include "DrillWindow.h"

#include "Menu.h"
#include "mGlobals.h"
#include "wChooseLevel.h"

DrillWindow::DrillWindow(fw::String title, int width, int height, bool& openFlag)
    : title_(std::move(title)), width_(width), height_(height), openFlag_(openFlag) {}

void DrillWindow::Layout() {
    SetMenuBar(Menu::Instance());
    ApplyRecord({.Title = title_, .Width = width_, .Height = height_, .Placement = 2, .CloseButton = false,
                 .MinimizeButton = true, .BackColor = {255, 255, 255}, .Visible = true});
}

void DrillWindow::BevelButton1_Action() {
    if (!sndTheSound) return;
    if (sndTheSound.IsPlaying()) sndTheSound.Stop();
    sndTheSound.Play();
}

fw::MenuItem* DrillWindow::Help() { return MenuBar()->_Lookup("Help"); }
fw::AppleMenuItem* DrillWindow::AppleAbout() {
    return static_cast<fw::AppleMenuItem*>(MenuBar()->_Lookup("AppleAbout"));
}
fw::MenuItem* DrillWindow::QVAHelp() { return MenuBar()->_Lookup("QVAHelp"); }
fw::MenuItem* DrillWindow::HelpIntervals() { return MenuBar()->_Lookup("HelpIntervals"); }
fw::MenuItem* DrillWindow::HelpChords() { return MenuBar()->_Lookup("HelpChords"); }
fw::MenuItem* DrillWindow::UntitledMenu0() { return MenuBar()->_Lookup("UntitledMenu0"); }
fw::QuitMenuItem* DrillWindow::FileQuit() { return static_cast<fw::QuitMenuItem*>(MenuBar()->_Lookup("FileQuit")); }
fw::MenuItem* DrillWindow::FileEndThisRound() { return MenuBar()->_Lookup("FileEndThisRound"); }
// The bar has no item of this name: the lookup finds nothing.
fw::MenuItem* DrillWindow::UntitledMenu1() { return MenuBar()->_Lookup("UntitledMenu1"); }

void DrillWindow::AddMenuHandlers() {
    _AddMenuHandler("FileEndThisRound", Bind(&DrillWindow::_FileEndThisRound_Action));
}

void DrillWindow::Event_EnableMenuItems() { FileEndThisRound()->SetEnabled(true); }

void DrillWindow::Event_Close() { openFlag_ = false; }

bool DrillWindow::_FileEndThisRound_Action() {
    if (sndTheSound && sndTheSound.IsPlaying()) sndTheSound.Stop();
    // While "Begin" is still presenting this round's first problem, the chooser that
    // began it is open: close it, so that the round ends with a new chooser.
    if (fw::Window* beginning = fw::Window::Find(typeid(wChooseLevel))) beginning->Close();
    // The new chooser closes this window while it opens; nothing here touches it after.
    wChooseLevel::Instance()->Show();
    return false;
}

void DrillWindow::ShowScore() { StaticText2->SetText("Score: " + fw::Str(iScore)); }
void DrillWindow::ShowRemaining() { StaticText3->SetText("Questions Remaining: " + fw::Str(iQuestionsRemaining)); }

int DrillWindow::DrawUnaskedProblem(int rows) {
    auto draw = [rows] { return 1 + int(fw::Rnd() * rows); };
    int n = draw();
    while (bProblemAsked[n]) {
        n = draw();
        if (!Yield()) return 0;
    }
    return n;
}
