// The chord building drill: the student hears a triad, reads its name with one note
// left blank, types that note on the keypad and presses "Enter"; a wrong note shows
// the right one until "OK".
#pragma once

#include "DrillWindow.h"

class wChord : public DrillWindow {
public:
    static wChord* Instance() { return Implicit<wChord>(); }
    wChord();

    fw::String sCorrectAnswerIs;
    fw::String sMyAnswer;   // a capital letter and up to three accidentals, or empty
    fw::String sQuestionString;
    fw::String sCorrectAnswerString;
    bool bAllowButtonPress = false;   // the keypad acts only while an answer is awaited

    fw::StaticText* StaticText1;   // StaticText2 and StaticText3 are the frame's
    fw::PushButton* PushButton1;
    fw::StaticText* StaticText4;
    fw::PushButton* PushButton2;
    fw::Rectangle *Rectangle1, *Rectangle2;
    fw::BevelButton* BevelButton1;
    fw::StaticText* StaticText5;
    fw::BevelButton *BevelButton2, *BevelButton4, *BevelButton5, *BevelButton6, *BevelButton7, *BevelButton9,
        *BevelButton11, *BevelButton13;
    fw::StaticText* StaticText6;
    fw::BevelButton *BevelButton3, *BevelButton8;

    void _CreateControls0() override;
    void PushButton1_Action();
    void PushButton2_Action();
    void BevelButton2_Action();
    void BevelButton4_Action();
    void BevelButton5_Action();
    void BevelButton6_Action();
    void BevelButton7_Action();
    void BevelButton9_Action();
    void BevelButton11_Action();
    void BevelButton13_Action();
    void BevelButton3_Action();
    void BevelButton8_Action();
    void Event_Open() override;
    void mSelectProblem();

private:
    void LetterKey(const char* letter);
    void AccidentalKey(const char* accidental);
};
