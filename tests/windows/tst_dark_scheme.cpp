// A desktop with a dark colour scheme, and one with a dark style too: the program's
// windows keep their light look, so every label stands out from what is behind it. The
// scheme is the application's palette, given before the first window is built, as a
// desktop's platform theme does; the style is the application's style, set before the
// window under test is built, as QT_STYLE_OVERRIDE does.
#include "App.h"
#include "ResourceFixture.h"
#include "TestMain.h"
#include "WindowDriving.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wChord.h"
#include "wHelp.h"
#include "wInterval.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHash>
#include <QStyleOption>
#include <QToolButton>

#include <algorithm>

namespace {

// The colours of a dark desktop scheme (qt6ct's "darker").
QPalette DarkScheme() {
    QPalette p(Qt::white, QColor(0x42, 0x42, 0x45), QColor(0x97, 0x97, 0x97), QColor(0x30, 0x2f, 0x2e),
               QColor(0x4a, 0x49, 0x47), Qt::white, Qt::white, QColor(0x3d, 0x3d, 0x3d), QColor(0x22, 0x20, 0x20));
    p.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
    return p;
}

// Behind a label: the colour most of its box shows, as a brightness 0-255; and the
// label's strongest difference in brightness from it.
struct Look {
    int background = 0, contrast = 0;
};
Look LookOf(const QImage& shot, const QRect& box) {
    QHash<QRgb, int> count;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) ++count[shot.pixel(x, y)];
    const QRgb back = std::max_element(count.constBegin(), count.constEnd()).key();
    Look look{qGray(back), 0};
    for (auto it = count.constBegin(); it != count.constEnd(); ++it)
        look.contrast = std::max(look.contrast, std::abs(qGray(it.key()) - look.background));
    return look;
}

// Where a control draws its label, in its window's content.
QRect LabelBox(fw::Control* c) {
    QWidget* w = c->Widget();
    QRect box;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
        box = area->viewport()->geometry();
    } else if (auto* bevel = qobject_cast<QToolButton*>(w)) {
        // Inside the bevel's edge; LISTEN's caption stands right of its icon.
        box = w->rect().adjusted(2, 2, -2, -2);
        if (!bevel->icon().isNull()) box.setLeft(w->width() / 2);
    } else {
        QStyleOptionButton opt;
        opt.initFrom(w);
        const bool radio = dynamic_cast<fw::RadioButton*>(c);
        box = w->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents,
                                         &opt, w);
    }
    return box.translated(w->pos()).intersected(QRect(w->pos(), w->size()));
}

}  // namespace

class TestDarkScheme : public QObject {
    Q_OBJECT
    fixtures::ResourceFolder res;
    fw::testing::CountingPacing pacing;
    QString desktopStyle;

private slots:
    void initTestCase() {
        res.InterfaceMedia();
        res.Text("ReadMeFirst0.txt", "Welcome.\rThe help window opens on this document.");
        QApplication::setPalette(DarkScheme());
        desktopStyle = QApplication::style()->name();
        fw::testing::SetGestalt(std::nullopt);
        fw::testing::SetPacing(&pacing);
        _Startup();
    }
    // Each case builds its window anew, under its own style.
    void cleanup() { CloseEveryWindow(); }

    // The chooser's drills and round lengths, the interval drill's answers, the chord
    // drill's keypad, their push buttons and LISTEN, and the help text: each drawn dark on
    // light, as on a default desktop. A dark style ("Adwaita-Dark") fills buttons dark
    // whatever the palette says; it must be there, or the case fails.
    void everyLabelStandsOutFromItsLightBackground_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("style");
        for (const QString style : {"", "Adwaita-Dark"})
            for (const QString window : {"chooser", "interval drill", "chord drill", "help"})
                QTest::newRow(qPrintable(window + (style.isEmpty() ? "" : ", " + style))) << window << style;
    }
    void everyLabelStandsOutFromItsLightBackground() {
        QFETCH(QString, window);
        QFETCH(QString, style);
        QVERIFY2(QApplication::setStyle(style.isEmpty() ? desktopStyle : style), qPrintable("no style " + style));
        iTotalQuestions = 10;
        fw::Window* w = window == "chooser"          ? static_cast<fw::Window*>(wChooseLevel::Instance())
                        : window == "interval drill" ? static_cast<fw::Window*>(wInterval::Instance())
                        : window == "chord drill"    ? static_cast<fw::Window*>(wChord::Instance())
                                                     : static_cast<fw::Window*>(wHelp::Instance());
        const QImage shot = w->Content()->grab().toImage();
        int labels = 0;
        QStringList unreadable;
        for (const auto& c : w->Controls()) {
            if (!c->Visible() || !(dynamic_cast<fw::RadioButton*>(c.get()) || dynamic_cast<fw::PushButton*>(c.get()) ||
                                   dynamic_cast<fw::BevelButton*>(c.get()) || dynamic_cast<fw::TextArea*>(c.get())))
                continue;
            ++labels;
            const Look look = LookOf(shot, LabelBox(c.get()));
            if (look.background < 128 || look.contrast < 128)
                unreadable << QString("%1 (background %2, label contrast %3)")
                                  .arg(QString::fromStdString(c->Name()))
                                  .arg(look.background)
                                  .arg(look.contrast);
        }
        QVERIFY(labels > 0);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(", ")));
    }
};

QV_TEST_MAIN(TestDarkScheme)
#include "tst_dark_scheme.moc"
