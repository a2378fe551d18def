// A whole dictation round as a student takes it, with the generated media: from the
// first chooser through ten rhythms built on the palette to the results, the
// printout and the next chooser.
#include "App.h"
#include "Catalog.h"
#include "Palette.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wResults.h"
#include "WindowDriving.h"

#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// pdftotext writes the page's text to standard output because the output file is "-". simplified()
// folds the layout's runs of spaces and line breaks into single spaces, so phrases can be searched
// as plain strings. If the tool cannot run, the text is empty and the checks print an empty page.
QString PrintedText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}
}  // namespace

class TestRhythm2Round : public QObject {
    Q_OBJECT
    fw::testing::CountingPacing pacing;

private slots:
    void initTestCase() {
        QVERIFY(fw::_GetApplicationBundleResources());
        fw::testing::SetPacing(&pacing);
        // Seed 9 fixes the ten rhythms, and with them the clicks that build each one.
        fw::testing::SeedRnd(9);
        _Startup();
    }

    void eightOfTenPrintedThenMorePractice() {
        wChooseLevel* chooser = Open<wChooseLevel>();
        QVERIFY(chooser);
        // Only the drill is clicked, never a length. The round must still have 10 problems, and
        // RadioButton6 must still be the chosen length on the chooser that opens afterwards.
        Click(chooser->RadioButton5);
        QCOMPARE(iPracticeMode, 2);
        QCOMPARE(chooser->RadioButton5->Caption(), std::string("Rhythm Recognition 2"));
        QTest::keyClick(chooser->Widget(), Qt::Key_Return);   // "Begin"
        QVERIFY(chooser->IsClosed());
        wRhythm2* w = Open<wRhythm2>();
        QVERIFY(w);
        QCOMPARE(w->StaticText3->Text(), std::string("Questions Remaining: 10"));
        // Canvas5 is checked to show exactly the picture that R2QuarterNote returns.
        QVERIFY(w->Canvas5->Backdrop() && w->Canvas5->Backdrop() == R2QuarterNote());

        for (int i = 0; i < 10; ++i) {
            QVERIFY(sndTheSound);
            QCOMPARE(sndTheSound.Volume(), 100);
            QVERIFY(w->Canvas45->Backdrop());
            // ClicksFor turns the correct notation into the palette presses that build it. An
            // empty string would mean no notation could be built, so that fails at once.
            const QString clicks = palette::ClicksFor(w->sCorrectNotation);
            QVERIFY(!clicks.isEmpty());
            // Problems 3 and 9 are answered wrong, which gives the 8 of 10 expected on the
            // results.
            const bool correct = i != 3 && i != 9;
            // A wrong answer: one element short, or a slip put right with delete.
            const QString built = correct ? (i == 5 ? clicks + " w x" : clicks) : clicks + " x";
            // Press must return an empty list. Any trouble it reports while building then fails at
            // this problem rather than showing up later as a wrong score.
            QCOMPARE(palette::Press(w, built), QStringList{});
            if (i == 2) Click(w->BevelButton1);   // LISTEN replays the problem
            // PushButton1 judges the built row. On a wrong row the correction text and the correct
            // pattern in Canvas45 appear, and the round moves on only through PushButton2.
            Click(w->PushButton1);
            if (!correct) {
                QCOMPARE(w->StaticText4->Text(), std::string("The correct answer was"));
                QVERIFY(w->StaticText4->Visible() && w->Canvas45->Visible());
                Click(w->PushButton2);
            }
        }

        QVERIFY(w->IsClosed());
        // Closing the drill must also clear its open flag.
        QVERIFY(!bRhythm2IsOpen);
        wResults* results = Open<wResults>();
        QVERIFY(results);
        QCOMPARE(results->StaticText1->Text(),
                 std::string("Rhythm Recognition Level 2\nYou scored 8 correct out of 10 questions."));

        Click(results->PushButton4);   // "Print"
        QTest::keyClicks(results->EditField1->Widget(), "Ada Lovelace");
        QTemporaryDir dir;
        const QString pdf = dir.filePath("result.pdf");
        // The next print is sent to the PDF file before "OK" is clicked. UsePrintDialog afterwards
        // returns printing to the dialog, and the temporary folder is deleted when the test ends.
        fw::testing::PrintToPdf(pdf.toStdString());
        Click(results->PushButton3);   // "OK"
        fw::testing::UsePrintDialog();
        // The page must show the typed name, the drill's title and the score line. On failure the
        // whole text is printed.
        const QString page = PrintedText(pdf);
        QVERIFY2(page.contains("Ada Lovelace") && page.contains("Rhythm Recognition Level 2") &&
                     page.contains("You scored 8 correct out of 10 questions."),
                 qPrintable(page));

        // The chooser that comes back keeps drill 2 and the length of 10, resets the score and is
        // the only open window.
        Click(results->PushButton1);   // "More Practice"
        QVERIFY(results->IsClosed());
        chooser = Open<wChooseLevel>();
        QVERIFY(chooser);
        QVERIFY(chooser->RadioButton5->Value());
        QVERIFY(chooser->RadioButton6->Value());
        QCOMPARE(iScore, 0);
        QCOMPARE(fw::Window::OpenWindows().size(), size_t(1));
    }
};

QV_TEST_MAIN(TestRhythm2Round)
#include "tst_rhythm2_round.moc"
