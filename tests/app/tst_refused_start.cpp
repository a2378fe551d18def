// A start refused by the version check: the message, then the program ends without a
// window. Its own program, since quitting is for good.
#include "App.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wChooseLevel.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

class TestRefusedStart : public QObject {
    Q_OBJECT

private slots:
    void noWindowAfterTheRefusal() {
        fw::testing::SetGestalt(0x1065);
        QString text;
        QStringList visibleWithTheMessage;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            text = box->text();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != box && w->isVisible()) visibleWithTheMessage << w->metaObject()->className();
            box->accept();
        });
        answer.start(20);

        const int code = _Main();   // start-up, then the event loop

        QVERIFY(text.startsWith("This version of this program requires Mac OS X 10.6.6 or higher."));
        QVERIFY2(visibleWithTheMessage.isEmpty(), qPrintable(visibleWithTheMessage.join(' ')));
        QVERIFY(code != 0);
        QCOMPARE(fw::ExitCode(), code);
        // The chooser was neither built, nor shown, nor opened.
        QVERIFY(fw::Window::OpenWindows().empty());
        QVERIFY(fw::Window::Find(typeid(wChooseLevel)) == nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY2(!w->isVisible(), w->metaObject()->className());
        QCOMPARE(iPracticeMode, 0);   // a chooser's opening would have chosen the first drill
        wChooseLevel* later = wChooseLevel::Instance();   // nor is one built afterwards
        QVERIFY(later->IsClosed() && later->Controls().empty() && !later->Widget()->isVisible());
        QCOMPARE(iPracticeMode, 0);
    }
};

QV_TEST_MAIN(TestRefusedStart)
#include "tst_refused_start.moc"
