// The one menu bar: File ("End This Round", Quit) and Help.
#pragma once

#include "Framework.h"

class Menu : public fw::MenuBar {
public:
    static Menu* Instance();   // builds the bar on the first call
    static void Release();     // at exit

    void Constructor() override;
    void Untitled1();
    void Untitled2();
};

// Application-wide item accessors: looked up by name through the application's bar.
fw::AppleMenuItem* AppleAbout();
fw::MenuItem* QVAHelp();
fw::MenuItem* HelpIntervals();
fw::MenuItem* HelpChords();
fw::QuitMenuItem* FileQuit();

void _ApplicationAddMenuHandlers();
