// A chord round with an empty resource folder: no sound, picture or chord anywhere,
// and the round still runs from the chooser to its results. Sounds are tried once
// per run, so this is a program of its own.
#include "App.h"
#include "ResourceFixture.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wChord.h"
#include "wResults.h"
#include "WindowDriving.h"

namespace {
}  // namespace

class TestChordRoundSilent : public QObject {
    Q_OBJECT
    fixtures::ResourceFolder emptyFolder;
    fw::testing::CountingPacing pacing;

private slots:
    void initTestCase() {
        fw::testing::SetGestalt(std::nullopt);
        fw::testing::SeedRnd(5);
        fw::testing::SetPacing(&pacing);
        _Startup();
    }

    void aRoundRunsSilentlyToItsResults() {
        auto* chooser = static_cast<wChooseLevel*>(fw::Window::Find(typeid(wChooseLevel)));
        QVERIFY(chooser);
        Click(chooser->RadioButton2);
        Click(chooser->PushButton1);
        auto* w = static_cast<wChord*>(fw::Window::Find(typeid(wChord)));
        QVERIFY(w);
        QVERIFY(!w->BevelButton1->Icon());
        for (int i = 0; i < 10; ++i) {
            QVERIFY(!sndTheSound);
            QCOMPARE(w->StaticText5->Text(), w->sQuestionString);
            Click(w->BevelButton1);   // nothing to replay
            if (i == 6) {
                Type(w, w->sCorrectAnswerIs == "C" ? "D" : "C");
                Click(w->PushButton1);
                QVERIFY(w->StaticText4->Visible());
                Click(w->PushButton2);
            } else {
                Type(w, w->sCorrectAnswerIs);
                Click(w->PushButton1);
            }
        }
        QVERIFY(w->IsClosed());
        auto* results = static_cast<wResults*>(fw::Window::Find(typeid(wResults)));
        QVERIFY(results);
        QCOMPARE(results->StaticText1->Text(), fw::String("Chord Building\nYou scored 9 correct out of 10 questions."));
        QVERIFY(fw::testing::PlayLog().empty());
    }
};

QV_TEST_MAIN(TestChordRoundSilent)
#include "tst_chord_round_silent.moc"
