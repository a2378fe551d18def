// Hooks for the test programs. The shipped program never calls these.
#pragma once

#include "Types.h"

#include <functional>
#include <optional>
#include <vector>

namespace fw::testing {

// Pacing of waits: the real one sleeps; a test may count instead.
struct Pacing {
    virtual ~Pacing() = default;
    virtual void AfterYield();   // about 1 ms
    virtual void Frame();        // until the next ~60 Hz frame
    virtual void Await(double seconds);   // a sound wait's pass: until an event or the time is up
};
struct CountingPacing : Pacing {
    long yields = 0, frames = 0;
    void AfterYield() override { ++yields; }
    void Frame() override { ++frames; }
    void Await(double seconds) override;   // pending events and one counted yield, as a plain wait pass
};
void SetPacing(Pacing* pacing);   // nullptr restores the real pacing
Pacing* CurrentPacing();

struct Played {
    String name;
    int volume;
    double at;   // seconds since the runtime started
};
const std::vector<Played>& PlayLog();
void ClearPlayLog();
double Now();   // seconds on the play log's clock
// Called as the last holder of a loaded sound lets it go, with its file name.
void OnSoundReleased(std::function<void(const String& name)> hook);   // empty: none
// The audio device is being opened in idle time and no sound has asked for it yet.
bool AudioOpening();

int BeepCount();

void SetGestalt(std::optional<int32_t> sysv);   // nullopt: the query fails, as on Linux
void SeedRnd(unsigned seed);

// Where the executable seems to be, so a test can point the resource folder elsewhere.
void SetExecutablePath(const String& path);

// Printing: print into a PDF file instead of asking the print dialog, or cancel it.
void PrintToPdf(const String& path);
void CancelPrintDialog();
void UsePrintDialog();

// ShowURL records the address instead of handing it to the desktop.
void KeepURLs();
const std::vector<String>& ShownURLs();

}  // namespace fw::testing
