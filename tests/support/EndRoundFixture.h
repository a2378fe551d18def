// "End This Round" and Quit at the very start of a round, from a real chooser: the
// student picks a drill, clicks "Begin", and chooses the command from the drill
// window's own File menu while "Begin" is still presenting the first problem (the
// drill's opening runs inside "Begin"), or the instant after "Begin" has returned.
//
//   endround::EndThisRoundFromChooser<wInterval>(&wChooseLevel::RadioButton4, bIntervalIsOpen, 1);
//   endround::QuitFromChooser<wInterval>(&wChooseLevel::RadioButton4, bIntervalIsOpen, 1);   // last: for good
//
// atYield >= 1 chooses the command at that yield of the drill's opening, counted from
// the moment its open flag is set while "Begin" runs (the test fails when the opening
// yields fewer times); atYield 0 chooses it right after "Begin" has returned.
// Both check everything with Qt Test's macros: call them from a test function.
#pragma once

#include "Framework.h"
#include "Menu.h"
#include "Testing.h"
#include "mGlobals.h"
#include "wChooseLevel.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <functional>
#include <string>

namespace endround {

using DrillButton = fw::RadioButton* wChooseLevel::*;

// What the student saw when choosing the command.
struct Choice {
    bool chosen = false;
    bool duringBegin = false;     // "Begin" was still running in the chooser
    bool drillInFront = false;    // the drill window was the front window
    bool drillOpenFlag = false;
    bool enabledInDrillMenu = false;
    size_t playsBefore = 0;       // the play log's length at that moment
    size_t playsAtBegin = 0;      // and when "Begin" was clicked
};

// Opens `menuName` from the window's own menu bar and clicks `itemName` in it, as the
// student does. Returns whether the item was enabled in the open menu.
inline bool ChooseFromOwnBar(fw::Window* w, const char* menuName, const char* itemName) {
    auto* bar = qobject_cast<QMenuBar*>(w->Widget()->menuWidget());
    fw::MenuItem* menu = Menu::Instance()->_Lookup(menuName);
    fw::MenuItem* item = Menu::Instance()->_Lookup(itemName);
    if (!bar || !menu || !item || !menu->QtMenu()) return false;
    QMenu* popup = menu->QtMenu();
    bar->setActiveAction(popup->menuAction());
    if (!popup->isVisible()) return false;
    const bool enabled = item->Action()->isEnabled();
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item->Action()).center());
    if (popup->isVisible()) popup->hide();   // a greyed item leaves the menu open
    return enabled;
}

// Chooses the command at the atYield-th yield of the drill's opening inside "Begin".
// Waits keep the test's own pacing.
template <class Drill>
struct ChooseDuringOpening : fw::testing::Pacing {
    fw::testing::Pacing* outer = fw::testing::CurrentPacing();
    wChooseLevel* chooser = nullptr;
    const bool* drillIsOpen = nullptr;
    long atYield = 0;
    long seen = 0;
    std::function<void()> choose;
    bool done = false;

    void AfterYield() override {
        outer->AfterYield();
        if (done || !*drillIsOpen || chooser->IsClosed() || !chooser->RunningHandlers()) return;
        if (++seen < atYield) return;
        done = true;
        choose();
    }
    void Frame() override { outer->Frame(); }
    void Await(double seconds) override { outer->Await(seconds); }
};

// The chooser is shown (a new one when none is open), the drill picked and "Begin"
// clicked; `command` ("FileEndThisRound" or "FileQuit") is chosen from the drill
// window's File menu at the given moment.
template <class Drill>
Choice RunBegin(DrillButton drillButton, const bool& drillIsOpen, long atYield, const char* command,
                wChooseLevel*& beginning) {
    Choice c;
    beginning = wChooseLevel::Instance();
    beginning->Show();
    fw::RadioButton* button = beginning->*drillButton;
    QTest::mouseClick(button->Widget(), Qt::LeftButton, {}, QPoint(8, button->Height() / 2));
    if (!button->Value()) return c;

    auto chooseNow = [&c, &drillIsOpen, command](bool duringBegin) {
        fw::Window* drill = fw::Window::Find(typeid(Drill));
        c.chosen = drill != nullptr;
        c.duringBegin = duringBegin;
        c.drillInFront = drill && fw::Window::Front() == drill;
        c.drillOpenFlag = drillIsOpen;
        c.playsBefore = fw::testing::PlayLog().size();
        if (drill) c.enabledInDrillMenu = ChooseFromOwnBar(drill, "UntitledMenu0", command);
    };
    ChooseDuringOpening<Drill> hook;
    hook.chooser = beginning;
    hook.drillIsOpen = &drillIsOpen;
    hook.atYield = atYield;
    hook.choose = [&] { chooseNow(true); };
    if (atYield > 0) fw::testing::SetPacing(&hook);
    c.playsAtBegin = fw::testing::PlayLog().size();
    QTest::mouseClick(beginning->PushButton1->Widget(), Qt::LeftButton);   // "Begin"
    fw::testing::SetPacing(hook.outer);
    if (atYield == 0) chooseNow(false);   // the chooser may be gone: not looked at
    return c;
}

