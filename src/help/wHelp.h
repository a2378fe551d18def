// The help window: a column of help topics, the chosen topic's document, and a
// link to the product web page.
#pragma once

#include "Framework.h"

// Holds the document shown in EditField1. Each link label has four handlers, which
// _CreateControls0 binds through BindLink.
class wHelp : public fw::Window {
public:
    // Implicit returns the open wHelp if there is one and otherwise builds a new window. So after
    // the user closes help, the next call yields a fresh one.
    static wHelp* Instance() { return Implicit<wHelp>(); }

    fw::TextArea* EditField1 = nullptr;     // the document shown
    fw::StaticText* StaticText1 = nullptr;  // the web link
    fw::StaticText* StaticText2 = nullptr;  // "General Information"
    fw::StaticText* StaticText3 = nullptr;  // "System Requirements"
    fw::StaticText* StaticText4 = nullptr;  // "What's new in this version?"
    fw::StaticText* StaticText5 = nullptr;  // "Frequently Asked Questions"
    fw::StaticText* StaticText7 = nullptr;  // "Support"
    fw::StaticText* StaticText8 = nullptr;  // "Use and Distribution"
    fw::StaticText* StaticText9 = nullptr;  // "Other Titles"
    // Shows the picture from p34N4Sixt2Qu as its backdrop; no handlers are bound to it.
    fw::Canvas* cvHelp = nullptr;

    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();

    // Press handlers return true, and release handlers do the work: opening the web page or
    // showing a topic.
    bool StaticText1_MouseDown(int X, int Y);
    void StaticText1_MouseUp(int X, int Y);
    void StaticText1_MouseEnter();
    void StaticText1_MouseExit();
    void StaticText2_MouseEnter();
    void StaticText2_MouseExit();
    bool StaticText2_MouseDown(int X, int Y);
    void StaticText2_MouseUp(int X, int Y);
    void StaticText3_MouseEnter();
    void StaticText3_MouseExit();
    bool StaticText3_MouseDown(int X, int Y);
    void StaticText3_MouseUp(int X, int Y);
    void StaticText4_MouseEnter();
    void StaticText4_MouseExit();
    bool StaticText4_MouseDown(int X, int Y);
    void StaticText4_MouseUp(int X, int Y);
    void StaticText5_MouseEnter();
    void StaticText5_MouseExit();
    bool StaticText5_MouseDown(int X, int Y);
    void StaticText5_MouseUp(int X, int Y);
    void StaticText7_MouseEnter();
    bool StaticText7_MouseDown(int X, int Y);
    void StaticText7_MouseUp(int X, int Y);
    void StaticText7_MouseExit();
    void StaticText8_MouseEnter();
    void StaticText8_MouseExit();
    bool StaticText8_MouseDown(int X, int Y);
    void StaticText8_MouseUp(int X, int Y);
    void StaticText9_MouseEnter();
    void StaticText9_MouseExit();
    bool StaticText9_MouseDown(int X, int Y);
    void StaticText9_MouseUp(int X, int Y);

    void Event_Open() override;
    void Event_EnableMenuItems() override;
    // Public; it reads sTheFont and iTheFontSize, and Event_Open calls it before showing the first
    // document.
    void mAppearanceUpdate();

private:
    // Takes the handlers in the order enter, exit, down, up. Enter and exit share a type, so
    // swapping those two would still compile.
    void BindLink(fw::StaticText* label, void (wHelp::*enter)(), void (wHelp::*exit)(),
                  bool (wHelp::*down)(int, int), void (wHelp::*up)(int, int));
    // Replaces EditField1's text with the given document and refreshes the area.
    void ShowTopic(const fw::String& document);
};
