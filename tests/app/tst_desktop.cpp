// The program on a real X display with no window manager, as a bare session or a
// kiosk runs it: nothing activates a window but the program itself, and the window
// system, not the program, writes the title bar's text.
#include "App.h"
#include "Menu.h"
#include "ResourceFixture.h"
#include "TestMain.h"
#include "WindowDriving.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wHelp.h"
#include "wResults.h"
#include "wRhythm2.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

namespace {

// One property of a window as the window system holds it, as xprop prints it.
QString XProperty(QWidget* w, const char* name) {
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(w->winId()), name});
    if (!xprop.waitForFinished(10000)) return "xprop did not answer";
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

// Dismisses each dialog of the program with a key, as the student does, once it has
// the keyboard (or after 3 s); keeps its text, what its title bar says and whether it
// had the keyboard.
class DismissDialogs {
public:
    explicit DismissDialogs(Qt::Key key) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this, key] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible()) return;
            if (!dialog->isActiveWindow() && ++waited_ < 150) return;
            waited_ = 0;
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) texts << box->text();
            titles << XProperty(dialog, "_NET_WM_NAME");
            active << dialog->isActiveWindow();
            QTest::keyClick(dialog, key);
        });
        timer_.start();
    }
    QStringList texts, titles;
    QList<bool> active;

private:
    QTimer timer_;
    int waited_ = 0;
};

}  // namespace

class TestDesktop : public QObject {
    Q_OBJECT
    fixtures::ResourceFolder res;

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != "xcb") QSKIP("needs an X display (run under xvfb-run)");
        res.InterfaceMedia();
        fw::testing::SetGestalt(std::nullopt);
        _Startup();
    }

    void theChoosersTitleBarShowsNoTextAndTheProgramKeepsItsClass() {
        auto* chooser = Open<wChooseLevel>();
        QVERIFY(chooser);
        QCOMPARE(chooser->Title(), fw::String());
        QCOMPARE(XProperty(chooser->Widget(), "_NET_WM_NAME"), QString("_NET_WM_NAME(UTF8_STRING) = \" \""));
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        const QString wmClass = XProperty(chooser->Widget(), "WM_CLASS");
        QVERIFY2(wmClass.contains("\"" + program + "\""), qPrintable(wmClass));
    }

    void commandHOpensHelpRightAfterStartUpWithNoClick() {
        auto* chooser = Open<wChooseLevel>();
        (void)QTest::qWaitForWindowActive(chooser->Widget(), 3000);   // a window left inactive fails below
        QTest::keyClick(chooser->Widget(), Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY(Open<wHelp>());
        auto* help = Open<wHelp>();
        QCOMPARE(XProperty(help->Widget(), "_NET_WM_NAME"), QString("_NET_WM_NAME(UTF8_STRING) = \"Help\""));
    }

    // Ctrl+H in the active chooser, the help window open behind it: help comes forward
    // and takes the keyboard.
    void commandHActivatesTheOpenHelpWindow() {
        auto* chooser = Open<wChooseLevel>();
        auto* help = Open<wHelp>();
        QVERIFY(chooser && help);
        // Help's opening activates it once it is mapped; that is over first.
        QVERIFY(QTest::qWaitForWindowExposed(help->Widget(), 3000));
        QVERIFY(QTest::qWaitForWindowActive(help->Widget(), 3000));
        chooser->Widget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(chooser->Widget(), 3000));
        QVERIFY(!help->Widget()->isActiveWindow());
        QTest::keyClick(chooser->Widget(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(help->Widget(), 3000));
        QCOMPARE(fw::Window::Front(), static_cast<fw::Window*>(help));
    }

    // Once a dialog closes the window system gives the keyboard to nobody: the window
    // that showed it takes it back, and Ctrl+H works with no click.
    void commandHWorksAfterADialogCloses_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("rhythm dictation's message box, dismissed with Return") << "message box";
        QTest::newRow("the results' print dialog, cancelled with Escape") << "print dialog";
    }
    void commandHWorksAfterADialogCloses() {
        QFETCH(QString, dialog);
        Open<wHelp>()->Close();
        fw::Window* w = nullptr;
        if (dialog == "message box") {
            iTotalQuestions = 10;
            iScore = 0;
            auto* drill = wRhythm2::Instance();
            QVERIFY(QTest::qWaitForWindowActive(drill->Widget(), 3000));
            QTRY_VERIFY(drill->bAllowInput);
            DismissDialogs dismiss(Qt::Key_Return);
            Click(drill->Canvas5);   // a note before the time signature
            QCOMPARE(dismiss.texts, QStringList{"Time signature must be first element."});
            QCOMPARE(dismiss.active, QList<bool>{true});
            // Given no title, the window system shows the program's name.
            QCOMPARE(dismiss.titles, QStringList{"_NET_WM_NAME(UTF8_STRING) = \" \""});
            w = drill;
        } else {
            iPracticeMode = 3;
            iScore = 7;
            iTotalQuestions = 10;
            auto* results = wResults::Instance();
            QVERIFY(QTest::qWaitForWindowActive(results->Widget(), 3000));
            Click(results->PushButton4);   // "Print"
            fw::testing::UsePrintDialog();
            DismissDialogs dismiss(Qt::Key_Escape);
            Click(results->PushButton3);   // "OK": the print dialog
            QCOMPARE(dismiss.active, QList<bool>{true});
            QVERIFY(!results->PushButton3->Enabled());   // cancelled: folded again
            w = results;
        }
        QCOMPARE(fw::Window::Front(), w);
        (void)QTest::qWaitForWindowActive(w->Widget(), 3000);   // a window left inactive fails below
        QTest::keyClick(w->Widget(), Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY2(Open<wHelp>(), "Ctrl+H opened no help window");
        w->Close();
    }

    // Last: quitting is for good.
    void commandQQuitsFromTheHelpWindow() {
        auto* help = Open<wHelp>();
        QVERIFY(help);
        (void)QTest::qWaitForWindowActive(help->Widget(), 3000);
        QTest::keyClick(help->Widget(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(fw::Quitting());
        QCOMPARE(fw::ExitCode(), 0);
    }
};

QV_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
