// The LISTEN button of every drill as the student sees it: the icon at the left edge,
// 5 pixels in and centred vertically, the caption centred in the room to its right.
#include "App.h"
#include "DrillFixture.h"
#include "TestMain.h"
#include "wChord.h"
#include "wInterval.h"
#include "wRhythm1.h"
#include "wRhythm2.h"

#include <QImage>
#include <QWidget>

namespace {

// The fixture icon's colour as a fully opaque QRgb; any pixel of exactly this value is taken as
// part of the icon.
constexpr QRgb kIcon = 0xff000080;   // the fixture icon: 64 x 64 of Qt::darkBlue

// Scans every pixel and unites those passing hit into one bounding box; an empty QRect means no
// pixel matched.
QRect Where(const QImage& img, const std::function<bool(int, int)>& hit) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (hit(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// Opens a fresh 10-question round of drill W and returns its LISTEN button.
template <class W>
fw::BevelButton* ListenButtonOf() {
    return drill::NewRound<W>(10)->BevelButton1;
}

}  // namespace

class TestListenButton : public QObject {
    Q_OBJECT
    drill::Resources resources;   // no problem media: the drills open silently
    fw::testing::CountingPacing pacing;

private slots:
    // Interface media gives the button its icon while the problem sounds stay absent, so the
    // drills open silently.
    void initTestCase() {
        drill::InterfaceMedia(resources);
        fw::testing::SetGestalt(std::nullopt);
        fw::testing::SetPacing(&pacing);
        _Startup();
    }
    void cleanup() { CloseEveryWindow(); }

    void iconAtTheLeftEdgeCaptionToItsRight_data() {
        QTest::addColumn<int>("drill");
        QTest::newRow("rhythm recognition") << 1;
        QTest::newRow("rhythm dictation") << 2;
        QTest::newRow("interval identification") << 3;
        QTest::newRow("chord building") << 4;
    }
    void iconAtTheLeftEdgeCaptionToItsRight() {
        QFETCH(int, drill);
        CloseEveryWindow();
        fw::BevelButton* b = drill == 1   ? ListenButtonOf<wRhythm1>()
                             : drill == 2 ? ListenButtonOf<wRhythm2>()
                             : drill == 3 ? ListenButtonOf<wInterval>()
                                          : ListenButtonOf<wChord>();
        QVERIFY(b->Icon());
        // Grabbing with and without the caption isolates the caption's pixels; the caption is put
        // back afterwards.
        const QImage full = b->Widget()->grab().toImage();
        b->SetCaption("");
        const QImage bare = b->Widget()->grab().toImage();
        b->SetCaption("LISTEN");
        // The grab must match the button's reported size, so image coordinates are button
        // coordinates.
        QCOMPARE(full.size(), QSize(b->Width(), b->Height()));

        const QRect icon = Where(full, [&](int x, int y) { return full.pixel(x, y) == kIcon; });
        // The icon sits 5 px in and is centred vertically; a button 80 px high gives top (80 - 64)
        // / 2 = 8.
        QCOMPARE(icon, QRect(5, (b->Height() - 64) / 2, 64, 64));

        const QRect caption = Where(full, [&](int x, int y) { return full.pixel(x, y) != bare.pixel(x, y); });
        QVERIFY2(!caption.isEmpty(), "no caption drawn");
        QVERIFY2(caption.left() > icon.right(), "the caption overlaps the icon");
        // The room's centre is halfway between the first column after the icon and the right edge:
        // icon right 68 and width 200 give (69 + 200) / 2 = 134, with 3 px of slack either way.
        const int roomCentre = (icon.right() + 1 + b->Width()) / 2;
        QVERIFY2(std::abs(caption.center().x() - roomCentre) <= 3, "the caption is not centred right of the icon");
        QVERIFY2(std::abs(caption.center().y() - b->Height() / 2) <= 3, "the caption is not centred vertically");
    }
};

QV_TEST_MAIN(TestListenButton)
#include "tst_listen_button.moc"
