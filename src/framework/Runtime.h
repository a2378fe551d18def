// The framework's runtime: Qt start-up and shut-down, the event loop, quitting,
// yielding, and the small system services the program asks for.
#pragma once

#include "Types.h"

#include <functional>

namespace fw {

class Runtime {
public:
    Runtime(int& argc, char** argv);
    ~Runtime();   // closes every window, then the audio device, then Qt
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
};

// Runs the program's start-up routine inside the framework's initialisation.
void Initialise(const std::function<void()>& startup);
// Runs the event loop until Quit; returns the exit code.
int RunEventLoop();

void Quit(int code = 0);
bool Quitting();
int ExitCode();

// One pass of a wait loop: pending events, then a short sleep.
void YieldOnce();
// One pass of a wait for a sound: pending events, or a sleep until an event
// arrives or the given seconds have passed.
void AwaitEvents(double seconds);
// Waits for the next display frame after an immediate repaint.
void FrameWait();

void MsgBox(const String& text);
void Beep();
double Rnd();   // uniform in [0, 1)
void ShowURL(const String& address);

namespace System {
bool Gestalt(const String& selector, int32_t& value);
}

class Date {
public:
    Date();   // now
    String ShortDate() const;
    String ShortTime() const;

private:
    long long msecsSinceEpoch_;
};

}  // namespace fw
