/*
 * Starts and ends Qt for the framework and holds the process-wide runtime state that the event
 * loop, quitting, waiting and the small system services share through St(). The Runtime
 * constructor must run first: it starts the clock and creates the QApplication that every other
 * call here relies on. An InputGate installed on the application swallows mouse and key input for
 * any window whose handlers are still running, while menu bars keep working. Waits go through a
 * Pacing pointer so a test can count passes instead of sleeping. The destructor closes windows,
 * then audio, then deletes Qt.
 */
#include "Runtime.h"

#include "Application.h"
#include "Internal.h"
#include "MenuItems.h"
#include "Sound.h"
#include "Testing.h"
#include "Window.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLocale>
#include <QMenuBar>
#include <QMainWindow>
#include <QWindow>   // focusWindowChanged carries a QWindow*
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <cmath>
#include <random>

namespace fw {
using namespace internal;

namespace {

// Built on first use through St(), so any function here may touch it before or after the Runtime
// exists.
struct State {
    bool quitting = false;
    int exitCode = 0;
    testing::Pacing realPacing;
    // Points at realPacing unless a test installs another; SetPacing(nullptr) points it back.
    testing::Pacing* pacing = &realPacing;
    std::optional<int32_t> gestalt;
    // Seeded from the steady clock so runs differ; SeedRnd makes a sequence repeatable.
    std::mt19937_64 rng{static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count())};
    int beeps = 0;
    std::vector<String> urls;
    // KeepURLs clears this, so ShowURL only records the address.
    bool openUrls = true;
    bool shuttingDown = false;
    // Started by the Runtime constructor; until then SecondsSinceStart reports 0.
    QElapsedTimer clock;
};
State& St() {
    static State s;
    return s;
}

// Only button, wheel and key events count, so mouse moves and hover still reach a busy window.
bool IsInput(QEvent::Type t) {
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

// Walks up the parent chain, so a widget nested inside a menu bar also counts.
bool InMenuBar(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<QMenuBar*>(w)) return true;
    return false;
}

// Input aimed at a window whose handler is waiting is dropped, not queued: queued
// clicks would land on the next problem. Its menu bar keeps working.
class InputGate : public QObject {
public:
    explicit InputGate(QObject* parent) : QObject(parent) {}
    // Returning true swallows the event; the target is matched by its top-level window against
    // each open window.
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (!IsInput(ev->type()) || !obj->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(obj);
        if (InMenuBar(widget)) return false;
        for (Window* w : Window::OpenWindows())
            if (w->RunningHandlers() && (QWidget*)w->Widget() == widget->window()) return true;
        return false;
    }
};

}  // namespace

namespace internal {
QFont MakeFont(const String& family, int pixels, bool bold) {
    // The program names old families; asking for them directly spares a failed match each time.
    static const QString sans = QStringLiteral("DejaVu Sans");
    const bool old = family == "Geneva" || family == "Charcoal" || family == "System";
    QFont f(old ? sans : Q(family));
    // A size of zero or less falls back to 12 pixels.
    f.setPixelSize(pixels > 0 ? pixels : 12);
    f.setBold(bold);
    return f;
}
double SecondsSinceStart() { return St().clock.isValid() ? St().clock.nsecsElapsed() / 1e9 : 0.0; }
void UpdateMenus() {
    // Set by the destructor before windows are closed, so their closing does not re-evaluate menus
    // during teardown.
    if (St().shuttingDown) return;
    if (Application* app = Application::Current())
        if (app->MenuBar()) app->MenuBar()->UpdateEnabling();
}
}  // namespace internal

Runtime::Runtime(int& argc, char** argv) {
    St().clock.start();
    new QApplication(argc, argv);
    for (const char* old : {"Geneva", "Charcoal", "System"})
        QFont::insertSubstitution(QString::fromLatin1(old), QStringLiteral("DejaVu Sans"));
    QApplication::setFont(MakeFont("DejaVu Sans", 12));
    qApp->installEventFilter(new InputGate(qApp));   // goes with the application
    // Each change of focused window re-evaluates which menu items are enabled.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [] { UpdateMenus(); });
    audio::OpenOnceAWindowIsShown();
}

