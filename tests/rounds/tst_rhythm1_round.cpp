// A whole rhythm recognition round as a student plays it, with the generated media:
// from the first chooser through ten problems, some answered wrong, to the results
// and the next chooser.
#include "App.h"
#include "Catalog.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wResults.h"
#include "wRhythm1.h"
#include "WindowDriving.h"

#include <QMainWindow>

namespace {
// Clicks 30 pixels right and 30 down from the top-left corner of the canvas's widget. That point
// lies inside any answer canvas at least 31 pixels wide and tall.
void Click(fw::Canvas* c) { QTest::mouseClick(c->Widget(), Qt::LeftButton, {}, QPoint(30, 30)); }


}  // namespace

// The round's progress lives in globals such as iPracticeMode and iScore. The single test
// therefore depends on initTestCase having started the program exactly once.
class TestRhythm1Round : public QObject {
    Q_OBJECT
    fw::testing::CountingPacing pacing;   // slides need not take their second each here

private slots:
    // Seeding the generator with 11 draws the same problems on every run. The pacing is installed
    // before _Startup, so the startup's own yields already go through it.
    void initTestCase() {
        QVERIFY(fw::_GetApplicationBundleResources());
        fw::testing::SetPacing(&pacing);
        fw::testing::SeedRnd(11);
        _Startup();
    }

    void sevenOfTenThenMorePractice() {
        wChooseLevel* chooser = Open<wChooseLevel>();
        QVERIFY(chooser);
        // RadioButton4 is clicked before RadioButton1. The check of iPracticeMode below then shows
        // that the last drill clicked decides the mode.
        Click(chooser->RadioButton4);
        Click(chooser->RadioButton1);   // "Rhythm Recognition"
        QCOMPARE(iPracticeMode, 1);
        Click(chooser->RadioButton6);   // "10"
        // Pressing Return instead of clicking PushButton1 shows that "Begin" can be reached from
        // the keyboard.
        QTest::keyClick(chooser->Widget(), Qt::Key_Return);   // "Begin"
        QVERIFY(chooser->IsClosed());
        wRhythm1* w = Open<wRhythm1>();
        QVERIFY(w);
        QCOMPARE(w->StaticText3->Text(), std::string("Questions Remaining: 10"));

        // There are ten passes because RadioButton6 chose 10. Problems 1, 4 and 9 (counting from
        // 0) are answered wrong, which leaves the 7 of 10 checked on the results.
        for (int i = 0; i < 10; ++i) {
            QVERIFY(sndTheSound);
            QCOMPARE(sndTheSound.Volume(), 100);
            for (int k = 1; k <= 4; ++k) {
                QVERIFY(AnswerCanvas(w, k)->Backdrop());
                QCOMPARE(AnswerCanvas(w, k)->Backdrop().Width(), 240);
            }
            // The correct answer is read before LISTEN is clicked on problem 2. That answer must
            // still be right afterwards, and the replay must not count as an answer, or the score
            // would not come to 7.
            const int correct = w->iCorrectAnswerIs;
            const bool right = i != 1 && i != 4 && i != 9;
            if (i == 2) Click(w->BevelButton1);   // LISTEN replays the problem
            if (right) {
                Click(AnswerCanvas(w, correct));
                continue;
            }
            // correct % 4 + 1 steps to the next of the four canvases, wrapping around, so it never
            // picks the correct one. For example, 4 gives 1 and 2 gives 3.
            Click(AnswerCanvas(w, correct % 4 + 1));
            QCOMPARE(w->StaticText1->Text(), std::string("The correct answer was "));
            QVERIFY(AnswerCanvas(w, correct)->Visible());
            // After a wrong answer the correct canvas is moved to show it. Odd answers (1, 3) end
            // at left 167 and even ones (2, 4) at 170.
            QCOMPARE(AnswerCanvas(w, correct)->Left(), correct % 2 == 1 ? 167 : 170);
            QVERIFY(w->PushButton1->Visible());
            Click(w->PushButton1);   // "Continue"
        }

        // No step closes the drill here: after the tenth problem it must close by itself and open
        // the results.
        QVERIFY(w->IsClosed());
        wResults* results = Open<wResults>();
        QVERIFY(results);
        QCOMPARE(results->StaticText1->Text(),
                 std::string("Rhythm Recognition Level 1\nYou scored 7 correct out of 10 questions."));

        // "More Practice" must bring back a chooser with the same drill and length still selected
        // and the score back at 0. It must also be the only open window.
        Click(results->PushButton1);   // "More Practice"
        QVERIFY(results->IsClosed());
        chooser = Open<wChooseLevel>();
        QVERIFY(chooser);
        QVERIFY(chooser->RadioButton1->Value());
        QVERIFY(chooser->RadioButton6->Value());
        QCOMPARE(iScore, 0);
        QCOMPARE(fw::Window::OpenWindows().size(), size_t(1));
    }
};

QV_TEST_MAIN(TestRhythm1Round)
#include "tst_rhythm1_round.moc"
