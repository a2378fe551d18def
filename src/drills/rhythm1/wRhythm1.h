// The rhythm recognition drill: the student hears a one-bar rhythm and clicks the one
// of four notation pictures that matches it. After a wrong click the correct picture
// slides alone towards the middle and stays there until "Continue".
#pragma once

#include "DrillWindow.h"

class wRhythm1 : public DrillWindow {
public:
    static wRhythm1* Instance() { return Implicit<wRhythm1>(); }
    wRhythm1();

    int32_t iCorrectAnswerIs = 0;   // answer canvas 1 to 4 that shows the problem's own picture
    fw::Picture pAns1, pAns2, pAns3, pAns4;
    int32_t iMyAnswer = 0;          // answer canvas clicked last; 0 until a click on this problem
    fw::String sQuestionString;
    fw::String sCorrectAnswerString;
    bool bAnswer = false;           // false from a wrong answer until "Continue"

    fw::Canvas* Canvas1;
    fw::StaticText* StaticText1;   // StaticText2 and StaticText3 are the frame's
    fw::Canvas *Canvas4, *Canvas5, *Canvas6;
    fw::BevelButton* BevelButton1;
    fw::StaticText* StaticText4;
    fw::PushButton* PushButton1;
    fw::Rectangle *Rectangle1, *Rectangle2;

    void _CreateControls0() override;
    bool Canvas1_MouseDown(int x, int y);
    bool Canvas4_MouseDown(int x, int y);
    bool Canvas5_MouseDown(int x, int y);
    bool Canvas6_MouseDown(int x, int y);
    void PushButton1_Action();
    void Event_Open() override;
    void mSelectProblem();
    void mRhythmClicked();

protected:
    void mAppearanceUpdate();

private:
    bool mSlide(fw::Canvas* canvas, int steps, int leftPerStep, bool rising);
};
