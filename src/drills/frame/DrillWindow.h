// What every drill window shares. A drill window lives for one round: the chooser's
// "Begin" builds it, and the results window or a new chooser closes it through its
// open flag. The menu bar, "End This Round" and LISTEN behave alike in every drill.
#pragma once

#include "Framework.h"

#include <array>

class DrillWindow : public fw::Window {
public:
    void Layout() override;
    void CreateControls() override { _CreateControls0(); }
    virtual void _CreateControls0() = 0;

    void BevelButton1_Action();

    fw::MenuItem* Help();
    fw::AppleMenuItem* AppleAbout();
    fw::MenuItem* QVAHelp();
    fw::MenuItem* HelpIntervals();
    fw::MenuItem* HelpChords();
    fw::MenuItem* UntitledMenu0();
    fw::QuitMenuItem* FileQuit();
    fw::MenuItem* FileEndThisRound();
    fw::MenuItem* UntitledMenu1();

    void AddMenuHandlers() override;
    void Event_EnableMenuItems() override;
    void Event_Close() override;
    bool _FileEndThisRound_Action();

    // A problem number from 1 to rows not marked in bProblemAsked, each equally likely;
    // 0 when the window closed or the program quit while it drew again.
    int DrawUnaskedProblem(int rows);

    std::array<bool, 101> bProblemAsked{};   // by problem number; upper bound 100

    // Every drill shows the round's counters in the same two labels.
    fw::StaticText* StaticText2 = nullptr;   // "Score: " in red, top left
    fw::StaticText* StaticText3 = nullptr;   // "Questions Remaining: " in green, top right
    void ShowScore();
    void ShowRemaining();

protected:
    // The window record differs between drills only in title and size.
    DrillWindow(fw::String title, int width, int height, bool& openFlag);

private:
    fw::String title_;
    int width_, height_;
    bool& openFlag_;
};
