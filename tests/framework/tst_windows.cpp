// The window contract the program's windows build on.
#include "Fixtures.h"
#include "Framework.h"
#include "TestMain.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Shared record of window callbacks in call order; slots clear it before checking a sequence.
std::vector<std::string> events;
// Raised by each wProbe constructor and lowered by its destructor, so slots can see when a closed
// window is actually destroyed.
int probesAlive = 0;

// Its enabling always turns ItemA on, so ItemA stays enabled whichever window is in front.
class TestApp : public fw::Application {
public:
    // opens counts Event_Open calls; itemA counts choices of the ItemA handler added in
    // initTestCase.
    int opens = 0, itemA = 0;
    void Event_Open() override { ++opens; }
    // ItemA has auto-enable switched off, so this override is what enables it.
    void Event_EnableMenuItems() override { MenuBar()->_Lookup("ItemA")->SetEnabled(true); }
};

// Instance returns the implicit single window of this class, building it on first use.
class wProbe : public fw::Window {
public:
    static wProbe* Instance() { return Implicit<wProbe>(); }
    wProbe() { ++probesAlive; }
    ~wProbe() override { --probesAlive; }

    // Filled in CreateControls. Each control's Name is the string that other records use as their
    // Parent.
    fw::Rectangle* Rectangle1;
    fw::RadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    fw::PushButton *PushButton1, *PushButton2;
    fw::Canvas* Canvas1;

    int actions = 0, pushes = 0, itemB = 0;
    fw::Sound waitSound;
    bool waitAnswer = true, waitReturned = false;

    // Each build step appends its name to events, so the order Layout, CreateControls,
    // AddMenuHandlers, Open can be checked.
    void Layout() override {
        events.push_back("Layout");
        // Uses the application's bar, so the same item objects appear in this window's own bar.
        SetMenuBar(fw::Application::Current()->MenuBar());
        ApplyRecord({.Title = "Probe", .Width = 300, .Height = 200, .Placement = 2});
    }
    void CreateControls() override {
        events.push_back("CreateControls");
        // RadioButton1 and RadioButton2 name this rectangle as their parent and form one group;
        // RadioButton3 and RadioButton4 have no parent and form another.
        Rectangle1 = New<fw::Rectangle>(fw::ControlRecord{.Name = "Rectangle1", .Left = 0, .Top = 0, .Width = 150, .Height = 100});
        RadioButton1 = Radio("RadioButton1", 10, "Rectangle1");
        RadioButton2 = Radio("RadioButton2", 40, "Rectangle1");
        RadioButton3 = Radio("RadioButton3", 110, "");
        RadioButton4 = Radio("RadioButton4", 140, "");
        // Both buttons are marked default, and Return presses whichever is visible and enabled.
        // PushButton2 starts disabled so that PushButton1 is the one pressed at first.
        PushButton1 = New<fw::PushButton>(fw::ControlRecord{.Name = "PushButton1", .Left = 200, .Top = 10, .Width = 80, .Height = 28, .Text = "One", .Default = true});
        PushButton1->Action = Bind(&wProbe::PushButton1_Action);
        PushButton2 = New<fw::PushButton>(fw::ControlRecord{.Name = "PushButton2", .Left = 200, .Top = 50, .Width = 80, .Height = 28, .Text = "Two", .Enabled = false, .Default = true});
        // Adds 100 so this button's press can be told apart from PushButton1's single increment,
        // for example a total of 101 after one press of each.
        PushButton2->Action = [this] { pushes += 100; };
        Canvas1 = New<fw::Canvas>(fw::ControlRecord{.Name = "Canvas1", .Left = 200, .Top = 100, .Width = 40, .Height = 40});
    }
    void AddMenuHandlers() override {
        events.push_back("AddMenuHandlers");
        // ItemB is handled only by this window, so it acts only while the probe is in front.
        _AddMenuHandler("ItemB", Bind(&wProbe::_ItemB_Action));
    }
    void Event_Open() override {
        events.push_back("Open");
        // Calling Instance from inside Open must return this object rather than build a second
        // window while the first is still opening.
        events.push_back(Instance() == this ? "same instance" : "second instance");
    }
    void Event_Close() override { events.push_back("Close"); }
    // Runs only for the front window, so ItemB is enabled only while the probe is in front.
    void Event_EnableMenuItems() override { MenuBar()->_Lookup("ItemB")->SetEnabled(true); }

