// Every drill's problem sounds over a round, one row per drill, with short fixture
// recordings: a problem's sound plays on under the next one, and a round answered
// right throughout asks each problem once.
#include "App.h"
#include "Catalog.h"
#include "DrillFixture.h"
#include "Palette.h"
#include "TestMain.h"
#include "WindowDriving.h"
#include "mGlobals.h"
#include "wChord.h"
#include "wInterval.h"
#include "wResults.h"
#include "wRhythm1.h"
#include "wRhythm2.h"

#include <array>
#include <functional>
#include <map>
#include <set>

namespace {

const char* const kProblemFiles[] = {
#define SOUND_ASSET(name, file) file,
#include "ChordSounds.def"
#include "IntervalSounds.def"
#include "RhythmPatternSounds.def"
#undef SOUND_ASSET
};

// Outlasts answering a problem and the correct-answer sound by far.
constexpr double kProblemSeconds = 1.0;

// A drill as the student meets it: a new round, and the problem on screen answered right.
struct Drill {
    std::function<DrillWindow*(int total)> newRound;
    std::function<void()> answerRight;
    // What tells the problem on screen from the others besides its recording: some
    // chords are asked on one recording with different notes left out.
    std::function<fw::String()> besidesRecording = [] { return fw::String(); };
};

const std::map<QString, Drill>& Drills() {
    static const std::map<QString, Drill> drills{
        {"interval",
         {.newRound = [](int total) -> DrillWindow* { return drill::NewRound<wInterval>(total); },
          .answerRight = [] {
              wInterval* w = Open<wInterval>();
              Click(AnswerButton(w, w->sCorrectAnswerIs));
              Click(w->PushButton1);
          }}},
        {"chord",
         {.newRound = [](int total) -> DrillWindow* { return drill::NewRound<wChord>(total); },
          .answerRight = [] {
              wChord* w = Open<wChord>();
              Type(w, w->sCorrectAnswerIs);
              Click(w->PushButton1);
          },
          .besidesRecording = [] { return Open<wChord>()->StaticText5->Text(); }}},
        {"rhythm recognition",
         {.newRound = [](int total) -> DrillWindow* { return drill::NewRound<wRhythm1>(total); },
          .answerRight = [] {
              wRhythm1* w = Open<wRhythm1>();
              Click(AnswerCanvas(w, w->iCorrectAnswerIs));
          }}},
        {"rhythm dictation",
         {.newRound = [](int total) -> DrillWindow* { return drill::NewRound<wRhythm2>(total); },
          .answerRight = [] {
              wRhythm2* w = Open<wRhythm2>();
              palette::Press(w, palette::ClicksFor(w->sCorrectNotation));
              Click(w->PushButton1);
          }}},
    };
    return drills;
}

}  // namespace

class TestProblemSounds : public QObject {
    Q_OBJECT
    drill::Resources resources;
    fw::testing::CountingPacing pacing;   // the pitch drills' pauses need not take their time

    void drills() {
        QTest::addColumn<QString>("drill");
        for (const auto& [name, d] : Drills()) QTest::newRow(qPrintable(name)) << name;
    }

private slots:
    void initTestCase() {
        for (const char* file : kProblemFiles) resources.Sound(file, kProblemSeconds);
        resources.Sound("sContinue.wav", 0.005, 660);
        resources.Sound("sCorrectOctaves.wav", 0.005, 990);
        resources.Sound("sChime.wav", 0.005, 880);
        fw::testing::SetGestalt(std::nullopt);
        fw::testing::SeedRnd(5);
        fw::testing::SetPacing(&pacing);
        _Startup();
    }

    void cleanup() {
        CloseEveryWindow();
        sndTheSound.Stop();
    }

    void thePreviousProblemSoundPlaysOnUnderTheNext_data() { drills(); }
    void thePreviousProblemSoundPlaysOnUnderTheNext() {
        QFETCH(QString, drill);
        CloseEveryWindow();
        Drills().at(drill).newRound(10);
        const fw::Sound previous = sndTheSound;
        const double previousAt = fw::testing::PlayLog().back().at;
        QCOMPARE(fw::testing::PlayLog().back().name, previous.Name());
        Drills().at(drill).answerRight();
        QCOMPARE(iQuestionsRemaining, 9);
        QVERIFY(!(sndTheSound == previous));
        QCOMPARE(fw::testing::PlayLog().back().name, sndTheSound.Name());
        QVERIFY2(fw::testing::Now() - previousAt < kProblemSeconds, "answering outlasted the problem sound");
        QVERIFY(previous.IsPlaying());
        QVERIFY(sndTheSound.IsPlaying());
    }

    void aRoundAsksNoProblemTwice_data() { drills(); }
    void aRoundAsksNoProblemTwice() {
        QFETCH(QString, drill);
        const Drill& d = Drills().at(drill);
        CloseEveryWindow();
        const size_t from = fw::testing::PlayLog().size();
        DrillWindow* w = d.newRound(25);
        std::set<std::pair<fw::String, fw::String>> asked;
        for (int i = 0; i < 25; ++i) {
            QVERIFY(!w->IsClosed());
            const auto& presented = fw::testing::PlayLog().back();
            QCOMPARE(presented.name, sndTheSound.Name());
            QCOMPARE(presented.volume, 100);
            QVERIFY2(asked.emplace(presented.name, d.besidesRecording()).second,
                     qPrintable(QString("problem %1 again: %2").arg(i + 1).arg(presented.name.c_str())));
            sndTheSound.Stop();   // a round's recordings sounding at once would take every mixer channel
            d.answerRight();
        }
        QVERIFY(!bIntervalIsOpen && !bChordIsOpen && !bRhythm1IsOpen && !bRhythm2IsOpen);
        QVERIFY(drill::IsOpen<wResults>());
        QCOMPARE(iScore, 25);
        int problemPlays = 0;
        for (size_t i = from; i < fw::testing::PlayLog().size(); ++i)
            problemPlays += fw::testing::PlayLog()[i].volume == 100;
        QCOMPARE(problemPlays, 25);
    }
};

QV_TEST_MAIN(TestProblemSounds)
#include "tst_problem_sounds.moc"
