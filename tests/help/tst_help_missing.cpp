// The help and About windows with their opening document and pictures missing or
// damaged in the resource folder: they open without them and work as usual.
#include "App.h"
#include "HelpTesting.h"
#include "ResourceFixture.h"
#include "TestMain.h"
#include "wAbout.h"
#include "wHelp.h"

#include <QMainWindow>

using namespace helptest;

class TestHelpMissing : public QObject {
    Q_OBJECT
    fixtures::ResourceFolder res;
    fw::testing::CountingPacing pacing;

private slots:
    void initTestCase() {
        res.InterfaceMedia();
        QFile::remove(res.Path("pTitleReduced.bmp"));
        res.Text("ReadMeFirst6.txt", "Support text");
        // One unbroken run, which a text area lays out in time that grows with its square.
        res.Text("ReadMeFirstMac3.txt", QByteArray("<div>").repeated(200 * 1024));   // 1 MB
        res.Text("ReadMeFirstMac8.txt", QByteArray(64 * 1024, 'x'));   // the largest a document may be
        fw::testing::SetPacing(&pacing);
        _Startup();
    }

    void theWindowOpensEmptyAndItsTopicsStillWork() {
        Choose(QVAHelp());
        wHelp* w = Open<wHelp>();
        QVERIFY(w && w->Widget()->isVisible());
        QCOMPARE(w->EditField1->Text(), std::string());
        QVERIFY(!w->cvHelp->Backdrop());
        w->cvHelp->Widget()->repaint();   // a blank canvas, no crash
        QCOMPARE(w->StaticText1->Text(), std::string("https://quavina.example/ear-training/"));
        Click(w->StaticText7);
        QCOMPARE(w->EditField1->Text(), std::string("Support text"));
        Click(w->StaticText2);
        QCOMPARE(w->EditField1->Text(), std::string());
    }

    // An oversized document is damaged: its topic empties the text area, as a missing one does,
    // rather than freeze the program laying it out.
    void anOversizedDocumentShowsNothing() {
        Choose(QVAHelp());
        wHelp* w = Open<wHelp>();
        Click(w->StaticText7);
        Click(w->StaticText4);
        QCOMPARE(w->EditField1->Text(), std::string());
        Click(w->StaticText9);
        QCOMPARE(w->EditField1->Text().size(), size_t(64 * 1024));
        QVERIFY(w->Widget()->isVisible());
    }

    void aLaterWindowAsksForThePictureAgain() {
        Open<wHelp>()->Close();
        res.Picture("p34N4Sixt2Qu", 154, 56);
        res.Text("ReadMeFirst0.txt", "Too late");   // documents are tried once per run
        Choose(QVAHelp());
        wHelp* w = Open<wHelp>();
        QVERIFY(w->cvHelp->Backdrop());
        QCOMPARE(w->EditField1->Text(), std::string());
    }

    void aboutWithoutItsBannerShowsEverythingElse() {
        Choose(AppleAbout());
        wAbout* w = Open<wAbout>();
        QVERIFY(!w->Canvas1->Backdrop());
        w->Canvas1->Widget()->repaint();
        QCOMPARE(w->StaticText2->Text(), std::string("Version 1.9.8"));
        QCOMPARE(w->StaticText8->Text(), std::string("https://quavina.example/ear-training/"));
    }
};

QV_TEST_MAIN(TestHelpMissing)
#include "tst_help_missing.moc"