inline bool NoDrillFlagSet() { return !bRhythm1IsOpen && !bRhythm2IsOpen && !bIntervalIsOpen && !bChordIsOpen; }

// Sounds started in the play log from `from` on, as "name name ...", for messages.
inline std::string PlaysFrom(size_t from, size_t to = size_t(-1)) {
    std::string out;
    const auto& log = fw::testing::PlayLog();
    for (size_t i = from; i < log.size() && i < to; ++i) out += log[i].name + " ";
    return out;
}

inline int VisibleMainWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<QMainWindow*>(w) && w->isVisible();
    return n;
}

// Ends the round with "End This Round": afterwards exactly one chooser, a new one, is
// open and in front; no drill window is open or on screen and no drill flag is set;
// the score is 0; no problem sound plays or starts later; and the resumed "Begin" has
// done nothing more (the new chooser stays, the closed drill is not shown).
template <class Drill>
void EndThisRoundFromChooser(DrillButton drillButton, const bool& drillIsOpen, long atYield = 1) {
    iScore = 3;   // the new chooser sets it back to 0
    wChooseLevel* beginning = nullptr;
    const Choice c = RunBegin<Drill>(drillButton, drillIsOpen, atYield, "FileEndThisRound", beginning);
    QVERIFY2(c.chosen, atYield > 0 ? "the drill's opening yielded too few times while \"Begin\" ran"
                                   : "no drill window after \"Begin\"");
    QCOMPARE(c.duringBegin, atYield > 0);
    QVERIFY(c.drillInFront);
    QVERIFY(c.drillOpenFlag);
    QVERIFY2(c.enabledInDrillMenu, "\"End This Round\" greyed in the drill window's own File menu");

    auto roundIsOver = [&](const char* when) {
        const auto open = fw::Window::OpenWindows();
        QVERIFY2(open.size() == 1, when);
        auto* chooser = dynamic_cast<wChooseLevel*>(open.front());
        QVERIFY2(chooser && chooser != beginning, when);
        QVERIFY2(fw::Window::Front() == chooser, when);
        QVERIFY2(chooser->Widget()->isVisible() && VisibleMainWindows() == 1, when);
        QVERIFY2((chooser->*drillButton)->Value(), when);
        QVERIFY2(!drillIsOpen && NoDrillFlagSet(), when);
        QVERIFY2(fw::Window::Find(typeid(Drill)) == nullptr, when);
        QCOMPARE(iScore, 0);
        QVERIFY2(!sndTheSound || !sndTheSound.IsPlaying(), when);
        QVERIFY2(fw::testing::PlayLog().size() == c.playsBefore,
                 qPrintable(QString("%1: started after the command: %2").arg(when, PlaysFrom(c.playsBefore).c_str())));
    };
    roundIsOver("when \"Begin\" returned");
    if (QTest::currentTestFailed()) return;
    if (atYield > 0) {   // the chime of "Begin" and nothing else
        for (size_t i = c.playsAtBegin; i < c.playsBefore; ++i)
            QVERIFY2(fw::testing::PlayLog()[i].name == "sChime.wav", PlaysFrom(c.playsAtBegin).c_str());
    }
    QTest::qWait(300);   // nothing starts later either
    roundIsOver("300 ms later");
}

// Quits with the File menu's Quit: the program ends and no sound starts; the resumed
// "Begin" does nothing more. Quitting is for good: call it in a test program's last case.
template <class Drill>
void QuitFromChooser(DrillButton drillButton, const bool& drillIsOpen, long atYield = 1) {
    wChooseLevel* beginning = nullptr;
    const Choice c = RunBegin<Drill>(drillButton, drillIsOpen, atYield, "FileQuit", beginning);
    QVERIFY(c.chosen);
    QCOMPARE(c.duringBegin, atYield > 0);
    QVERIFY(c.enabledInDrillMenu);
    QVERIFY(fw::Quitting());
    QCOMPARE(fw::ExitCode(), 0);
    if (atYield > 0) {
        for (size_t i = c.playsAtBegin; i < fw::testing::PlayLog().size(); ++i)
            QVERIFY2(fw::testing::PlayLog()[i].name == "sChime.wav", PlaysFrom(c.playsAtBegin).c_str());
        QVERIFY(fw::Window::Find(typeid(wChooseLevel)) == beginning);   // "Begin" did not close it
    }
    QTest::qWait(300);
    QVERIFY2(fw::testing::PlayLog().size() == c.playsBefore, PlaysFrom(c.playsBefore).c_str());
}

}  // namespace endround
