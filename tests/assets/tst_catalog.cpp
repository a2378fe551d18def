// Every asset of the generated resource folder loads through its own accessor, as its kind.
#include "App.h"
#include "Catalog.h"
#include "TestMain.h"

#include <QImage>
#include <QStringList>

// The slots share one application instance, created once here after the resource folder is found,
// and the asset accessors below are called against it.
class TestCatalog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The test programs sit in bin/ beside the generated Resources, as the program does.
        QVERIFY(fw::_GetApplicationBundleResources());
        _NewAppInstance();
    }

    // Each SOUND_ASSET, PICTURE_ASSET or TEXT_ASSET entry in the included list expands to one call
    // of the matching lambda. That call gets the accessor's name as a string and the accessor's
    // result, so every listed asset is loaded once and counted by its kind.
    void everyAccessorLoadsItsFile() {
        int sounds = 0, pictures = 0, texts = 0;
        QStringList failures;
        auto sound = [&](const char* name, fw::Sound s) {
            ++sounds;
            // A sound fails when it is null or reports no positive duration, so a file that opens
            // but holds no samples is caught too.
            if (!s || s.Duration() <= 0) failures << name;
        };
        auto picture = [&](const char* name, fw::Picture p) {
            ++pictures;
            if (!p) failures << name;
        };
        auto text = [&](const char* name, const fw::String& t) {
            ++texts;
            if (t.empty()) failures << name;
        };
#define SOUND_ASSET(name, file) sound(#name, name());
#define PICTURE_ASSET(name, file) picture(#name, name());
#define TEXT_ASSET(name, file) text(#name, name());
#include "AssetFamilies.inc"
#undef SOUND_ASSET
#undef PICTURE_ASSET
#undef TEXT_ASSET
        // Every failing name goes into one message rather than stopping at the first, so a single
        // run lists all broken assets.
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(", ")));
        // The counts pin the size of each family. Adding an entry to the list, for example a 165th
        // sound, fails this comparison even if the new asset loads.
        QCOMPARE(sounds, 164);
        QCOMPARE(pictures, 86);
        QCOMPARE(texts, 8);
    }

    // Each row pairs an accessor with the pixel size it is expected to have.
    void picturesHaveTheSizesTheirCanvasesExpect_data() {
        QTest::addColumn<fw::Picture>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("banner") << pTitleReduced() << QSize(474, 63);
        QTest::newRow("ear") << ear33percent() << QSize(160, 248);
        QTest::newRow("rhythm pattern") << p34N4Sixt2Qu() << QSize(240, 64);
        QTest::newRow("rhythm pattern, bmp") << p34N1Ha1Qu() << QSize(240, 64);
        QTest::newRow("rhythm pattern, no meter") << p1Qu2Eigh1QuR1QU() << QSize(240, 64);
        QTest::newRow("element") << R2QuarterNote() << QSize(48, 78);
        QTest::newRow("blank slot") << R2Blank() << QSize(48, 78);
    }
    void picturesHaveTheSizesTheirCanvasesExpect() {
        QFETCH(fw::Picture, picture);
        QFETCH(QSize, size);
        QCOMPARE(QSize(picture.Width(), picture.Height()), size);
    }

    void theAwardAndTheListenIconFitWhereTheyAreShown() {
        QVERIFY(pAwardGraphic().Width() <= 300 && pAwardGraphic().Height() <= 300);
        QVERIFY(ListenButton().Width() <= 96 && ListenButton().Height() <= 96);
    }

    // Durations are in seconds. Each bound limits how long a wait on that sound can hold up the
    // program.
    void soundsThatAreWaitedForStayShort() {
        QVERIFY(sContinue().Duration() < 0.2);
        for (fw::Sound s : {sChime(), sCorrectOctaves(), sWrongLaser()}) QVERIFY(s.Duration() < 1.6);
    }
};

QV_TEST_MAIN(TestCatalog)
#include "tst_catalog.moc"
