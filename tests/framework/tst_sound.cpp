// Sounds over SDL2_mixer with the dummy driver, which keeps real time.
#include "Fixtures.h"
#include "Framework.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

// Fixture files live in a temporary directory shared by all slots, written once in initTestCase.
class TestSound : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path(const char* name) { return dir.filePath(name); }
    fw::Sound load(const char* name) { return fw::Sound::Load(path(name).toStdString()); }

    // Seconds from Play until IsPlaying turns false, polling as a handler does.
    static double timeUntilSilent(fw::Sound s) {
        QElapsedTimer t;
        t.start();
        while (s.IsPlaying()) fw::YieldOnce();
        // Nanoseconds become seconds, so 1,000,000,000 ns gives 1.0.
        return t.nsecsElapsed() / 1e9;
    }

private slots:
    void initTestCase() {
        fixtures::WriteWav(path("one.wav"), 1.0);
        fixtures::WriteWav(path("short.wav"), 0.3, 660);
        // A RIFF/WAVE header followed by filler, so it is recognised as WAV but has no readable
        // format or data.
        fixtures::WriteBytes(path("bad.wav"), "RIFF\x10\0\0\0WAVEjunkjunkjunk");
        fixtures::WriteBytes(path("empty.wav"), "");
        // The header claims a data length far beyond the 0.1 s of samples actually written;
        // loading must refuse it.
        fixtures::WriteWavClaiming(path("claims-too-much.wav"), 0.1, 0x7fffffff);
        // Keeps the header and only part of the samples that the header announces.
        fixtures::WriteCutShort(path("one.wav"), path("cut-short.wav"), 44 + 44100);
        // A directory whose name looks like a sound file.
        QDir(dir.path()).mkdir("folder.wav");
    }

    void playsForItsWholeLength() {
        fw::Sound s = load("one.wav");
        QVERIFY(s);
        // An exact comparison: the duration derived from the data must equal the one second
        // written.
        QCOMPARE(s.Duration(), 1.0);
        s.Play();
        QVERIFY(s.IsPlaying());
        const double took = timeUntilSilent(s);
        // The poll may wake late on a loaded machine; a sound heard twice takes 2 s.
        QVERIFY2(took > 0.98 && took < 1.25, qPrintable(QString::number(took)));
    }

    // Two sounds play at once. The 0.3 s one must end on its own time, neither waiting for nor
    // cutting off the longer one.
    void overlappingSoundsEachKeepTheirLength() {
        fw::Sound one = load("one.wav"), brief = load("short.wav");
        one.Play();
        brief.Play();
        const double briefTook = timeUntilSilent(brief);
        QVERIFY2(briefTook > 0.28 && briefTook < 0.38, qPrintable(QString::number(briefTook)));
        // After the short sound's 0.3 s, the one-second sound is still going.
        QVERIFY(one.IsPlaying());
        timeUntilSilent(one);
        QVERIFY(!one.IsPlaying());
    }

    // Stop frees the channel at once. IsPlaying must tell whether that channel still carries this
    // sound, not merely whether the channel is busy.
    void stopEndsAtOnceAndAReusedChannelIsNotMistaken() {
        fw::Sound one = load("one.wav"), brief = load("short.wav");
        one.Play();
        one.Stop();
        QVERIFY(!one.IsPlaying());
        // The freed channel now carries another sound: the stopped one stays stopped.
        brief.Play();
        QVERIFY(brief.IsPlaying());
        QVERIFY(!one.IsPlaying());
        brief.Stop();
    }

    void volumeIsSharedAndLogged() {
        fw::Sound a = load("short.wav");
        // The copy shares state with a, so a volume set through a is read back through b and
        // logged on b's Play.
        fw::Sound b = a;
        a.SetVolume(45);
        fw::testing::ClearPlayLog();
        b.Play();
        QCOMPARE(b.Volume(), 45);
        // Each Play adds one log entry with the file name and the volume in effect.
        QCOMPARE(fw::testing::PlayLog().size(), size_t(1));
        QCOMPARE(fw::testing::PlayLog()[0].name, std::string("short.wav"));
        QCOMPARE(fw::testing::PlayLog()[0].volume, 45);
        b.Stop();
    }

    void badFilesAreNoSoundAndActAsSilence_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "nothing.wav";
        QTest::newRow("corrupt") << "bad.wav";
        QTest::newRow("empty") << "empty.wav";
        QTest::newRow("directory") << "folder.wav";
        QTest::newRow("header claims far more than the file") << "claims-too-much.wav";
        QTest::newRow("cut short") << "cut-short.wav";
    }
    // A failed load gives a null sound on which every call does nothing: no playback and no log
    // entry.
    void badFilesAreNoSoundAndActAsSilence() {
        QFETCH(QString, name);
        fw::Sound s = fw::Sound::Load(path(name.toUtf8().constData()).toStdString());
        QVERIFY(!s);
        fw::testing::ClearPlayLog();
        s.SetVolume(80);
        s.Play();
        QVERIFY(!s.IsPlaying());
        s.Stop();
        QVERIFY(fw::testing::PlayLog().empty());
    }
};

QV_TEST_MAIN(TestSound)
#include "tst_sound.moc"
