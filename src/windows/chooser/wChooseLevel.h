// Stand-in for the chooser until its own branch lands: only what a drill relies on
// when it asks for a new chooser (open drill windows closed, the score back to 0).
#pragma once

#include "Framework.h"
#include "Menu.h"
#include "mGlobals.h"
#include "wInterval.h"

class wChooseLevel : public fw::Window {
public:
    static wChooseLevel* Instance() { return Implicit<wChooseLevel>(); }
    void Layout() override {
        SetMenuBar(Menu::Instance());
        ApplyRecord({.Title = "Quavina Ear Training", .Width = 560, .Height = 300, .Placement = 2});
    }
    void Event_Open() override {
        if (bIntervalIsOpen) wInterval::Instance()->Close();
        iScore = 0;
    }
};
