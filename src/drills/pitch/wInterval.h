#pragma once
#include "Framework.h"
#include "mGlobals.h"
class wInterval : public fw::Window {
public:
    static wInterval* Instance() { return Implicit<wInterval>(); }
    void Layout() override { ApplyRecord({.Title = "Interval Identification", .Width = 589, .Height = 437, .Placement = 2}); }
    void Event_Open() override { bIntervalIsOpen = true; iQuestionsRemaining = iTotalQuestions; }
    void Event_Close() override { bIntervalIsOpen = false; }
};
