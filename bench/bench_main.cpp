// Start-up, memory and wait-loop measurements. Not a test: bench/startup-and-wait.sh runs it.
//   bench_quavina baseline  - a minimal Qt Widgets program showing one window
//   bench_quavina app       - the program's own start-up up to its first window
//   bench_quavina wait F    - CPU share while a handler waits for the sound in file F
#include "App.h"
#include "Framework.h"
#include "wChooseLevel.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>

#include <sys/resource.h>
#include <unistd.h>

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

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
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
    if (mode == "wait" && argc > 2) {
        fw::Sound s = fw::Sound::Load(argv[2]);
        if (!s) return 2;
        Waiter* w = fw::Window::Implicit<Waiter>();
        const double cpu0 = CpuSeconds();
        timespec a{}, b{};
        clock_gettime(CLOCK_MONOTONIC, &a);
        s.Play();
        w->WaitFor(s);
        clock_gettime(CLOCK_MONOTONIC, &b);
        const double wall = b.tv_sec - a.tv_sec + (b.tv_nsec - a.tv_nsec) / 1e9;
        std::printf("%.4f %.4f\n", wall, (CpuSeconds() - cpu0) / wall * 100.0);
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
    std::fprintf(stderr, "usage: %s baseline | app | wait FILE\n", argv[0]);
    return 1;
}
