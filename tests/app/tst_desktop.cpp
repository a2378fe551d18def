// The program on a real X display with no window manager, as a bare session or a
// kiosk runs it: nothing activates a window but the program itself, and the window
// system, not the program, writes the title bar's text.
#include "App.h"
#include "Menu.h"
#include "ResourceFixture.h"
#include "TestMain.h"
#include "wChooseLevel.h"
#include "wHelp.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QProcess>

namespace {

// One property of a window as the window system holds it, as xprop prints it.
QString XProperty(fw::Window* w, const char* name) {
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(w->Widget()->winId()), name});
    if (!xprop.waitForFinished(10000)) return "xprop did not answer";
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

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
        auto* chooser = static_cast<wChooseLevel*>(fw::Window::Find(typeid(wChooseLevel)));
        QVERIFY(chooser);
        QCOMPARE(chooser->Title(), fw::String());
        QCOMPARE(XProperty(chooser, "_NET_WM_NAME"), QString("_NET_WM_NAME(UTF8_STRING) = \" \""));
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        const QString wmClass = XProperty(chooser, "WM_CLASS");
        QVERIFY2(wmClass.contains("\"" + program + "\""), qPrintable(wmClass));
    }

    void commandHOpensHelpRightAfterStartUpWithNoClick() {
        auto* chooser = static_cast<wChooseLevel*>(fw::Window::Find(typeid(wChooseLevel)));
        (void)QTest::qWaitForWindowActive(chooser->Widget(), 3000);   // a window left inactive fails below
        QTest::keyClick(chooser->Widget(), Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY(fw::Window::Find(typeid(wHelp)));
        auto* help = static_cast<wHelp*>(fw::Window::Find(typeid(wHelp)));
        QCOMPARE(XProperty(help, "_NET_WM_NAME"), QString("_NET_WM_NAME(UTF8_STRING) = \"Help\""));
    }

    // Last: quitting is for good.
    void commandQQuitsFromTheHelpWindow() {
        auto* help = static_cast<wHelp*>(fw::Window::Find(typeid(wHelp)));
        QVERIFY(help);
        (void)QTest::qWaitForWindowActive(help->Widget(), 3000);
        QTest::keyClick(help->Widget(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(fw::Quitting());
        QCOMPARE(fw::ExitCode(), 0);
    }
};

QV_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
