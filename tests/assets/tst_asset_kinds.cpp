// The three kinds of asset accessor: what each shares, retries and keeps.
#include "App.h"
#include "Catalog.h"
#include "ResourceFixture.h"
#include "TestMain.h"

class TestAssetKinds : public QObject {
    Q_OBJECT
    fixtures::ResourceFolder res;

private slots:
    void initTestCase() {
        res.Sound("sChime.wav", 0.1);
        res.Sound("midMaj3EG#.wav", 0.1);
        res.Picture("ear33percent.pict", 160, 248);
        res.Picture("p44N1whole", 240, 64);
        res.Text("ReadMeFirst0.txt", "Welcome.\n\n  Indented line, kept as it is.  \n");
        _NewAppInstance();   // text documents are found through the application's executable
    }

    void aSoundIsOneSharedObject() {
        QVERIFY(sChime());
        QVERIFY(sChime() == sChime());
        sChime().SetVolume(37);
        QCOMPARE(sChime().Volume(), 37);
    }

    void aSoundMissingAtItsFirstCallStaysSilentForTheRun() {
        QVERIFY(!sContinue());
        res.Sound("sContinue.wav", 0.1);
        QVERIFY(!sContinue());
        fw::testing::ClearPlayLog();
        sContinue().SetVolume(80);
        sContinue().Play();
        QVERIFY(!sContinue().IsPlaying());
        QVERIFY(fw::testing::PlayLog().empty());
    }

    void aPictureIsTriedAgainUntilItLoads() {
        QVERIFY(!pAwardGraphic());
        res.Picture("pAwardGraphic.bmp", 200, 200, "BMP");
        fw::Picture p = pAwardGraphic();
        QVERIFY(p);
        QFile::remove(res.Path("pAwardGraphic.bmp"));
        QVERIFY(pAwardGraphic() == p);   // kept once loaded
    }

    void filesAreFoundUnderTheirExactNames() {
        QVERIFY(midMaj3EG());                  // the file name carries a sharp the accessor lacks
        QCOMPARE(p44N1whole().Width(), 240);   // no extension: decoded by content
        QCOMPARE(ear33percent().Height(), 248);
    }

    void aTextIsReturnedWholeAndKept() {
        const std::string text = "Welcome.\n\n  Indented line, kept as it is.  \n";
        QCOMPARE(ReadMeFirst0(), text);
        res.Text("ReadMeFirst0.txt", "changed");
        QCOMPARE(ReadMeFirst0(), text);
        QCOMPARE(ReadMeFirstMac2(), std::string());   // missing: empty for the run
        res.Text("ReadMeFirstMac2.txt", "late");
        QCOMPARE(ReadMeFirstMac2(), std::string());
    }

    void finalisersReleaseSoundsAndTexts() {
        fw::Sound kept = sChime();
        assets::RunFinalisers();
        QVERIFY(kept);   // a caller's own reference outlives the catalog's
        QCOMPARE(ReadMeFirst0(), std::string());   // loaded stays true: not read again
    }
};

QV_TEST_MAIN(TestAssetKinds)
#include "tst_asset_kinds.moc"
