// Start-up, memory, click and wait-loop measurements. Not a test: bench/startup-and-wait.sh runs it.
//   bench_quavina baseline  - a minimal Qt Widgets program showing one window
//   bench_quavina app       - the program's own start-up up to its first window
//   bench_quavina assets    - resident and peak memory with every asset loaded
//   bench_quavina clicks    - from a click to the device's first samples of its sound
//   bench_quavina wait F    - CPU share while a handler waits for the sound in file F
#include "App.h"
#include "Catalog.h"
#include "Framework.h"
#include "wChooseLevel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace {
// Seconds since this process was exec'd, from the kernel's start time.
double SinceExec() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < 22 && stat >> field; ++i) {}
    const double startTicks = std::stod(field);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec / 1e9 - startTicks / double(sysconf(_SC_CLK_TCK));
}

void WaitExposed(QWidget* w) {
    while (!w->windowHandle() || !w->windowHandle()->isExposed()) QCoreApplication::processEvents();
}

double CpuSeconds(int who = RUSAGE_SELF) {
    rusage u{};
    getrusage(who, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
    return -1;
}

// The mixer hands each buffer to the device after its post-mix hook: the first
// non-silent buffer after a click is when the device receives the click's sound.
std::atomic<bool> armed{false};
std::atomic<double> heardAt{0};
void PostMix(void*, uint8_t* stream, int len) {
    if (!armed) return;
    if (std::any_of(stream, stream + len, [](uint8_t b) { return b != 0; })) {
        heardAt = Now();
        armed = false;
    }
}

// Milliseconds from the click to the device's first samples of the sound it plays.
double Click(fw::RadioButton* button) {
    heardAt = 0;
    armed = true;
    const double at = Now();
    static_cast<QAbstractButton*>(button->Widget())->click();   // returns once the sound has been waited for
    armed = false;
    return heardAt > 0 ? (heardAt - at) * 1000 : -1;
}

struct Waiter : fw::Window {
    void Layout() override { ApplyRecord({.Title = "wait", .Width = 100, .Height = 100}); }
};
}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "baseline") {
        QApplication app(argc, argv);
        QMainWindow w;
        w.resize(560, 338);
        w.show();
        WaitExposed(&w);
        std::printf("%.4f\n", SinceExec());
        return 0;
    }
    fw::Runtime runtime(argc, argv);
    if (mode == "app") {
        _Startup();
        WaitExposed(wChooseLevel::Instance()->Widget());
        std::printf("%.4f\n", SinceExec());
        _Finalise();
        return 0;
    }
    if (mode == "assets") {
        _Startup();
        WaitExposed(wChooseLevel::Instance()->Widget());
#define SOUND_ASSET(name, file) name();
#define PICTURE_ASSET(name, file) name();
#define TEXT_ASSET(name, file) name();
#include "AssetFamilies.inc"
#undef SOUND_ASSET
#undef PICTURE_ASSET
#undef TEXT_ASSET
        std::printf("%ld %ld\n", StatusKiB("VmRSS:"), StatusKiB("VmHWM:"));
        _Finalise();
        return 0;
    }
    if (mode == "clicks") {
        _Startup();
        wChooseLevel* w = wChooseLevel::Instance();
        WaitExposed(w->Widget());
        const double shown = Now();
        // The device opens in idle time; a student's first click comes a second or so later.
        using QuerySpecFn = int (*)(int*, uint16_t*, int*);
        using SetPostMixFn = void (*)(void (*)(void*, uint8_t*, int), void*);
        double ready = -1;
        while (Now() - shown < 1.0 || ready < 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (auto query = reinterpret_cast<QuerySpecFn>(dlsym(RTLD_DEFAULT, "Mix_QuerySpec")); query && ready < 0) {
                int freq = 0, channels = 0;
                uint16_t format = 0;
                if (query(&freq, &format, &channels)) ready = Now() - shown;
            }
            if (Now() - shown > 10) return 3;
        }
        reinterpret_cast<SetPostMixFn>(dlsym(RTLD_DEFAULT, "Mix_SetPostMix"))(PostMix, nullptr);
        const long chooserKiB = StatusKiB("VmRSS:");
        const double first = Click(w->RadioButton5);
        double later = 0;
        int gap = 40;
        for (fw::RadioButton* b : {w->RadioButton4, w->RadioButton2, w->RadioButton1, w->RadioButton7, w->RadioButton8,
                                   w->RadioButton9, w->RadioButton6, w->RadioButton5}) {
            // Clicks come at no fixed phase of the mixer's buffers.
            for (const double from = Now(); Now() - from < gap / 1000.0;)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            gap = (gap * 7 + 13) % 150;
            later = std::max(later, Click(b));
        }
        std::printf("%.1f %.1f %.1f %ld\n", first, later, ready * 1000, chooserKiB);
        _Finalise();
        return 0;
    }
    if (mode == "wait" && argc > 2) {
        fw::Sound s = fw::Sound::Load(argv[2]);
        if (!s) return 2;
        Waiter* w = fw::Window::Implicit<Waiter>();
        // The window's first paint is not the wait's.
        WaitExposed(w->Widget());
        for (const double from = Now(); Now() - from < 0.3;) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double cpu0 = CpuSeconds();
        const double thread0 = CpuSeconds(RUSAGE_THREAD);
        timespec a{}, b{};
        clock_gettime(CLOCK_MONOTONIC, &a);
        s.Play();
        w->WaitFor(s);
        clock_gettime(CLOCK_MONOTONIC, &b);
        const double wall = b.tv_sec - a.tv_sec + (b.tv_nsec - a.tv_nsec) / 1e9;
        // The process, and the waiting thread alone (the rest is the audio device's mixing thread).
        std::printf("%.4f %.4f %.4f\n", wall, (CpuSeconds() - cpu0) / wall * 100.0,
                    (CpuSeconds(RUSAGE_THREAD) - thread0) / wall * 100.0);
        if (argc > 3) {   // the same wait with no sound playing, to tell the mixer's share apart
            const double c0 = CpuSeconds();
            clock_gettime(CLOCK_MONOTONIC, &a);
            w->Pause(2800);
            clock_gettime(CLOCK_MONOTONIC, &b);
            const double wall2 = b.tv_sec - a.tv_sec + (b.tv_nsec - a.tv_nsec) / 1e9;
            std::printf("pause %.4f %.4f\n", wall2, (CpuSeconds() - c0) / wall2 * 100.0);
        }
        return 0;
    }
    std::fprintf(stderr, "usage: %s baseline | app | assets | clicks | wait FILE [pause]\n", argv[0]);
    return 1;
}
