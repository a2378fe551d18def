// The scale recognition drill of practice mode 5: four answer buttons and "Enter",
// with a strip that slides out of the window after a wrong answer and back on "OK".
// It has no problems of its own yet, so every answer is judged wrong; no chooser
// control opens it.
#pragma once

#include "DrillWindow.h"

class wScale : public DrillWindow {
public:
    static wScale* Instance() { return Implicit<wScale>(); }
    wScale();

    int32_t iCorrectAnswerIs = 0;
    fw::String sAns1, sAns2, sAns3, sAns4;
    int32_t iMyAnswer = 0;   // the button chosen last, 1 to 4; never cleared
    fw::String sQuestionString;
    fw::String sCorrectAnswerString;

    fw::Canvas* Canvas1;
    fw::StaticText* StaticText1;   // StaticText2 and StaticText3 are the frame's
    fw::RadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    fw::PushButton* PushButton1;
    fw::StaticText* StaticText4;
    fw::PushButton* PushButton2;
    fw::Canvas *Canvas2, *Canvas3;

    void _CreateControls0() override;
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton3_Action();
    void RadioButton4_Action();
    void PushButton1_Action();
    void PushButton2_Action();
    void AddMenuHandlers() override;
    void Event_Open() override;
    bool _FileEndThisRound_Action();
    void mSelectProblem();

private:
    std::array<fw::RadioButton*, 4> AnswerButtons() const;
    void AnswerChosen(fw::RadioButton* button, int32_t k);
    bool SlideStrip(int step);
};