    // When waitSound is set, plays it and waits inside the handler. waitAnswer records what
    // WaitFor returned: true after a full wait, false when the window closed or the program quit
    // during it.
    void PushButton1_Action() {
        ++pushes;
        if (waitSound) {
            waitSound.Play();
            waitAnswer = WaitFor(waitSound);
            waitReturned = true;
        }
    }
    bool _ItemB_Action() {
        ++itemB;
        return false;
    }

private:
    // Every radio is 120 by 22 at left 10. Its Action counts clicks only; values set by code do
    // not reach it.
    fw::RadioButton* Radio(const char* name, int top, const char* parent) {
        auto* r = New<fw::RadioButton>(fw::ControlRecord{.Name = name, .Left = 10, .Top = top, .Width = 120, .Height = 22, .Text = name, .Parent = parent});
        r->Action = [this] { ++actions; };
        return r;
    }
};

// Unlike the probe, it has a close box. It serves as a second front window and checks that a
// window-manager close runs Event_Close.
class wOther : public fw::Window {
public:
    static wOther* Instance() { return Implicit<wOther>(); }
    void Layout() override { ApplyRecord({.Title = "Other", .Width = 200, .Height = 100, .CloseButton = true}); }
    void Event_Close() override { events.push_back("Other closed"); }
};

// Clicks 8 pixels from the left at half the height, which lands inside the button.
void ClickRadio(fw::RadioButton* r) {
    QTest::mouseClick(r->Widget(), Qt::LeftButton, {}, QPoint(8, r->Height() / 2));
}

}  // namespace

// One application and one menu bar live for the whole run. The slots open and close windows in
// turn, and each one expects the previous slot to have closed its windows.
class TestWindows : public QObject {
    Q_OBJECT
    TestApp app;
    // Holds one menu with ItemA, handled by the application, and ItemB, handled by the probe. Both
    // have auto-enable off, so only Event_EnableMenuItems turns them on.
    fw::MenuBar bar;
    QTemporaryDir dir;

private slots:
    void initTestCase() {
        auto* menu = new fw::MenuItem;
        menu->SetName("Menu");
        menu->SetText("Menu");
        bar.Append(menu);
        auto* a = new fw::MenuItem;
        a->SetName("ItemA");
        a->SetText("Item A");
        a->SetAutoEnable(false);
        a->SetKeyboardShortcut("Cmd+A");
        menu->Append(a);
        auto* b = new fw::MenuItem;
        b->SetName("ItemB");
        b->SetText("Item B");
        b->SetAutoEnable(false);
        b->SetKeyboardShortcut("Cmd+B");
        menu->Append(b);
        app.SetMenuBar(&bar);
        app._AddMenuHandler("ItemA", [this] { ++app.itemA; return false; });
        // Registered after its bar and its handler are set, and before any window exists.
        fw::Application::Register(&app);
        // A half-second tone used by the slots whose handler waits on a sound.
        fixtures::WriteWav(dir.filePath("half.wav"), 0.5);
    }

