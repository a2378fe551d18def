// The interval identification drill: the student names the played two-note interval
// with one of eleven answer buttons and "Enter"; a wrong answer shows the right one
// until "OK".
#pragma once

#include "DrillWindow.h"

#include <array>

class wInterval : public DrillWindow {
public:
    static wInterval* Instance() { return Implicit<wInterval>(); }
    wInterval();

    fw::String sCorrectAnswerIs;
    fw::String sMyAnswer;
    fw::String sCorrectAnswerString;

    fw::StaticText* StaticText1;   // StaticText2 and StaticText3 are the frame's
    fw::RadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    fw::PushButton* PushButton1;
    fw::StaticText* StaticText4;
    fw::PushButton* PushButton2;
    fw::Rectangle *Rectangle1, *Rectangle2;
    fw::RadioButton *RadioButton5, *RadioButton6, *RadioButton7, *RadioButton8, *RadioButton9, *RadioButton10,
        *RadioButton11;
    fw::BevelButton* BevelButton1;

    void _CreateControls0() override;
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton3_Action();
    void RadioButton4_Action();
    void PushButton1_Action();
    void PushButton2_Action();
    void RadioButton5_Action();
    void RadioButton6_Action();
    void RadioButton7_Action();
    void RadioButton8_Action();
    void RadioButton9_Action();
    void RadioButton10_Action();
    void RadioButton11_Action();
    void Event_Open() override;
    void mSelectProblem();

private:
    std::array<fw::RadioButton*, 11> AnswerButtons() const;
    void AnswerChosen(fw::RadioButton* button, const char* intervalName);
};
