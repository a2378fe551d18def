// Start-up, the menu bar and its enabling, the version check and finalisation.
#include "App.h"
#include "Catalog.h"
#include "Menu.h"
#include "ResourceFixture.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wChooseLevel.h"

#include <QMainWindow>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>


// Qt runs these slots in declaration order on one started program. Steps that quit, like the
// refused version row, come late, because quitting cannot be undone in the same run.
class TestStartup : public QObject {
    Q_OBJECT
    fixtures::ResourceFolder res;

private slots:
    void initTestCase() {
        // The sounds are created before start-up so the catalog finds them. sCorrectOctaves is
        // used again by the finaliser test.
        res.Sound("sChime.wav", 0.05);
        res.Sound("sCorrectOctaves.wav", 0.05);
        // The chooser checks below expect start-up to go on when the version query fails.
        fw::testing::SetGestalt(std::nullopt);   // as on Linux: the query fails
        _Startup();
    }

    void theBarHoldsItsMenusAndItemsInOrder() {
        Menu* bar = Menu::Instance();
        QCOMPARE(Menu::Instance(), bar);
        QCOMPARE(App::Instance()->MenuBar(), bar);
        QCOMPARE(bar->Children().size(), size_t(2));
        // Renders each child as "Name=Text|Shortcut", so an item with no shortcut ends in a bare
        // bar.
        auto names = [](fw::MenuItem* m) {
            QStringList out;
            for (const auto& c : m->Children())
                out << QString::fromStdString(c->Name() + "=" + c->Text() + "|" + c->KeyboardShortcut());
            return out;
        };
        QCOMPARE(names(bar->Child("UntitledMenu0")),
                 QStringList({"FileEndThisRound=End This Round|", "FileQuit=Quit Quavina Ear Training|Cmd+Q"}));
        QCOMPARE(names(bar->Child("Help")),
                 QStringList({"HelpChords=What are chords?|", "HelpIntervals=What are intervals?|",
                              "QVAHelp=Quavina Ear Training Help|Cmd+H", "AppleAbout=About Quavina Ear Training|"}));
        QCOMPARE(bar->Child("UntitledMenu0")->Text(), std::string("File"));
        QVERIFY(dynamic_cast<fw::QuitMenuItem*>(FileQuit()));
        QVERIFY(dynamic_cast<fw::AppleMenuItem*>(AppleAbout()));
        // The item text says Cmd+Q, while the underlying action carries Ctrl+Q.
        QCOMPARE(FileQuit()->Action()->shortcut(), QKeySequence("Ctrl+Q"));
        QCOMPARE(QVAHelp()->Action()->shortcut(), QKeySequence("Ctrl+H"));
    }

    void startupOpensTheApplicationThenTheChooser() {
        // The chooser applies the font that the application's Open set.
        wChooseLevel* chooser = static_cast<wChooseLevel*>(fw::Window::Find(typeid(wChooseLevel)));
        QVERIFY(chooser);
        QVERIFY(chooser->Widget()->isVisible());
        QCOMPARE(QString::fromStdString(sTheFont), QString("Geneva"));
        QCOMPARE(chooser->StaticText3->TextFont(), std::string("Geneva"));
        QCOMPARE(iTheFontSize, 12);
        QCOMPARE(iPracticeMode, 1);   // the first chooser chose the first drill
        QCOMPARE(iTotalQuestions, 0);
        QVERIFY(!fw::Quitting());
        QCOMPARE(FileQuit()->CommandKey(), std::string("Q"));
        // After start-up the chooser is the only open window.
        QCOMPARE(fw::Window::OpenWindows().size(), size_t(1));
    }

    void theApplicationEnablesItsFiveItemsAndNeverEndThisRound() {
        // Enabling is recomputed first. With no drill open, End This Round stays disabled.
        Menu::Instance()->UpdateEnabling();
        for (const char* name : {"AppleAbout", "FileQuit", "HelpIntervals", "HelpChords", "QVAHelp"})
            QVERIFY2(Menu::Instance()->_Lookup(name)->Enabled(), name);
        QVERIFY(!Menu::Instance()->_Lookup("FileEndThisRound")->Enabled());
    }