    void buildsInOrderAndKeepsOneInstance() {
        events.clear();
        wProbe* w = wProbe::Instance();
        QCOMPARE(app.opens, 1);   // the application opened before its first window
        QCOMPARE(events, (std::vector<std::string>{"Layout", "CreateControls", "AddMenuHandlers", "Open", "same instance"}));
        QVERIFY(w->Widget()->isVisible());
        QCOMPARE(wProbe::Instance(), w);
        // The second Instance call neither rebuilt the window nor opened it again.
        QCOMPARE(events.size(), size_t(5));   // no second Open
        // The content keeps its size below the menu bar.
        QCOMPARE(w->Content()->size(), QSize(300, 200));
        // The window grows by the bar's height: a 24-pixel bar gives 224 for 200 of content.
        QCOMPARE(w->Widget()->height(), 200 + w->Widget()->menuBar()->sizeHint().height());
        QCOMPARE(w->PushButton1->Widget()->mapTo(w->Content(), QPoint(0, 0)), QPoint(200, 10));
        w->Close();
        QCOMPARE(events.back(), std::string("Close"));
        QVERIFY(!w->Widget()->isVisible());
        // After Close, Instance may return the same object or a new one. A new one is accepted
        // only while the old one is not yet destroyed, which makes two probes alive.
        QVERIFY(wProbe::Instance() != w || probesAlive == 2);
        wProbe::Instance()->Close();
        // Destruction can happen later, so the count is polled until both probes are gone.
        QTRY_COMPARE(probesAlive, 0);
    }

    // The probe has no close box, so a window-manager close leaves it open; wOther has one and
    // closes, running its Event_Close.
    void windowManagerCloseRespectsTheCloseBox() {
        wProbe* w = wProbe::Instance();
        w->Widget()->close();
        QVERIFY(!w->IsClosed());
        QVERIFY(w->Widget()->isVisible());
        events.clear();
        wOther* o = wOther::Instance();
        o->Widget()->close();
        QVERIFY(o->IsClosed());
        QCOMPARE(events, std::vector<std::string>{"Other closed"});
        w->Close();
    }

    // Clicks inside the rectangle's group leave the parentless group's selection alone, and the
    // reverse also holds.
    void radioGroupsFollowTheirParent() {
        wProbe* w = wProbe::Instance();
        ClickRadio(w->RadioButton1);
        ClickRadio(w->RadioButton3);
        QVERIFY(w->RadioButton1->Value());
        QVERIFY(w->RadioButton3->Value());
        ClickRadio(w->RadioButton2);
        QVERIFY(!w->RadioButton1->Value());
        QVERIFY(w->RadioButton2->Value());
        QVERIFY(w->RadioButton3->Value());
        ClickRadio(w->RadioButton2);   // a second click keeps it selected
        QVERIFY(w->RadioButton2->Value());
        // Four clicks raise four Actions, including the repeat click on an already selected
        // button.
        QCOMPARE(w->actions, 4);
        // Code may clear a whole group, and setting a value raises no Action.
        for (auto* r : {w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4}) r->SetValue(false);
        w->RadioButton4->SetValue(true);
        QCOMPARE(w->actions, 4);
        // RadioButton4 alone is true. Setting it left the other three false, so code can also
        // leave a whole group cleared.
        QVERIFY(!w->RadioButton1->Value() && !w->RadioButton2->Value() && !w->RadioButton3->Value());
        w->Close();
    }

    // The press count goes 1, 1, 101, 101 as PushButton1 is disabled, PushButton2 is enabled, and
    // PushButton2 is then hidden.
    void returnPressesTheVisibleEnabledDefaultButton() {
        wProbe* w = wProbe::Instance();
        QTest::keyClick(w->Widget(), Qt::Key_Return);
        QCOMPARE(w->pushes, 1);
        w->PushButton1->SetEnabled(false);
        // Enter is handled like Return.
        QTest::keyClick(w->Widget(), Qt::Key_Enter);
        QCOMPARE(w->pushes, 1);
        w->PushButton2->SetEnabled(true);
        QTest::keyClick(w->Widget(), Qt::Key_Return);
        QCOMPARE(w->pushes, 101);
        w->PushButton2->SetVisible(false);
        QTest::keyClick(w->Widget(), Qt::Key_Return);
        QCOMPARE(w->pushes, 101);
        w->Close();
    }

