// The About window: the banner, the version, the credits, and the mail and web links.
#pragma once

#include "Framework.h"

class wAbout : public fw::Window {
public:
    static wAbout* Instance() { return Implicit<wAbout>(); }

    fw::StaticText* StaticText2 = nullptr;   // the version line
    fw::StaticText* StaticText5 = nullptr;   // the rights line
    fw::StaticText* StaticText3 = nullptr;   // lead-in of the mail link
    fw::StaticText* StaticText6 = nullptr;   // lead-in of the web link
    fw::StaticText* StaticText7 = nullptr;   // the mail link
    fw::StaticText* StaticText8 = nullptr;   // the web link
    fw::StaticText* StaticText9 = nullptr;   // the notice line
    fw::StaticText* StaticText10 = nullptr;  // the credit line
    fw::Canvas* Canvas1 = nullptr;           // the banner

    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    bool StaticText7_MouseDown(int X, int Y);
    void StaticText7_MouseUp(int X, int Y);
    void StaticText7_MouseEnter();
    void StaticText7_MouseExit();
    bool StaticText8_MouseDown(int X, int Y);
    void StaticText8_MouseUp(int X, int Y);
    void StaticText8_MouseEnter();
    void StaticText8_MouseExit();
    void Event_Open() override;
};

// The About window's own lines.
namespace about {
inline constexpr const char* kCreditLine = "Written and produced by the Quavina Ear Training team.";
inline constexpr const char* kNoticeLine =
    "The graphics and sounds of this program were made by the project's own media\n"
    "generator; none of them is taken from elsewhere.";
inline constexpr const char* kRightsLine = "Copyright \u00A9 2026 Quavina Ear Training. All rights reserved.";
inline constexpr const char* kRightsLineRecord = "Copyright \u00A9 ---- Quavina Ear Training. All rights reserved.";
}  // namespace about
