/*
 * Wires the application object, its menu handlers and the chooser window into start-up, and
 * releases the cached objects at exit. _Startup builds and registers the App, then attaches the
 * handlers, which find the application through App::Instance, and only then makes the chooser.
 * _Main hands _Startup to the framework and runs the event loop. Event_Open resets the shared
 * round state in mGlobals, and each menu action shows the single instance of one window.
 */
#include "App.h"

#include "Catalog.h"
#include "Constants.h"
#include "Menu.h"
#include "mGlobals.h"
#include "wAbout.h"
#include "wChooseLevel.h"
#include "wHelp.h"
#include "wHelpChords.h"
#include "wHelpIntervals.h"

#include <memory>

namespace {
App*& TheApp() {
    static App* app = nullptr;   // lives until the process ends
    return app;
}
}  // namespace

// Returns whatever the framework holds as current, cast without a check; _NewAppInstance is what
// registers it.
App* App::Instance() { return static_cast<App*>(fw::Application::Current()); }

void App::Event_Open() {
    FileQuit()->SetText("Quit Quavina Ear Training");
    FileQuit()->SetCommandKey("Q");

    int32_t sysv = 0;
    // A system version below the threshold, as Gestalt reports it, gets a message naming the
    // product page and a quit with code 1; a failed Gestalt lookup skips the check.
    if (fw::System::Gestalt("sysv", sysv) && sysv < 0x1066) {
        fw::MsgBox(std::string("This version of this program requires Mac OS X 10.6.6 or higher.  "
                               "Please visit the program home page at ") +
                   qv::kProductWebPage + " for other versions of this program.");
        fw::Quit(1);   // a refused start is a failure, not a success
    }

    // Every drill starts closed, no question is pending and no sound is current until a problem
    // sets one.
    sTheFont = "Geneva";
    iTheFontSize = 12;
    bRhythm1IsOpen = false;
    bRhythm2IsOpen = false;
    bIntervalIsOpen = false;
    bChordIsOpen = false;
    iQuestionsRemaining = 0;
    sndTheSound = fw::Sound();
}

// Only the Quit item is built auto-enabled in Menu; these five are turned on here.
void App::Event_EnableMenuItems() {
    AppleAbout()->SetEnabled(true);
    FileQuit()->SetEnabled(true);
    HelpIntervals()->SetEnabled(true);
    HelpChords()->SetEnabled(true);
    QVAHelp()->SetEnabled(true);
}

bool App::_AppleAbout_Action() {
    wAbout::Instance()->Show();
    return false;
}

bool App::_FileQuit_Action() {
    fw::Quit(0);
    return false;
}

bool App::_HelpIntervals_Action() {
    wHelpIntervals::Instance()->Show();
    return false;
}

bool App::_HelpChords_Action() {
    wHelpChords::Instance()->Show();
    return false;
}

bool App::_QVAHelp_Action() {
    wHelp::Instance()->Show();
    return false;
}

void _NewAppInstance() {
    TheApp() = new App;
    TheApp()->SetMenuBar(Menu::Instance());
    fw::Application::Register(TheApp());
}

void _MakeDefaultView() { wChooseLevel::Instance(); }

void _Startup() {
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
    _MakeDefaultView();
}

int _Main() {
    fw::Initialise(_Startup);
    return fw::RunEventLoop();
}

void _Finalise() {
    assets::RunFinalisers();
    Menu::Release();
    sTheFont.clear();
    sndTheSound = fw::Sound();
}