Runtime::~Runtime() {
    St().shuttingDown = true;
    Window::DestroyAll();
    audio::Shutdown();
    delete qApp;
}

void Initialise(const std::function<void()>& startup) { startup(); }

int RunEventLoop() {
    // A Quit during start-up skips the loop; after the loop, a code given to Quit wins over the
    // one exec returns.
    if (!St().quitting) {
        int code = QApplication::exec();
        if (!St().quitting) St().exitCode = code;
    }
    return St().exitCode;
}

void Quit(int code) {
    // Only the first Quit sets the exit code; later calls are ignored.
    if (St().quitting) return;
    St().quitting = true;
    St().exitCode = code;
    QCoreApplication::exit(code);
}
bool Quitting() { return St().quitting; }
int ExitCode() { return St().exitCode; }

void YieldOnce() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    St().pacing->AfterYield();
}

void AwaitEvents(double seconds) { St().pacing->Await(seconds); }

void FrameWait() { St().pacing->Frame(); }

void MsgBox(const String& text) {
    Window* front = Window::Front();
    QWidget* parent = front ? static_cast<QWidget*>(front->Widget()) : nullptr;
    // Given no title, the window system would show the program's name; a blank shows nothing.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral(" "), Q(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // Hands the keyboard back to the front window after the dialog closes.
    ActivateFront();
}

void Beep() {
    ++St().beeps;
    QApplication::beep();
}

double Rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(St().rng); }

void ShowURL(const String& address) {
    St().urls.push_back(address);
    if (St().openUrls) QDesktopServices::openUrl(QUrl(Q(address)));
}

bool System::Gestalt(const String& selector, int32_t& value) {
    if (selector != "sysv" || !St().gestalt) return false;   // Linux has no such query
    value = *St().gestalt;
    return true;
}

String Str(long long n) { return std::to_string(n); }

Date::Date() : msecsSinceEpoch_(QDateTime::currentMSecsSinceEpoch()) {}
String Date::ShortDate() const {
    return S(QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch_).date(),
                                        QLocale::ShortFormat));
}
String Date::ShortTime() const {
    return S(QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch_).time(),
                                        QLocale::ShortFormat));
}

namespace testing {
void Pacing::AfterYield() { QThread::usleep(1000); }
void Pacing::Await(double seconds) {
    // Sleeps in the event loop: an event (a menu command, a click, a timer) or the
    // wake-up ends the pass.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    // The timer's event is what wakes processEvents; 0.0004 s gives ceil(0.4) = 1 ms, and zero or
    // negative also gives 1 ms.
    wake.start(std::max(1, int(std::ceil(seconds * 1000))));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
void CountingPacing::Await(double) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    AfterYield();
}
void Pacing::Frame() {
    // Sleep to the next 60 Hz boundary, as a screen update waits for the display.
    const long long period = 16'667'000;
    long long now = St().clock.nsecsElapsed();
    // With now = 20,000,000 ns, now % period = 3,333,000, so it sleeps 13,334,000 ns, i.e. 13,334
    // µs; exactly on a boundary it sleeps a whole period.
    QThread::usleep(static_cast<unsigned long>((period - now % period) / 1000));
}
void SetPacing(Pacing* pacing) { St().pacing = pacing ? pacing : &St().realPacing; }
Pacing* CurrentPacing() { return St().pacing; }
int BeepCount() { return St().beeps; }
void SetGestalt(std::optional<int32_t> sysv) { St().gestalt = sysv; }
void SeedRnd(unsigned seed) { St().rng.seed(seed); }
const std::vector<String>& ShownURLs() { return St().urls; }
void KeepURLs() { St().openUrls = false; }
}  // namespace testing

}  // namespace fw
