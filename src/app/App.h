// The application object and the program's start-up and finalisation.
#pragma once

#include "Framework.h"

#include <string>
#include <vector>

class App : public fw::Application {
public:
    static App* Instance();   // the registered application object

    void Event_Open() override;
    void Event_EnableMenuItems() override;
    bool _AppleAbout_Action();
    bool _FileQuit_Action();
    bool _HelpIntervals_Action();
    bool _HelpChords_Action();
    bool _QVAHelp_Action();
};

int _Main();
void _Startup();
void _NewAppInstance();
void _MakeDefaultView();
// Releases the program's cached objects, in order, after the event loop has ended.
void _Finalise();
