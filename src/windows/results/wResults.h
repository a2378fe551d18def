// Stand-in for the results window until its own branch lands: only what a drill
// relies on when it asks for the results (open drill windows closed).
#pragma once

#include "Framework.h"
#include "Menu.h"
#include "mGlobals.h"
#include "wInterval.h"

class wResults : public fw::Window {
public:
    static wResults* Instance() { return Implicit<wResults>(); }
    void Layout() override {
        SetMenuBar(Menu::Instance());
        ApplyRecord({.Title = "Results", .Width = 521, .Height = 184, .Placement = 2});
    }
    void Event_Open() override {
        if (bIntervalIsOpen) wInterval::Instance()->Close();
    }
};
