// The dictation drill with an empty resource folder: no element, pattern or
// interface media at all. The row keeps its rules, and a round still runs to its
// results. Sounds are tried once per run, so this is a program of its own.
#include "App.h"
#include "DrillFixture.h"
#include "Palette.h"
#include "RowRules.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wResults.h"

class TestRhythm2Bare : public QObject {
    Q_OBJECT
    drill::Resources emptyFolder;
    fw::testing::CountingPacing pacing;

    static wRhythm2* NewRound(int total) {
        iTotalQuestions = total;
        iScore = 0;
        return wRhythm2::Instance();
    }

private slots:
    void initTestCase() {
        fw::testing::SetGestalt(std::nullopt);
        fw::testing::SeedRnd(11);
        fw::testing::SetPacing(&pacing);
        _Startup();
        CloseEveryWindow();   // each test starts its own round
    }

    void cleanup() { CloseEveryWindow(); }

    void rowRules_data() { rowrules::AddRows(); }
    void rowRules() {
        wRhythm2* w = NewRound(10);
        QVERIFY(!w->Canvas4->Backdrop() && !w->Canvas8->Backdrop());   // nothing tells the elements apart
        rowrules::Check(w);
    }

    void aRoundRunsSilentlyToItsResults() {
        wRhythm2* w = NewRound(10);
        for (int i = 0; i < 10; ++i) {
            QVERIFY(!sndTheSound);
            QVERIFY(!w->Canvas45->Backdrop());
            drill::Click(w->BevelButton1);   // nothing to replay
            const bool wrong = i == 4;
            const QString clicks = palette::ClicksFor(w->sCorrectNotation);
            QCOMPARE(palette::Press(w, wrong ? clicks + " x" : clicks), QStringList{});
            palette::Click(w->PushButton1);
            QCOMPARE(w->StaticText4->Visible(), wrong);
            QCOMPARE(w->Canvas45->Visible(), wrong);   // shown, with no picture
            if (wrong) palette::Click(w->PushButton2);
        }
        QVERIFY(w->IsClosed());
        QVERIFY(drill::IsOpen<wResults>());
        QCOMPARE(iScore, 9);
        QCOMPARE(iQuestionsRemaining, 0);
        QVERIFY(fw::testing::PlayLog().empty());
    }
};

QV_TEST_MAIN(TestRhythm2Bare)
#include "tst_rhythm2_bare.moc"
