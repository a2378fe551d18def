// The interval drill with no media at all: every sound is silence and a round still
// runs to its results. Sounds are tried once per run, so this is a program of its own.
#include "App.h"
#include "DrillFixture.h"
#include "WindowDriving.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wInterval.h"
#include "wResults.h"

class TestIntervalSilent : public QObject {
    Q_OBJECT
    drill::Resources emptyFolder;
    fw::testing::CountingPacing pacing;

    static fw::RadioButton* ButtonFor(wInterval* w, const fw::String& answer) { return AnswerButton(w, answer); }

private slots:
    void initTestCase() {
        fw::testing::SetGestalt(std::nullopt);
        fw::testing::SeedRnd(7);
        fw::testing::SetPacing(&pacing);
        _Startup();
        CloseEveryWindow();   // each test starts its own round
    }

    void cleanup() { CloseEveryWindow(); }

    void aRoundRunsSilentlyToItsResults() {
        iTotalQuestions = 10;
        iScore = 0;
        wInterval* w = wInterval::Instance();
        QVERIFY(!w->BevelButton1->Icon());
        for (int i = 0; i < 10; ++i) {
            QVERIFY(!sndTheSound);
            QCOMPARE(w->sCorrectAnswerString, "The correct answer was " + w->sCorrectAnswerIs + ".");
            drill::Click(w->BevelButton1);   // nothing to replay
            fw::RadioButton* right = ButtonFor(w, w->sCorrectAnswerIs);
            QVERIFY(right);
            if (i == 3) {
                drill::Click(right == w->RadioButton1 ? w->RadioButton2 : w->RadioButton1);
                drill::Click(w->PushButton1);
                QVERIFY(w->StaticText4->Visible());
                drill::Click(w->PushButton2);
            } else {
                drill::Click(right);
                drill::Click(w->PushButton1);
            }
        }
        QVERIFY(w->IsClosed());
        QVERIFY(drill::IsOpen<wResults>());
        QCOMPARE(iScore, 9);
        QCOMPARE(iQuestionsRemaining, 0);
        QVERIFY(fw::testing::PlayLog().empty());
    }

    void endThisRoundWithoutAProblemSound() {
        iTotalQuestions = 15;
        wInterval* w = wInterval::Instance();
        w->Show();
        QVERIFY(QTest::qWaitForWindowActive(w->Widget()));
        QVERIFY(!sndTheSound);
        QVERIFY(drill::EndThisRound());
        QVERIFY(w->IsClosed());
        QVERIFY(!bIntervalIsOpen);
        QVERIFY(drill::IsOpen<wChooseLevel>());
        QCOMPARE(iScore, 0);
        QCOMPARE(iQuestionsRemaining, 15);
    }
};

QV_TEST_MAIN(TestIntervalSilent)
#include "tst_interval_silent.moc"
