// The rhythm recognition drill with no media at all: no recording, no picture, no
// interface sound. A round from the chooser still runs to its results. Sounds are
// tried once per run, so this is a program of its own.
#include "App.h"
#include "DrillFixture.h"
#include "TestMain.h"
#include "WindowDriving.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wResults.h"
#include "wRhythm1.h"

// The drill runs on a resource folder that is never filled, so no picture or recording can load.
// initTestCase must run first: _Startup opens the chooser that the round test looks up. Both tests
// share the global drill state, so the second test closes every window before it opens its own
// round.
class TestRhythm1Silent : public QObject {
    Q_OBJECT
    drill::Resources emptyFolder;
    fw::testing::CountingPacing pacing;

    static void Click(fw::Canvas* c) { QTest::mouseClick(c->Widget(), Qt::LeftButton, {}, QPoint(30, 30)); }

private slots:
    void initTestCase() {
        // Every hook is set before _Startup so that startup already runs with no gestalt, a fixed
        // random seed and the counting pacing.
        fw::testing::SetGestalt(std::nullopt);
        fw::testing::SeedRnd(3);
        fw::testing::SetPacing(&pacing);
        _Startup();
    }

    void aRoundFromTheChooserReachesItsResults() {
        auto* chooser = static_cast<wChooseLevel*>(fw::Window::Find(typeid(wChooseLevel)));
        QVERIFY(chooser);
        drill::Click(chooser->RadioButton1);
        QCOMPARE(iPracticeMode, 1);
        drill::Click(chooser->RadioButton6);
        QTest::keyClick(chooser->Widget(), Qt::Key_Return);   // "Begin"
        QVERIFY(chooser->IsClosed());
        auto* w = static_cast<wRhythm1*>(fw::Window::Find(typeid(wRhythm1)));
        QVERIFY(w);
        QVERIFY(!w->BevelButton1->Icon());
        // Ten questions: after the tenth answer the window must have closed, so the round picked
        // in the chooser holds ten.
        for (int i = 0; i < 10; ++i) {
            QVERIFY(!sndTheSound);
            // With no pictures loaded, the answer pictures stay null and the canvases have no
            // backdrop, yet all four stay visible so they can still be clicked.
            QVERIFY(!w->pAns1 && !w->pAns2 && !w->pAns3 && !w->pAns4);
            for (int k = 1; k <= 4; ++k) QVERIFY(!AnswerCanvas(w, k)->Backdrop() && AnswerCanvas(w, k)->Visible());
            drill::Click(w->BevelButton1);   // nothing to replay
            const int correct = w->iCorrectAnswerIs;
            QVERIFY(correct >= 1 && correct <= 4);
            if (i == 3 || i == 9) {
                // Picks a wrong canvas: 3 when the right one is 4, otherwise 4. For example,
                // correct 2 clicks canvas 4.
                Click(AnswerCanvas(w, correct == 4 ? 3 : 4));   // a picture-less canvas is judged by its number
                QVERIFY(w->StaticText4->Visible());
                QVERIFY(w->PushButton1->Visible());
                // A wrong answer waits on PushButton1 before the next question comes.
                drill::Click(w->PushButton1);
            } else {
                Click(AnswerCanvas(w, correct));
            }
        }
        QVERIFY(w->IsClosed());
        auto* results = static_cast<wResults*>(fw::Window::Find(typeid(wResults)));
        QVERIFY(results);
        // Two wrong answers, at i == 3 and i == 9, leave 8 of 10.
        QCOMPARE(results->StaticText1->Text(),
                 fw::String("Rhythm Recognition Level 1\nYou scored 8 correct out of 10 questions."));
        // No sound was played at any point, not even an interface sound.
        QVERIFY(fw::testing::PlayLog().empty());
    }

    void endThisRoundWithoutAProblemSound() {
        CloseEveryWindow();
        iTotalQuestions = 15;
        wRhythm1* w = wRhythm1::Instance();
        w->Show();
        QVERIFY(QTest::qWaitForWindowActive(w->Widget()));
        QVERIFY(!sndTheSound);
        // Ending the round returns to the chooser, not the results, sets the score back to 0 and
        // leaves the 15 remaining questions uncounted.
        QVERIFY(drill::EndThisRound());
        QVERIFY(w->IsClosed());
        QVERIFY(!bRhythm1IsOpen);
        QVERIFY(!drill::IsOpen<wResults>());
        QVERIFY(drill::IsOpen<wChooseLevel>());
        QCOMPARE(iScore, 0);
        QCOMPARE(iQuestionsRemaining, 15);
    }
};

QV_TEST_MAIN(TestRhythm1Silent)
#include "tst_rhythm1_silent.moc"