    void backdropIsTheVeryPictureSet() {
        fixtures::WriteImage(dir.filePath("p.png"), 80, 20, "PNG");
        fw::Picture p = fw::Picture::Load(dir.filePath("p.png").toStdString());
        fw::Picture same = fw::Picture::Load(dir.filePath("p.png").toStdString());
        wProbe* w = wProbe::Instance();
        w->Canvas1->SetBackdrop(p);
        QVERIFY(w->Canvas1->Backdrop() == p);
        // Backdrop equality is object identity, not pixel content.
        QVERIFY(!(w->Canvas1->Backdrop() == same));   // equal pixels, another object
        w->Canvas1->Widget()->repaint();   // larger than its canvas: drawn scaled, no crash
        w->Close();
    }

    void menuEnablingFollowsTheFrontWindow() {
        fw::MenuItem* a = bar._Lookup("ItemA");
        fw::MenuItem* b = bar._Lookup("ItemB");
        QVERIFY(a && b);
        wProbe* w = wProbe::Instance();
        w->Show();
        QVERIFY(QTest::qWaitForWindowActive(w->Widget()));
        // Enabling follows activation asynchronously, so it is polled.
        QTRY_VERIFY(b->Enabled());
        QVERIFY(a->Enabled());
        QTest::keyClick(w->Widget(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(w->itemB, 1);

        wOther* o = wOther::Instance();
        o->Show();
        QVERIFY(QTest::qWaitForWindowActive(o->Widget()));
        QTRY_VERIFY(!b->Enabled());
        QVERIFY(a->Enabled());
        // With wOther in front, ItemB's shortcut reaches no handler and itemB stays at 1.
        QTest::keyClick(o->Widget(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(w->itemB, 1);
        // ItemA is handled by the application, so its shortcut works from any window.
        QTest::keyClick(o->Widget(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(app.itemA, 1);
        // Every window shows the same item objects in its own bar.
        QCOMPARE(o->Widget()->menuBar()->actions().first()->menu(), w->Widget()->menuBar()->actions().first()->menu());
        o->Close();
        w->Close();
    }

    // Without a window manager a new window never becomes active: it is in front because
    // it came on screen. A menu opened from a window's own bar shows that window's enabling
    // and its item goes to that window.
    void aNewWindowIsInFrontAtOnceAndEachBarServesItsWindow() {
        fw::MenuItem* b = bar._Lookup("ItemB");
        wOther* o = wOther::Instance();
        o->Show();
        QVERIFY(QTest::qWaitForWindowActive(o->Widget()));
        wProbe* w = wProbe::Instance();   // no event processed: the other window is still the active one
        QCOMPARE(fw::Window::Front(), (fw::Window*)w);
        // Recomputes the enabling at once for the front window without processing any events.
        bar.UpdateEnabling();
        QVERIFY(b->Enabled());

        // Opens the shared Menu from owner's own bar. Opening it makes that window the front one,
        // both for enabling and for where items go.
        auto open = [this](fw::Window* owner) {
            auto* qbar = qobject_cast<QMenuBar*>(owner->Widget()->menuWidget());
            QMenu* menu = bar._Lookup("Menu")->QtMenu();
            qbar->setActiveAction(menu->menuAction());
            return menu;
        };
        QTest::qWait(50);
        QMenu* menu = open(o);
        QVERIFY(menu->isVisible());
        QCOMPARE(fw::Window::Front(), (fw::Window*)o);
        QVERIFY(!b->Enabled());
        menu->hide();
        menu = open(w);
        QVERIFY(menu->isVisible());
        QCOMPARE(fw::Window::Front(), (fw::Window*)w);
        QVERIFY(b->Enabled());
        // Item B, chosen from the menu opened on the probe's bar, goes to the probe.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(b->Action()).center());
        QCOMPARE(w->itemB, 1);
        o->Close();
        w->Close();
    }

    // While a handler waits, clicks, Return and radio clicks are dropped, but a menu shortcut
    // still runs its item.
    void inputIsDroppedWhileAHandlerWaitsButMenusWork() {
        wProbe* w = wProbe::Instance();
        w->Show();
        QVERIFY(QTest::qWaitForWindowActive(w->Widget()));
        w->waitSound = fw::Sound::Load(dir.filePath("half.wav").toStdString());
        // Fires 100 ms into the half-second wait that the click below starts.
        QTimer::singleShot(100, [w] {
            QTest::mouseClick(w->PushButton1->Widget(), Qt::LeftButton);
            QTest::keyClick(w->Widget(), Qt::Key_Return);
            ClickRadio(w->RadioButton4);
            QTest::keyClick(w->Widget(), Qt::Key_B, Qt::ControlModifier);
        });
        QTest::mouseClick(w->PushButton1->Widget(), Qt::LeftButton);
        QVERIFY(w->waitReturned);
        QVERIFY(w->waitAnswer);
        // Only the first click counted; the timer's click and Return were dropped. The radio click
        // was dropped as well, so actions stays 0.
        QCOMPARE(w->pushes, 1);
        QCOMPARE(w->actions, 0);
        QCOMPARE(w->itemB, 1);
        w->Close();
    }

    // Closing a window during its own wait ends the wait with false. The object is destroyed only
    // after the handler returns, so the handler can still use its members.
    void aWindowClosedDuringItsOwnWaitStaysValidUntilTheHandlerReturns() {
        QTRY_COMPARE(probesAlive, 0);
        wProbe* w = wProbe::Instance();
        w->waitSound = fw::Sound::Load(dir.filePath("half.wav").toStdString());
        QTimer::singleShot(50, [w] { w->Close(); });
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(w->PushButton1->Widget(), Qt::LeftButton);
        // Well under the sound's 500 ms, so the wait did not run to the end of the sound.
        QVERIFY(t.elapsed() < 400);   // the wait ended with the window
        QVERIFY(w->waitReturned);
        QVERIFY(!w->waitAnswer);
        QCOMPARE(probesAlive, 1);     // still valid right after the handler
        QTRY_COMPARE(probesAlive, 0);
        QVERIFY(wProbe::Instance() != nullptr);
        wProbe::Instance()->Close();
    }

    // With counting pacing installed, Pause and Refresh count instead of taking time: Pause(650)
    // records 650 yields and one Refresh records one frame.
    void pacingCountsAndRealPacingTakesTime() {
        wProbe* w = wProbe::Instance();
        fw::testing::CountingPacing counting;
        fw::testing::SetPacing(&counting);
        QVERIFY(w->Pause(650));
        w->Canvas1->Refresh(true);
        // A null pacing restores real timing for the measured part below.
        fw::testing::SetPacing(nullptr);
        QCOMPARE(counting.yields, 650L);
        QCOMPARE(counting.frames, 1L);
        QElapsedTimer t;
        t.start();
        QVERIFY(w->Pause(200));
        const qint64 pause = t.elapsed();
        // Upper bounds leave room for a loaded sanitized run; a pass ten times too slow still fails.
        QVERIFY2(pause >= 200 && pause < 1000, qPrintable(QString::number(pause)));
        t.restart();
        for (int i = 0; i < 30; ++i) w->Canvas1->Refresh(true);
        const qint64 frames = t.elapsed();   // 30 frames at 60 Hz
        // Thirty frames at 60 Hz take 500 ms; the lower bound of 450 leaves room for timer
        // granularity.
        QVERIFY2(frames >= 450 && frames < 1500, qPrintable(QString::number(frames)));
        w->Close();
    }

    // Last: quitting is for good.
    void quitEndsEveryWait() {
        // Quit ends the running wait with false. After that, Yield returns false, so no later wait
        // can run in this process.
        wProbe* w = wProbe::Instance();
        w->waitSound = fw::Sound::Load(dir.filePath("half.wav").toStdString());
        w->waitReturned = false;
        QTimer::singleShot(50, [] { fw::Quit(0); });
        QTest::mouseClick(w->PushButton1->Widget(), Qt::LeftButton);
        QVERIFY(w->waitReturned);
        QVERIFY(!w->waitAnswer);
        QVERIFY(fw::Quitting());
        QVERIFY(!w->Yield());
    }
};

QV_TEST_MAIN(TestWindows)
#include "tst_windows.moc"
