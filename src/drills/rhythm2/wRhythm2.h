// The rhythm dictation drill: the student rebuilds the played one-bar rhythm in a
// row of 16 answer slots from a palette of time signatures, notes, rests, a dot and
// a delete key; the answer is the row's element codes as one notation string.
#pragma once

#include "DrillWindow.h"

#include <array>
#include <cstdint>

class wRhythm2 : public DrillWindow {
public:
    static wRhythm2* Instance() { return Implicit<wRhythm2>(); }
    wRhythm2();

    int32_t iMyAnswer = 0;            // elements placed, 0 to 16: also the last filled slot
    fw::String sQuestionString;
    fw::String sCorrectAnswerString;
    fw::String sPlayerNotation;       // the placed elements' codes in slot order
    bool bAllowInput = false;
    fw::String sCorrectNotation2;
    fw::String sCorrectNotation;

    fw::StaticText* StaticText1;   // StaticText2 and StaticText3 are the frame's
    fw::PushButton* PushButton1;
    fw::StaticText* StaticText4;
    fw::PushButton* PushButton2;
    fw::BevelButton* BevelButton1;
    fw::Canvas *Canvas1, *Canvas4, *Canvas5, *Canvas6, *Canvas7;               // notes
    fw::Canvas *Canvas8, *Canvas9, *Canvas10, *Canvas11, *Canvas12, *Canvas13;  // rests, dot
    fw::Canvas *Canvas14, *Canvas15, *Canvas16;                                // time signatures
    fw::Rectangle *Rectangle1, *Rectangle2;
    fw::Canvas *Canvas17, *Canvas18, *Canvas19, *Canvas20, *Canvas21, *Canvas22, *Canvas23, *Canvas24,
        *Canvas25, *Canvas26, *Canvas27, *Canvas28, *Canvas29, *Canvas30, *Canvas31, *Canvas32;   // answer slots
    fw::Canvas* Canvas2;    // delete
    fw::Canvas* Canvas45;   // the correct notation, after a wrong answer

    void CreateControls() override;
    void _CreateControls0() override;
    void _CreateControls1();
    void PushButton1_Action();
    void PushButton2_Action();
    bool Canvas1_MouseDown(int x, int y);
    bool Canvas4_MouseDown(int x, int y);
    bool Canvas5_MouseDown(int x, int y);
    bool Canvas6_MouseDown(int x, int y);
    bool Canvas7_MouseDown(int x, int y);
    bool Canvas8_MouseDown(int x, int y);
    bool Canvas9_MouseDown(int x, int y);
    bool Canvas10_MouseDown(int x, int y);
    bool Canvas11_MouseDown(int x, int y);
    bool Canvas12_MouseDown(int x, int y);
    bool Canvas13_MouseDown(int x, int y);
    bool Canvas14_MouseDown(int x, int y);
    bool Canvas15_MouseDown(int x, int y);
    bool Canvas16_MouseDown(int x, int y);
    bool Canvas2_MouseDown(int x, int y);
    void Event_Open() override;
    void mSelectProblem();
    void mFillInBlanks(int32_t index, const fw::String& code, const fw::Picture& picture);

    // Answer slot i, 1 to 16.
    fw::Canvas* AnswerSlot(int i) const;

private:
    fw::Canvas* NewAnswerSlot(int i);
    bool NoteOrRestClicked(fw::Canvas* canvas, const char* code);
    bool TimeSignatureClicked(fw::Canvas* canvas, const char* code);

    // The code each slot holds, by slot number: the dot and delete go by it, since
    // with the element pictures missing every slot shows the same "no picture".
    std::array<fw::String, 17> slotCodes_;
};
