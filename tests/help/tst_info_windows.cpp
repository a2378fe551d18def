// The About window and the two explanation pages: their texts and fonts, the
// About links, and one window per class.
#include "App.h"
#include "HelpTesting.h"
#include "ResourceFixture.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wAbout.h"
#include "wChooseLevel.h"
#include "wHelpChords.h"
#include "wHelpIntervals.h"

#include <QLabel>
#include <QMainWindow>

using namespace helptest;

namespace {
// Splits on carriage returns alone, so a text that begins with '\r' yields an empty first element;
// "\rC to C#" gives ["", "C to C#"], which is why index 0 of each column is compared with an empty
// string.
QStringList Lines(const std::string& text) { return QString::fromStdString(text).split('\r'); }

// QRect::right() and bottom() are left + width - 1 and top + height - 1, so the checks against 548
// and 259 require the last pixel row and column to lie inside the content area.
QRect Box(fw::Control* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }
}  // namespace

// All slots share one application started in initTestCase, so each slot closes the windows it
// opens and later slots see only the chooser and whatever earlier slots left open.
class TestInfoWindows : public QObject {
    Q_OBJECT
    fixtures::ResourceFolder res;
    fw::testing::CountingPacing pacing;

private slots:
    // The media and the pacing are put in place before _Startup, so the application starts with
    // both already available.
    void initTestCase() {
        res.InterfaceMedia();
        fw::testing::SetPacing(&pacing);
        _Startup();
    }

