// The audio device opens in idle time once the first window is on screen; a sound
// wanted before that has finished waits for it. One program: a process opens it once.
#include "Fixtures.h"
#include "Framework.h"
#include "TestMain.h"

#include <QTemporaryDir>

#include <cstdlib>

namespace {
struct wFirst : fw::Window {
    void Layout() override { ApplyRecord({.Title = "first", .Width = 200, .Height = 100}); }
};
}  // namespace

class TestAudioOpening : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() {
        // SDL's disk driver writes what the device is given (16-bit mono) at real-time pace.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", dir.filePath("heard.raw").toUtf8());
        fixtures::WriteWav(dir.filePath("one.wav"), 1.0);
    }

    void aSoundPlayedWhileTheDeviceOpensPlaysOnceInFull() {
        QVERIFY(!fw::audio::IsOpen() && !fw::testing::AudioOpening());
        fw::Window::Implicit<wFirst>();
        QTRY_VERIFY(fw::testing::AudioOpening());   // no sound has been loaded
        QVERIFY(!fw::audio::IsOpen());

        fw::testing::ClearPlayLog();
        fw::Sound s = fw::Sound::Load(dir.filePath("one.wav").toStdString());
        QVERIFY(s);
        QVERIFY(fw::audio::IsOpen());
        s.Play();
        while (s.IsPlaying()) fw::YieldOnce();
        QTest::qWait(300);
        QVERIFY(!s.IsPlaying());
        QCOMPARE(fw::testing::PlayLog().size(), size_t(1));

        // Every sample of the tone reached the device, and no more.
        QFile heard(dir.filePath("heard.raw"));
        QVERIFY(heard.open(QIODevice::ReadOnly));
        const QByteArray bytes = heard.readAll();
        const auto* samples = reinterpret_cast<const int16_t*>(bytes.constData());
        const qsizetype sounding = std::count_if(samples, samples + bytes.size() / 2, [](int16_t v) { return v != 0; });
        QVERIFY2(sounding > 44100 * 0.98 && sounding <= 44100, qPrintable(QString::number(sounding)));
    }
};

QV_TEST_MAIN(TestAudioOpening)
#include "tst_audio_opening.moc"
