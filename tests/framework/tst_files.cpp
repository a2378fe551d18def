// Files, pictures and texts by plain path, and the resource folder beside the executable.
#include "Fixtures.h"
#include "Framework.h"
#include "TestMain.h"

#include <QTemporaryDir>

// The fixture tree is laid out as installed: an executable path under app/bin, with a Resources
// folder beside bin that the lookup finds from that path.
class TestFiles : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Set once in initTestCase and used by every slot; it must keep pointing at app/Resources.
    fw::FolderItem res;

private slots:
    void initTestCase() {
        QDir(dir.path()).mkpath("app/bin");
        QDir(dir.path()).mkpath("app/Resources/sub.pict");
        // Only the path is set, and no executable file is written; the resource folder is looked
        // up relative to it.
        fw::testing::SetExecutablePath(dir.filePath("app/bin/quavina").toStdString());
        const QString r = dir.filePath("app/Resources/");
        fixtures::WriteImage(r + "ear.pict", 160, 248, "PNG");
        fixtures::WriteImage(r + "p44N1whole", 240, 64, "PNG");
        fixtures::WriteImage(r + "banner.bmp", 474, 63, "BMP");
        fixtures::WriteImage(r + "png-named.bmp", 10, 10, "PNG");
        // Keeps the 54-byte header plus 20 rows of 474 pixels at 3 bytes each. The header still
        // promises 63 rows, so the pixel data ends early.
        fixtures::WriteCutShort(r + "banner.bmp", r + "cut-short.bmp", 54 + 474 * 3 * 20);
        fixtures::WriteCutShort(r + "banner.bmp", r + "header-only.bmp", 54);
        // Starts with the PNG signature but continues with filler only, so it looks like a PNG yet
        // cannot be decoded.
        fixtures::WriteBytes(r + "broken.pict", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(20, 'x'));
        fixtures::WriteBytes(r + "empty.pict", "");
        fixtures::WriteWav(r + "midPerf5C#F#.wav", 0.1);
        // Valid UTF-8 with multi-byte characters; the latin1 file holds a byte that is not valid
        // UTF-8 on its own, so it exercises the fallback.
        fixtures::WriteBytes(r + "utf8.txt", "Caf\xc3\xa9 \xe2\x99\xa9\nline two\n");
        fixtures::WriteBytes(r + "latin1.txt", "Caf\xe9\n");
        res = fw::_GetApplicationBundleResources();
    }

    void resourceFolderIsBesideTheExecutablesFolder() {
        QVERIFY(res);
        QCOMPARE(QString::fromStdString(res.Path()), dir.filePath("app/Resources"));
        fw::testing::SetExecutablePath(dir.filePath("elsewhere/bin/quavina").toStdString());
        // The executable path is restored on the next line because later slots call the lookup
        // again through res.
        QVERIFY(!fw::_GetApplicationBundleResources());   // missing folder: none
        fw::testing::SetExecutablePath(dir.filePath("app/bin/quavina").toStdString());
    }

    void hashIsAnOrdinaryCharacterInNames() {
        // The '#' stays part of the file name rather than being treated as a separator. The second
        // line checks that a name without it does not match the same file.
        QVERIFY(res.Child("midPerf5C#F#.wav").OpenAsSound());
        QVERIFY(!res.Child("midPerf5CF.wav").OpenAsSound());
    }

    // Child accepts a single plain name only: a parent step, a nested path or an empty name gives
    // no item.
    void childNeverLeavesTheFolder() {
        QVERIFY(!res.Child("../bin"));
        QVERIFY(!res.Child("a/b"));
        QVERIFY(!res.Child(""));
    }

    // Zero-sized rows expect no picture. The format is chosen by content, not extension, so a PNG
    // named .bmp still decodes at 10 by 10.
    void picturesAreDecodedByContent_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("png in .pict") << "ear.pict" << 160 << 248;
        QTest::newRow("no extension") << "p44N1whole" << 240 << 64;
        QTest::newRow("bmp") << "banner.bmp" << 474 << 63;
        QTest::newRow("png named .bmp") << "png-named.bmp" << 10 << 10;
        QTest::newRow("truncated") << "broken.pict" << 0 << 0;
        QTest::newRow("bmp cut short") << "cut-short.bmp" << 0 << 0;
        QTest::newRow("bmp header alone") << "header-only.bmp" << 0 << 0;
        QTest::newRow("empty") << "empty.pict" << 0 << 0;
        QTest::newRow("directory") << "sub.pict" << 0 << 0;
        QTest::newRow("missing") << "nothing.pict" << 0 << 0;
    }
    void picturesAreDecodedByContent() {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        fw::Picture p = res.Child(name.toStdString()).OpenAsPicture();
        // A picture is true exactly when it decoded, and a failed one reports 0 by 0 rather than
        // any partial size.
        QCOMPARE(bool(p), width > 0);
        QCOMPARE(p.Width(), width);
        QCOMPARE(p.Height(), height);
    }

    void textIsUtf8WithALatin1Fallback() {
        auto utf8 = res.Child("utf8.txt").OpenAsTextFile();
        QVERIFY(utf8);
        QCOMPARE(QString::fromStdString(utf8->ReadAll()), QString::fromUtf8("Café ♩\nline two\n"));
        auto latin = res.Child("latin1.txt").OpenAsTextFile();
        QCOMPARE(QString::fromStdString(latin->ReadAll()), QString::fromUtf8("Café\n"));
        QVERIFY(!res.Child("nothing.txt").OpenAsTextFile());
        // An existing directory still yields no text file.
        QVERIFY(!res.Child("sub.pict").OpenAsTextFile());
    }

    void parentWalksUp() {
        fw::FolderItem f(dir.filePath("app/bin/quavina").toStdString());
        // Two Parent steps from the executable path: first bin, then app.
        QCOMPARE(QString::fromStdString(f.Parent().Parent().Path()), dir.filePath("app"));
        QCOMPARE(f.Name(), std::string("quavina"));
    }
};

QV_TEST_MAIN(TestFiles)
#include "tst_files.moc"
