// A whole interval round as a student plays it, with the generated media: from the
// first chooser through ten problems to the results and the next chooser.
#include "App.h"
#include "Catalog.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wInterval.h"
#include "wResults.h"
#include "WindowDriving.h"

#include <QMainWindow>

namespace {

// Passes the flag straight to AnswerButton, which chooses the button for the current answer or,
// with correct false, one standing for a different answer.
fw::RadioButton* Button(wInterval* w, bool correct) { return AnswerButton(w, w->sCorrectAnswerIs, correct); }

}  // namespace

class TestIntervalRound : public QObject {
    Q_OBJECT
    fw::testing::CountingPacing pacing;   // the 650-yield pauses need not take their 0.7 s here

private slots:
    // Pacing is installed before _Startup so the drill's pauses are counted rather than waited
    // out; seed 7 fixes the order of problems.
    void initTestCase() {
        QVERIFY(fw::_GetApplicationBundleResources());
        fw::testing::SetPacing(&pacing);
        fw::testing::SeedRnd(7);
        _Startup();
    }

    // Interval mode is 3; the first seven problems are answered right and the last three wrong,
    // giving the 7 of 10 checked on the results window.
    void sevenOfTenThenMorePractice() {
        wChooseLevel* chooser = Open<wChooseLevel>();
        QVERIFY(chooser);
        Click(chooser->RadioButton4);
        QCOMPARE(iPracticeMode, 3);
        QTest::keyClick(chooser->Widget(), Qt::Key_Return);   // "Begin"
        QVERIFY(chooser->IsClosed());
        wInterval* w = Open<wInterval>();
        QVERIFY(w);
        QCOMPARE(w->StaticText3->Text(), std::string("Questions Remaining: 10"));

        for (int i = 0; i < 10; ++i) {
            QVERIFY(sndTheSound);
            QCOMPARE(sndTheSound.Volume(), 100);
            const bool correct = i < 7;
            Click(Button(w, correct));
            // Replaying must add exactly one play-log entry, naming the problem's own sound at
            // volume 100, and leave it playing.
            if (i == 2) {   // LISTEN plays the problem again, at the volume the problem set
                const size_t from = fw::testing::PlayLog().size();
                Click(w->BevelButton1);
                QCOMPARE(fw::testing::PlayLog().size(), from + 1);
                QCOMPARE(fw::testing::PlayLog().back().name, sndTheSound.Name());
                QCOMPARE(fw::testing::PlayLog().back().volume, 100);
                QVERIFY(sndTheSound.IsPlaying());
            }
            Click(w->PushButton1);
            // A wrong answer shows the correct one and waits for PushButton2 before the next
            // problem.
            if (!correct) {
                QCOMPARE(w->StaticText4->Text(), "The correct answer was " + w->sCorrectAnswerIs + ".");
                QVERIFY(w->StaticText4->Visible());
                Click(w->PushButton2);
            }
        }

        QVERIFY(w->IsClosed());
        wResults* results = Open<wResults>();
        QVERIFY(results);
        QCOMPARE(results->StaticText1->Text(),
                 std::string("Interval Identification\nYou scored 7 correct out of 10 questions."));

        // More Practice reopens the chooser with the previous drill and RadioButton6 still
        // selected, the score reset to 0, and no other window left open.
        Click(results->PushButton1);   // "More Practice"
        QVERIFY(results->IsClosed());
        chooser = Open<wChooseLevel>();
        QVERIFY(chooser);
        QVERIFY(chooser->RadioButton4->Value());
        QVERIFY(chooser->RadioButton6->Value());
        QCOMPARE(iScore, 0);
        QCOMPARE(fw::Window::OpenWindows().size(), size_t(1));
    }
};

QV_TEST_MAIN(TestIntervalRound)
#include "tst_interval_round.moc"
