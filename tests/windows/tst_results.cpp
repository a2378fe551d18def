// The results window: its text, the two heights, "More Practice" and the printout.
#include "App.h"
#include "ResourceFixture.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wInterval.h"
#include "wResults.h"

#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>

#include <cmath>
#include <map>

namespace {
// Waits up to 20 seconds for the program and returns only its standard output. A tool that is
// missing or too slow shows up as empty or partial text.
QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text lines of the printed page by the lower edge of their words' boxes, in points
// from the top of the page; the words of one line share it.
std::map<int, QString> PrintedLines(const QString& pdf) {
    // Captures yMax and the text of each word element in the output of pdftotext -bbox. The other
    // three coordinates are matched but not used.
    static const QRegularExpression re(R"re(<word xMin="[^"]+" yMin="[^"]+" xMax="[^"]+" yMax="([^"]+)">([^<]*)</word>)re");
    std::map<int, QString> lines;
    for (auto it = re.globalMatch(Run("pdftotext", {"-bbox", pdf, "-"})); it.hasNext();) {
        const auto m = it.next();
        // Groups words by yMax rounded to a whole point, so words whose lower edges round alike
        // join one line in reading order. For example, 122.6 and 123.4 both land on 123.
        QString& line = lines[int(std::lround(m.captured(1).toDouble()))];
        // NFKC normalisation turns compatibility characters, such as ligatures, into plain
        // letters, so the joined line compares with ordinary strings.
        line += (line.isEmpty() ? "" : " ") + m.captured(2).normalized(QString::NormalizationForm_KC);
    }
    return lines;
}

int PrintedImages(const QString& pdf) {
    // pdfimages -list prints two header lines and then one line per image. With no output at all,
    // the result is -2.
    return Run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).size() - 2;   // two header lines
}

// The globals are set before Instance is called, because the window's text is compared right after
// it is built.
wResults* OpenResults(int mode, int score, int total) {
    iPracticeMode = mode;
    iScore = score;
    iTotalQuestions = total;
    return wResults::Instance();
}
}  // namespace

class TestResults : public QObject {
    Q_OBJECT
    fixtures::ResourceFolder res;
    fw::testing::CountingPacing pacing;

private slots:
    void initTestCase() {
        res.InterfaceMedia();
        fw::testing::SetPacing(&pacing);
        _Startup();
        // Closes the chooser that startup opened, so each case starts with only the windows it
        // builds itself.
        wChooseLevel::Instance()->Close();
    }
    void cleanup() {
        // Closing the window after each case lets the next OpenResults build a fresh window from
        // the new globals.
        if (auto* w = fw::Window::Find(typeid(wResults))) w->Close();
    }

