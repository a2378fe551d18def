/*
 * Builds the single menu bar once, on demand, and reaches its items by name. Instance creates the
 * bar and fills it through Constructor, which adds a File menu and a Help menu with AddItem. The
 * free accessors find items through whatever bar the registered App holds, so they need
 * _NewAppInstance to have set it. _ApplicationAddMenuHandlers binds the application's actions to
 * item names, and Release detaches and frees the bar after the event loop.
 */
#include "Menu.h"

#include "App.h"

namespace {
// A plain pointer: if the process is ended from inside Qt, no static destructor
// tears the bar down under a live application.
Menu*& TheMenu() {
    static Menu* menu = nullptr;
    return menu;
}

// The same steps for every item: name, enabling, text, shortcut, then append.
void AddItem(fw::MenuItem* parent, fw::MenuItem* item, const char* name, bool autoEnable, const char* text,
             const char* shortcut) {
    item->SetName(name);
    item->SetAutoEnable(autoEnable);
    item->SetText(text);
    item->SetKeyboardShortcut(shortcut);
    parent->Append(item);
}
}  // namespace

// A second call returns the same bar without building it again; Constructor runs only once
// construction has finished.
Menu* Menu::Instance() {
    if (!TheMenu()) {
        TheMenu() = new Menu;
        TheMenu()->Constructor();
    }
    return TheMenu();
}

void Menu::Release() {
    // Nothing may reach the released bar through the application afterwards.
    if (App* app = App::Instance(); app && app->MenuBar() == TheMenu()) app->SetMenuBar(nullptr);
    // A later Instance call builds a fresh bar.
    delete TheMenu();
    TheMenu() = nullptr;
}

void Menu::Constructor() {
    Untitled1();
    Untitled2();
}

void Menu::Untitled1() {
    // The top-level menu is found again by its name, so the name given here and the one passed to
    // Child must match.
    AddItem(this, new fw::MenuItem, "UntitledMenu0", false, "File", "");
    fw::MenuItem* file = Child("UntitledMenu0");
    AddItem(file, new fw::MenuItem, "FileEndThisRound", false, "End This Round", "");
    // Only Quit enables itself; the other items stay disabled until App::Event_EnableMenuItems or
    // a drill window's Event_EnableMenuItems turns them on.
    AddItem(file, new fw::QuitMenuItem, "FileQuit", true, "Quit Quavina Ear Training", "Cmd+Q");
}

void Menu::Untitled2() {
    AddItem(this, new fw::MenuItem, "Help", false, "Help", "");
    fw::MenuItem* help = Child("Help");
    AddItem(help, new fw::MenuItem, "HelpChords", false, "What are chords?", "");
    AddItem(help, new fw::MenuItem, "HelpIntervals", false, "What are intervals?", "");
    AddItem(help, new fw::MenuItem, "QVAHelp", false, "Quavina Ear Training Help", "Cmd+H");
    // The About item sits in the Help menu here; AppleAbout() casts its lookup to this type.
    AddItem(help, new fw::AppleMenuItem, "AppleAbout", false, "About Quavina Ear Training", "");
}

// The casts hold only because Untitled1 and Untitled2 create these names with these types;
// renaming an item breaks every lookup by that name.
fw::AppleMenuItem* AppleAbout() {
    return static_cast<fw::AppleMenuItem*>(App::Instance()->MenuBar()->_Lookup("AppleAbout"));
}
fw::MenuItem* QVAHelp() { return App::Instance()->MenuBar()->_Lookup("QVAHelp"); }
fw::MenuItem* HelpIntervals() { return App::Instance()->MenuBar()->_Lookup("HelpIntervals"); }
fw::MenuItem* HelpChords() { return App::Instance()->MenuBar()->_Lookup("HelpChords"); }
fw::QuitMenuItem* FileQuit() {
    return static_cast<fw::QuitMenuItem*>(App::Instance()->MenuBar()->_Lookup("FileQuit"));
}

// Needs App::Instance to be registered, so _Startup calls it after _NewAppInstance; each lambda
// keeps the application pointer it captured.
void _ApplicationAddMenuHandlers() {
    App* app = App::Instance();
    app->_AddMenuHandler("AppleAbout", [app] { return app->_AppleAbout_Action(); });
    app->_AddMenuHandler("FileQuit", [app] { return app->_FileQuit_Action(); });
    app->_AddMenuHandler("HelpIntervals", [app] { return app->_HelpIntervals_Action(); });
    app->_AddMenuHandler("HelpChords", [app] { return app->_HelpChords_Action(); });
    app->_AddMenuHandler("QVAHelp", [app] { return app->_QVAHelp_Action(); });
}
