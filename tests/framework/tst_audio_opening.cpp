// The audio device opens in idle time once the first window is on screen; a sound
// wanted before that has finished waits for it. One program: a process opens it once.
#include "Fixtures.h"
#include "Framework.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {
struct wFirst : fw::Window {
    void Layout() override { ApplyRecord({.Title = "first", .Width = 200, .Height = 100}); }
};
}  // namespace

class TestAudioOpening : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void aSoundPlayedWhileTheDeviceOpensPlaysOnceInFull() {
        fixtures::WriteWav(dir.filePath("one.wav"), 1.0);
        QVERIFY(!fw::audio::IsOpen() && !fw::testing::AudioOpening());
        fw::Window::Implicit<wFirst>();
        QTRY_VERIFY(fw::testing::AudioOpening());   // no sound has been loaded
        QVERIFY(!fw::audio::IsOpen());

        fw::testing::ClearPlayLog();
        fw::Sound s = fw::Sound::Load(dir.filePath("one.wav").toStdString());
        QVERIFY(s);
        QVERIFY(fw::audio::IsOpen());
        s.Play();
        QElapsedTimer t;
        t.start();
        while (s.IsPlaying()) fw::YieldOnce();
        const double took = t.nsecsElapsed() / 1e9;
        QVERIFY2(took > 0.98 && took < 1.10, qPrintable(QString::number(took)));
        QTest::qWait(200);
        QVERIFY(!s.IsPlaying());
        QCOMPARE(fw::testing::PlayLog().size(), size_t(1));
    }
};

QV_TEST_MAIN(TestAudioOpening)
#include "tst_audio_opening.moc"