    // Each item opens its window, the next choice brings the same one to the front
    // without opening it again, and after its close box the next choice builds anew.
    void eachItemOpensOneWindowAndRebuildsItAfterClosing_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("label");   // one whose font the window sets on opening
        // The size is compared with the content area, not the frame, and the label is looked up by
        // name with FindControl later in the test.
        QTest::newRow("About") << "AppleAbout" << "About" << QSize(548, 259) << "StaticText2";
        QTest::newRow("intervals") << "HelpIntervals" << "About Intervals" << QSize(366, 310) << "StaticText1";
        QTest::newRow("chords") << "HelpChords" << "About Chords" << QSize(450, 346) << "StaticText1";
    }
    // Each row runs three rounds on one menu item: the first choice opens a window and adds one to
    // the open count, the second only raises it, and the one after the close box builds a new
    // window; the last one is closed so the next row starts from the same count.
    void eachItemOpensOneWindowAndRebuildsItAfterClosing() {
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(QString, label);
        fw::MenuItem* menuItem = App::Instance()->MenuBar()->_Lookup(item.toStdString());
        // The count is relative, so the check holds whatever windows earlier slots left open.
        const size_t before = fw::Window::OpenWindows().size();
        Choose(menuItem);
        fw::Window* w = fw::Window::Front();
        QCOMPARE(QString::fromStdString(w->Title()), title);
        QCOMPARE(w->Content()->size(), size);
        QVERIFY(w->Widget()->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(w->Widget()->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(fw::Window::OpenWindows().size(), before + 1);

        // The chooser is raised first so that bringing w back to the front can be seen;
        // QTRY_COMPARE keeps retrying because the raise need not take effect at once.
        wChooseLevel::Instance()->Show();
        QTRY_COMPARE(fw::Window::Front(), static_cast<fw::Window*>(wChooseLevel::Instance()));
        // The window's Open does not run again: a font it would set stays as marked.
        fw::Control* marked = w->FindControl(label.toStdString());
        marked->SetTextFont("Marked");
        Choose(menuItem);
        QTRY_COMPARE(fw::Window::Front(), w);
        QCOMPARE(marked->TextFont(), std::string("Marked"));
        QCOMPARE(fw::Window::OpenWindows().size(), before + 1);

        // Closing the Qt widget directly exercises the same path as the close box, which must
        // still leave the window marked closed.
        w->Widget()->close();   // the close box
        QVERIFY(w->IsClosed());
        Choose(menuItem);
        fw::Window* again = fw::Window::Front();
        QVERIFY(again != w);
        QCOMPARE(QString::fromStdString(again->Title()), title);
        // A freshly built window runs its Open again, which replaces any font set on the old one.
        QVERIFY(again->FindControl(label.toStdString())->TextFont() != "Marked");
        again->Close();
    }

    void aboutShowsTheVersionTheLinesAndTheLinks() {
        // The shared font is changed only while the item is chosen and restored before any check,
        // so the About labels keeping their own font shows About ignores the shared value when it
        // opens.
        sTheFont = "Charcoal";   // the help window and the interval page would take it; About does not
        Choose(AppleAbout());
        sTheFont = "Geneva";
        wAbout* w = Open<wAbout>();
        QCOMPARE(w->StaticText2->Text(), std::string("Version 1.9.8"));
        QVERIFY(w->StaticText5->Text().find("2026") != std::string::npos);
        QCOMPARE(w->StaticText5->Text(), std::string(about::kRightsLine));
        QCOMPARE(w->StaticText3->Text(), std::string("Please send questions or comments to"));
        QCOMPARE(w->StaticText6->Text(), std::string("Find info and any available updates on the web at"));
        QCOMPARE(w->StaticText7->Text(), std::string("support@quavina.example"));
        QCOMPARE(w->StaticText8->Text(), std::string("https://quavina.example/ear-training/"));
        QCOMPARE(w->StaticText10->Text(), std::string(about::kCreditLine));
        QCOMPARE(w->StaticText9->Text(), std::string(about::kNoticeLine));
        QVERIFY(w->Canvas1->Backdrop());
        // Both links share one colour and an underline; StaticText3 is checked without an
        // underline for contrast.
        for (auto* link : {w->StaticText7, w->StaticText8}) {
            QCOMPARE(link->TextColor(), fw::RGB(0xED, 0x18, 0x1E));
            QVERIFY(link->Underline());
        }
        QVERIFY(!w->StaticText3->Underline());
        // Every label at size 10 in "Geneva", whatever the shared font, and wide
        // enough for its text: the window is fixed at the size its controls are placed for.
        for (const auto& c : w->Controls())
            if (auto* label = dynamic_cast<fw::StaticText*>(c.get())) {
                QCOMPARE(label->TextFont(), std::string("Geneva"));
                QCOMPARE(label->TextSize(), 10);
                // A label may fall up to 4 pixels short of its preferred width; the label name is
                // passed to QVERIFY2 so a failure reports which label was too narrow.
                QVERIFY2(static_cast<QLabel*>(label->Widget())->sizeHint().width() <= label->Width() + 4,
                         label->Name().c_str());
                QVERIFY(Box(label).right() < 548 && Box(label).bottom() < 259);
            }
        w->Close();
    }

    // Neither link hands over anything on press: after pressing the mail link the count is still
    // before, and after pressing the web link it is before + 1 only because the mail link's
    // release already added one; the release far outside the label still counts.
    void aboutLinksHandOverTheirAddressesOnRelease() {
        Choose(AppleAbout());
        wAbout* w = Open<wAbout>();
        const size_t before = fw::testing::ShownURLs().size();
        for (auto* link : {w->StaticText7, w->StaticText8}) {
            Enter(link);
            QCOMPARE(link->MouseCursor(), fw::FingerPointer);
            QTest::mousePress(link->Widget(), Qt::LeftButton, {}, QPoint(4, 4));
            QCOMPARE(fw::testing::ShownURLs().size(), before + (link == w->StaticText8));
            QTest::mouseRelease(link->Widget(), Qt::LeftButton, {}, QPoint(900, -70));   // anywhere
            Leave(link);
            QCOMPARE(link->MouseCursor(), fw::StandardPointer);
        }
        // Slicing from before ignores addresses shown by earlier slots, and the order shows the
        // mail link was handled first.
        QCOMPARE(std::vector<std::string>(fw::testing::ShownURLs().begin() + long(before), fw::testing::ShownURLs().end()),
                 (std::vector<std::string>{"mailto:support@quavina.example", "https://quavina.example/ear-training/"}));
        w->Close();
    }

    void theIntervalColumnsStandRowByRowBelowExamples() {
        Choose(HelpIntervals());
        wHelpIntervals* w = Open<wHelpIntervals>();
        // Each example row is padded with trailing spaces: "C to C#" plus 7 is 14 characters, and
        // the 11 rows total 170, plus 11 '\r' separators gives 181; the names total 135, plus 11
        // gives 146.
        QCOMPARE(w->StaticText1->Text().size(), size_t(181));
        QCOMPARE(w->StaticText3->Text().size(), size_t(146));
        const QStringList examples = Lines(w->StaticText1->Text());
        const QStringList names = Lines(w->StaticText3->Text());
        QCOMPARE(examples.size(), 12);
        QCOMPARE(names.size(), 12);
        QCOMPARE(examples[0], QString());
        QCOMPARE(names[0], QString());
        const char* rows[][3] = {
            {"C to C#", "7", "minor second"},   {"C to D", "10", "major second"},    {"C to Eb", "8", "minor third"},
            {"C to E", "10", "major third"},    {"C to F", "10", "perfect fourth"},  {"C to G", "10", "perfect fifth"},
            {"C to Ab", "8", "minor sixth"},    {"C to A", "8", "major sixth"},      {"C to Bb", "8", "minor seventh"},
            {"C to B", "10", "major seventh"},  {"C to C", "11", "perfect octave"},
        };
        for (int k = 0; k < 11; ++k) {
            // QString(n, ' ') makes n spaces, so the first row must be "C to C#" followed by
            // exactly 7 spaces.
            QCOMPARE(examples[k + 1], QString(rows[k][0]) + QString(QString(rows[k][1]).toInt(), ' '));
            QCOMPARE(names[k + 1], QString(rows[k][2]));
        }
        // Shown as lines: the first row one line below "Examples:", beside its name.
        auto* label = static_cast<QLabel*>(w->StaticText1->Widget());
        // The label shows '\n' where the stored text holds '\r': 12 lines give 11 newlines and no
        // carriage return may remain.
        QCOMPARE(label->text().count('\n'), 11);
        QCOMPARE(label->text().count('\r'), 0);
        // Both columns start at the heading's top, so it is the empty first line of each that
        // places row one beneath the heading.
        QCOMPARE(w->StaticText1->Top(), w->StaticText5->Top());
        QCOMPARE(w->StaticText3->Top(), w->StaticText1->Top());
        QCOMPARE(w->StaticText2->Text(), std::string("An interval is simply the distance between two notes. "));
        w->Close();
    }

    // The stored text is 852 characters in six paragraphs separated by "\r\r" with no '\n', and
    // the shown label begins with the text itself rather than a blank line.
    void theChordTextIsSixParagraphs() {
        Choose(HelpChords());
        wHelpChords* w = Open<wHelpChords>();
        const std::string text = w->StaticText1->Text();
        QCOMPARE(text.size(), size_t(852));
        const QStringList paragraphs = QString::fromStdString(text).split("\r\r");
        QCOMPARE(paragraphs.size(), 6);
        QVERIFY(paragraphs[0].startsWith("A chord is a group of notes played together.  There"));
        QVERIFY(paragraphs[4].endsWith("C Diminished is C Eb Gb."));
        QVERIFY(!QString::fromStdString(text).contains('\n'));
        QVERIFY(static_cast<QLabel*>(w->StaticText1->Widget())->text().startsWith("A chord"));
        w->Close();
    }

    // Both pages are chosen while the shared font is changed, so each reads it on opening; the
    // interval labels must take it at size 12 while the chord label keeps its own font.
    void theIntervalPageFollowsTheSharedFontTheChordPageKeepsGeneva() {
        sTheFont = "Charcoal";
        Choose(HelpIntervals());
        Choose(HelpChords());
        sTheFont = "Geneva";
        wHelpIntervals* intervals = Open<wHelpIntervals>();
        for (auto* t : {intervals->StaticText1, intervals->StaticText2, intervals->StaticText3, intervals->StaticText4,
                        intervals->StaticText5}) {
            QCOMPARE(t->TextFont(), std::string("Charcoal"));
            QCOMPARE(t->TextSize(), 12);
        }
        wHelpChords* chords = Open<wHelpChords>();
        QCOMPARE(chords->StaticText1->TextFont(), std::string("Geneva"));
        QCOMPARE(chords->StaticText1->TextSize(), 12);
        intervals->Close();
        chords->Close();
    }
};

QV_TEST_MAIN(TestInfoWindows)
#include "tst_info_windows.moc"