    void theTextNamesTheDrillAndTheScore_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("intervals") << 3 << 7 << 10 << "Interval Identification\nYou scored 7 correct out of 10 questions.";
        QTest::newRow("dictation") << 2 << 0 << 15 << "Rhythm Recognition Level 2\nYou scored 0 correct out of 15 questions.";
        QTest::newRow("recognition") << 1 << 25 << 25 << "Rhythm Recognition Level 1\nYou scored 25 correct out of 25 questions.";
        QTest::newRow("chords") << 4 << 19 << 20 << "Chord Building\nYou scored 19 correct out of 20 questions.";
        // Mode 9 has no drill name, so the first line of the text is left empty.
        QTest::newRow("other mode") << 9 << 1 << 10 << "\nYou scored 1 correct out of 10 questions.";
    }
    void theTextNamesTheDrillAndTheScore() {
        QFETCH(int, mode);
        QFETCH(int, score);
        QFETCH(int, total);
        QFETCH(QString, text);
        wResults* w = OpenResults(mode, score, total);
        QCOMPARE(QString::fromStdString(w->StaticText1->Text()), text);
        QCOMPARE(w->Content()->size(), QSize(521, 184));
        QCOMPARE(w->Title(), std::string("Results"));
    }

    // The interval drill is opened first so that the results window can be seen closing it. The
    // chime is checked as the last sound logged, after anything the drill played.
    void openingClosesTheDrillAndChimes() {
        iTotalQuestions = 10;
        wInterval::Instance();
        QVERIFY(bIntervalIsOpen);
        fw::testing::ClearPlayLog();
        OpenResults(3, 7, 10);
        QVERIFY(!bIntervalIsOpen);
        QCOMPARE(fw::testing::PlayLog().back().name, std::string("sChime.wav"));
        QCOMPARE(fw::testing::PlayLog().back().volume, 80);
    }

    void printExpandsAndOkPrintsThePage_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("images");
        QTest::newRow("perfect: banner and award") << 10 << 2;
        QTest::newRow("one short: banner only") << 9 << 1;
    }
    void printExpandsAndOkPrintsThePage() {
        QFETCH(int, score);
        QFETCH(int, images);
        wResults* w = OpenResults(3, score, 10);
        const int top = w->Top(), left = w->Left();
        // OK stays disabled until the print button expands the window. Expanding grows the content
        // from 184 to 283 pixels high while the top-left corner stays in place.
        QVERIFY(!w->PushButton3->Enabled());
        QTest::mouseClick(w->PushButton4->Widget(), Qt::LeftButton);
        QCOMPARE(w->Content()->size(), QSize(521, 283));
        QCOMPARE(QPoint(w->Left(), w->Top()), QPoint(left, top));
        QVERIFY(!w->PushButton4->Visible() && !w->PushButton4->Enabled());
        QVERIFY(w->EditField1->Enabled() && w->PushButton3->Enabled());
        // The date text holds a double space. The printed date line is later compared with this
        // text after simplified() collapses it.
        QVERIFY(w->StaticText4->Text().find("  ") != std::string::npos);
        QTest::keyClicks(w->EditField1->Widget(), "Ada Lovelace");
        const QString pdf = res.TempPath(QString("page-%1.pdf").arg(score));
        // The PDF path is set before OK is pressed and UsePrintDialog is called right after, the
        // same bracketing the cancel case uses with CancelPrintDialog.
        fw::testing::PrintToPdf(pdf.toStdString());
        QTest::mouseClick(w->PushButton3->Widget(), Qt::LeftButton);
        fw::testing::UsePrintDialog();

        QCOMPARE(w->Content()->size(), QSize(521, 184));
        QVERIFY(w->PushButton4->Visible() && w->PushButton4->Enabled());
        QVERIFY(!w->EditField1->Enabled() && !w->PushButton3->Enabled());
        QCOMPARE(w->EditField1->Text(), std::string("Ada Lovelace"));
        // The text is drawn with its first baseline at y 100, one line per row: " ", four line
        // ends, the name, the date line, two line ends, the drill title and the score line; rows
        // 1 to 4 and 7 stay blank. The footer's baseline is at 700 and places the others.
        const std::map<int, QString> lines = PrintedLines(pdf);
        // The map is sorted by lower edge, so the five lines come top to bottom: name, date,
        // title, score line, footer.
        QCOMPARE(lines.size(), size_t(5));
        auto it = lines.begin();
        const int name = (it++)->first, date = (it++)->first, title = (it++)->first, scoreLine = (it++)->first;
        const int footer = it->first;
        // The name sits on row 5 and the score line on row 9, so the gap between them divided by 4
        // is the height of one row in points.
        const double step = (scoreLine - name) / 4.0;   // one line of the 18-pixel font
        QVERIFY2(step > 18 && step < 30, qPrintable(QString::number(step)));
        // Maps a lower edge to a row number, anchored at the footer's 700 and the first baseline's
        // 100. For example, with a step of 24 and the footer at 760, a line at 256 gives 1 + (256
        // - 760 + 600) / 24 = 5.
        auto row = [&](int bottom) { return 1 + (bottom - footer + 700 - 100) / step; };
        // Each line must land within 0.2 of its expected row.
        for (auto [bottom, expected] : std::vector<std::pair<int, int>>{{name, 5}, {date, 6}, {title, 8}, {scoreLine, 9}})
            QVERIFY2(std::abs(row(bottom) - expected) < 0.2,
                     qPrintable(QString("%1 on row %2").arg(lines.at(bottom)).arg(row(bottom))));
        QCOMPARE(lines.at(name), QString("Ada Lovelace"));
        QCOMPARE(lines.at(date), QString::fromStdString(w->StaticText4->Text()).simplified());
        QCOMPARE(lines.at(title), QString("Interval Identification"));
        QCOMPARE(lines.at(scoreLine), QString("You scored %1 correct out of 10 questions.").arg(score));
        QCOMPARE(lines.at(footer), QString("https://quavina.example/"));
        // A perfect score adds the award picture to the banner, giving two images instead of one.
        QCOMPARE(PrintedImages(pdf), images);
    }

    void aCancelledDialogPrintsNothingAndFolds() {
        wResults* w = OpenResults(3, 10, 10);
        QTest::mouseClick(w->PushButton4->Widget(), Qt::LeftButton);
        // The dialog is made to cancel. The window still folds back to 184 pixels high and the
        // print button comes back.
        fw::testing::CancelPrintDialog();
        QTest::mouseClick(w->PushButton3->Widget(), Qt::LeftButton);
        fw::testing::UsePrintDialog();
        QCOMPARE(w->Content()->size(), QSize(521, 184));
        QVERIFY(w->PushButton4->Visible() && w->PushButton4->Enabled());
    }

    void theNameFieldTakesFiftyAndReturnPressesNothing() {
        wResults* w = OpenResults(3, 5, 10);
        QTest::mouseClick(w->PushButton4->Widget(), Qt::LeftButton);
        // Types 51 characters, of which the field keeps only 50.
        QTest::keyClicks(w->EditField1->Widget(), QString(51, 'x'));
        QCOMPARE(w->EditField1->Text().size(), size_t(50));
        // Neither Return nor Escape closes the window. Neither presses OK either, since pressing
        // OK would have folded the window and disabled PushButton3.
        QTest::keyClick(w->EditField1->Widget(), Qt::Key_Return);
        QTest::keyClick(w->EditField1->Widget(), Qt::Key_Escape);
        QVERIFY(!w->IsClosed());
        QVERIFY(w->PushButton3->Enabled());   // OK was not pressed
    }

    void morePracticeOpensAFreshChooser() {
        // Mode 3 with 20 questions: the new chooser selects RadioButton4 and RadioButton8 to
        // match, and it resets iScore.
        wResults* w = OpenResults(3, 6, 20);
        QTest::mouseClick(w->PushButton4->Widget(), Qt::LeftButton);   // expanded makes no difference
        QTest::mouseClick(w->PushButton1->Widget(), Qt::LeftButton);
        QVERIFY(w->IsClosed());
        wChooseLevel* chooser = static_cast<wChooseLevel*>(fw::Window::Find(typeid(wChooseLevel)));
        QVERIFY(chooser);
        QCOMPARE(iScore, 0);
        QVERIFY(chooser->RadioButton4->Value() && chooser->RadioButton8->Value());
        chooser->Close();
    }

    // Last: quitting is for good.
    void quitEndsTheProgram() {
        // PushButton2 quits. The test checks this through fw::Quitting and an exit code of 0.
        wResults* w = OpenResults(3, 6, 20);
        QTest::mouseClick(w->PushButton2->Widget(), Qt::LeftButton);
        QVERIFY(fw::Quitting());
        QCOMPARE(fw::ExitCode(), 0);
    }
};

QV_TEST_MAIN(TestResults)
#include "tst_results.moc"
