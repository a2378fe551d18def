// The chooser: the student picks a drill and a round length and begins a round.
#pragma once

#include "Framework.h"

class wChooseLevel : public fw::Window {
public:
    static wChooseLevel* Instance() { return Implicit<wChooseLevel>(); }

    fw::Rectangle* Rectangle1 = nullptr;
    fw::RadioButton* RadioButton1 = nullptr;
    fw::RadioButton* RadioButton2 = nullptr;
    fw::RadioButton* RadioButton4 = nullptr;
    fw::RadioButton* RadioButton5 = nullptr;
    fw::PushButton* PushButton1 = nullptr;
    fw::Canvas* Canvas2 = nullptr;
    fw::Canvas* Canvas1 = nullptr;
    fw::StaticText* StaticText3 = nullptr;
    fw::StaticText* StaticText4 = nullptr;
    fw::RadioButton* RadioButton6 = nullptr;
    fw::RadioButton* RadioButton7 = nullptr;
    fw::RadioButton* RadioButton8 = nullptr;
    fw::RadioButton* RadioButton9 = nullptr;
    fw::Line* Line1 = nullptr;
    fw::Line* Line2 = nullptr;
    fw::Line* Line3 = nullptr;
    fw::Line* Line4 = nullptr;

    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton4_Action();
    void RadioButton5_Action();
    void PushButton1_Action();
    void RadioButton6_Action();
    void RadioButton7_Action();
    void RadioButton8_Action();
    void RadioButton9_Action();
    void Event_Open() override;
    void Event_Close() override;
    void mAppearanceUpdate();

private:
    void DrillChosen(fw::RadioButton* button, int32_t mode);
    void LengthChosen(fw::RadioButton* button);
};