    // Each information item opens its own window beside the chooser and leaves the round alone.
    void everyMenuHandlerDoesItsActionAndReturnsFalse() {
        App* app = App::Instance();
        // Set to values other than the start-up ones, so a handler that reset the round would show
        // in the checks after the loop.
        iTotalQuestions = 15;
        iScore = 4;
        fw::Window* chooser = wChooseLevel::Instance();
        struct Row {
            bool (App::*handler)();
            const char* title;
        };
        for (const Row& row : {Row{&App::_AppleAbout_Action, "About"}, Row{&App::_HelpIntervals_Action, "About Intervals"},
                               Row{&App::_HelpChords_Action, "About Chords"}, Row{&App::_QVAHelp_Action, "Help"}}) {
            const size_t before = fw::Window::OpenWindows().size();
            // Each handler must return false and add exactly one window, which comes to the front
            // with the expected title.
            QVERIFY(!(app->*row.handler)());
            QCOMPARE(fw::Window::OpenWindows().size(), before + 1);
            QCOMPARE(QString::fromStdString(fw::Window::Front()->Title()), QString(row.title));
            QVERIFY(!chooser->IsClosed());
            QVERIFY(!fw::Quitting());
        }
        // Only the windows opened here are closed, leaving the chooser as start-up left it.
        for (fw::Window* w : fw::Window::OpenWindows())
            if (w != chooser) w->Close();
        QCOMPARE(iTotalQuestions, 15);
        QCOMPARE(iScore, 4);
        QCOMPARE(iPracticeMode, 1);

        // Quitting is for good, so Quit is chosen in a run of this program of its own.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variable lets the child's quit slot run. The lone argument makes the child run only
        // that slot, and it gets 120 s to finish.
        env.insert("QV_QUIT_CHILD", "1");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"quitEndsTheProgramWithZero"});
        QVERIFY(child.waitForFinished(120000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardOutput() + child.readAllStandardError());
    }

    void quitEndsTheProgramWithZero() {
        // Without the variable this slot would quit the shared run and end every later test.
        if (!qEnvironmentVariableIsSet("QV_QUIT_CHILD")) QSKIP("run by everyMenuHandlerDoesItsActionAndReturnsFalse");
        QVERIFY(!App::Instance()->_FileQuit_Action());
        QVERIFY(fw::Quitting());
        // Once quitting, the event loop returns 0 at once instead of waiting for events.
        QCOMPARE(fw::RunEventLoop(), 0);   // the loop ends at once
    }

    void versionCheck_data() {
        QTest::addColumn<int>("sysv");
        QTest::addColumn<bool>("refused");
        QTest::newRow("10.6.6 passes") << 0x1066 << false;
        QTest::newRow("10.7 passes") << 0x1070 << false;
        // The rows run in order, and only the refused row quits, so it must be last.
        QTest::newRow("10.6.5 is refused") << 0x1065 << true;   // last: quitting is for good
    }
    void versionCheck() {
        QFETCH(int, sysv);
        QFETCH(bool, refused);
        fw::testing::SetGestalt(sysv);
        auto text = std::make_shared<QString>();
        // The string is shared so the timer's copy stays valid however late the timer fires. The
        // lambda records the box text and accepts the box so Event_Open can return.
        QTimer::singleShot(50, [text] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                *text = box->text();
                box->accept();
            }
        });
        App::Instance()->Event_Open();
        // The 80 ms wait lets the 50 ms timer fire even when no box appears, so the empty-text
        // check for passing rows is meaningful.
        QTest::qWait(80);
        QCOMPARE(fw::Quitting(), refused);
        if (refused) {
            QCOMPARE(*text, QString("This version of this program requires Mac OS X 10.6.6 or higher.  Please visit "
                                    "the program home page at https://quavina.example/ear-training/ for other "
                                    "versions of this program."));
            QCOMPARE(fw::ExitCode(), 1);
            QCOMPARE(QString::fromStdString(sTheFont), QString("Geneva"));   // the launch values still follow
        } else {
            QVERIFY(text->isEmpty());
        }
    }

    // Each release is seen on the released object itself: a sound as its last holder lets
    // it go, the menu bar as its items go.
    void finalisersReleaseTheCatalogThenTheMenuThenTheFontThenTheProblemSound() {
        // The same sound now has two holders, the catalog and sndTheSound, so it is released only
        // when the last one lets go.
        sndTheSound = sCorrectOctaves();   // held by the catalog and as the problem sound
        QVERIFY(sndTheSound && sChime());
        QVERIFY(!sTheFont.empty());
        bool menu = true;
        std::vector<std::string> seen;
        // Each entry records what was released, plus which of the menu bar, the font and the
        // problem sound still existed. The problem-sound flag is left off the problem sound's own
        // entry.
        auto note = [&](const std::string& what) {
            seen.push_back(what + (menu ? " +menu" : "") + (sTheFont.empty() ? "" : " +font") +
                           (sndTheSound && what != "sCorrectOctaves.wav" ? " +problem" : ""));
        };
        // The menu bar's release is seen as the destruction of the Quit item's action.
        QObject::connect(FileQuit()->Action(), &QObject::destroyed, [&] {
            menu = false;
            note("menu bar");
        });
        fw::testing::OnSoundReleased([&](const fw::String& name) { note(name); });
        _Finalise();
        // The hook is cleared so later releases do not call a lambda that refers to this test's
        // locals.
        fw::testing::OnSoundReleased({});
        // The chime goes first, with everything still present. Then the menu bar goes, while the
        // font and problem sound remain. The problem sound goes last, after the font is cleared.
        QCOMPARE(seen, (std::vector<std::string>{"sChime.wav +menu +font +problem", "menu bar +font +problem",
                                                 "sCorrectOctaves.wav"}));
        QVERIFY(sTheFont.empty());
        QVERIFY(!sndTheSound);
    }
};

QV_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
