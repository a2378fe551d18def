// The results of a round: the score, another round, quit, and a one-page printout.
#pragma once

#include "Framework.h"

class wResults : public fw::Window {
public:
    static wResults* Instance() { return Implicit<wResults>(); }

    fw::PushButton* PushButton1 = nullptr;   // "More Practice"
    fw::PushButton* PushButton2 = nullptr;   // "Quit"
    fw::StaticText* StaticText1 = nullptr;   // the result text
    fw::Canvas* Canvas1 = nullptr;
    fw::Rectangle* Rectangle1 = nullptr;
    fw::PushButton* PushButton3 = nullptr;   // "OK": prints
    fw::PushButton* PushButton4 = nullptr;   // "Print"
    fw::TextField* EditField1 = nullptr;     // the student's name
    fw::StaticText* StaticText3 = nullptr;
    fw::StaticText* StaticText4 = nullptr;   // the date line

    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void PushButton4_Action();
    void Event_Open() override;
    void Event_Close() override;

protected:
    void mAppearanceUpdate();
};

// The drill's title in the result text; empty for any other mode.
fw::String DrillTitle(int32_t practiceMode);
