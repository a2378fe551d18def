// Driving a drill window as the student does: short fixture media under the real
// file names, clicks on the real widgets, "End This Round" through the menu bar.
#pragma once

#include "Fixtures.h"
#include "ResourceFixture.h"
#include "Framework.h"
#include "Menu.h"
#include "Testing.h"
#include "WindowDriving.h"
#include "mGlobals.h"

#include <QAction>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace drill {

// A resource folder beside a pretend executable; empty unless media are written.
using Resources = fixtures::ResourceFolder;

using ::Click;

// As the File menu does it: enabling brought up to date, then the item chosen.
inline bool EndThisRound() {
    Menu::Instance()->UpdateEnabling();
    fw::MenuItem* item = Menu::Instance()->_Lookup("FileEndThisRound");
    if (!item->Enabled()) return false;
    item->Action()->trigger();
    return true;
}

// Sounds started since the log entry `from`, by file name prefix.
inline int PlaysSince(size_t from, const std::string& prefix) {
    int n = 0;
    const auto& log = fw::testing::PlayLog();
    for (size_t i = from; i < log.size(); ++i) n += log[i].name.rfind(prefix, 0) == 0;
    return n;
}

template <class W>
bool IsOpen() {
    return fw::Window::Find(typeid(W)) != nullptr;
}

// Runs once, some milliseconds from now, unless the test has ended before.
class Later {
public:
    Later(int ms, std::function<void()> fn) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, std::move(fn));
        timer_.start(ms);
    }

private:
    QTimer timer_;
};

// Pacing that calls `act` once, at the first yield at which `when` holds: the moment
// is certain however loaded the machine is.
struct ActWhen : fw::testing::CountingPacing {
    std::function<bool()> when;
    std::function<void()> act;
    bool acted = false;
    void AfterYield() override {
        CountingPacing::AfterYield();
        if (acted || !when()) return;
        acted = true;
        act();
    }
};

// With every problem marked asked, a correct answer makes the drill draw again and
// again until its window closes. `answer` gives one; "End This Round" is chosen at the
// first yield after it is counted, and problem 1 is then set free, which a draw that
// went on would find and present. True when the round ended there and the draw stopped.
template <class W>
bool EndThisRoundWhileDrawingAgain(W* w, const std::function<void()>& answer) {
    w->bProblemAsked.fill(true);
    const int counted = iScore + 1;
    bool ended = false;
    ActWhen endMidway;
    endMidway.when = [counted] { return iScore == counted; };
    endMidway.act = [&] {
        ended = w->RunningHandlers() && EndThisRound();
        w->bProblemAsked[1] = false;
    };
    fw::testing::Pacing* outer = fw::testing::CurrentPacing();
    fw::testing::SetPacing(&endMidway);
    answer();
    fw::testing::SetPacing(outer);
    return ended && !w->bProblemAsked[1];
}

// The interface sounds every drill plays, short, and the LISTEN icon.
inline void InterfaceMedia(const Resources& r, double wrongSeconds = 0.3) {
    r.Sound("sContinue.wav", 0.15, 660);
    r.Sound("sCorrectOctaves.wav", 0.25, 990);
    r.Sound("sWrongLaser.wav", wrongSeconds, 220);
    r.Sound("sChime.wav", 0.05, 880);
    r.Picture("ListenButton.pict");
}

// A new round of `total` problems in the drill W, its window in front.
template <class W>
W* NewRound(int total) {
    iTotalQuestions = total;
    iScore = 0;
    W* w = W::Instance();
    w->Show();
    if (!QTest::qWaitForWindowActive(w->Widget())) qWarning("the drill window did not become active");
    return w;
}

}  // namespace drill
