// The interval drill through its real widgets, with short fixture recordings.
#include "App.h"
#include "Catalog.h"
#include "DrillFixture.h"
#include "WindowDriving.h"
#include "EndRoundFixture.h"
#include "IntervalProblems.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wInterval.h"
#include "wResults.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Builds the list of fixture recordings from IntervalSounds.def: each SOUND_ASSET entry
// contributes only its file argument. The #undef keeps the macro from reaching later includes.
const char* const kIntervalFiles[] = {
#define SOUND_ASSET(name, file) file,
#include "IntervalSounds.def"
#undef SOUND_ASSET
};

// Every recording is registered with this length. Because it outlasts the pause before a problem,
// thePreviousProblemSoundPlaysOnUnderTheNext can still find the old problem sound playing once the
// next one starts.
constexpr double kProblemSeconds = 1.5;   // longer than the pause before a problem

// The answer button whose caption, in lower case, is the interval name.
fw::RadioButton* ButtonFor(wInterval* w, const fw::String& answer) { return AnswerButton(w, answer); }
// Returns RadioButton1 unless the answer is "minor second", and then RadioButton2. This only
// yields a wrong choice if RadioButton1 is the "minor second" button.
fw::RadioButton* WrongButtonFor(wInterval* w, const fw::String& answer) {
    return answer == "minor second" ? w->RadioButton2 : w->RadioButton1;
}

// Lists all eleven answer buttons in order, so one loop can check the enabled and selected state
// of every choice.
std::vector<fw::RadioButton*> AnswerButtons(wInterval* w) {
    return {w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4, w->RadioButton5, w->RadioButton6,
            w->RadioButton7, w->RadioButton8, w->RadioButton9, w->RadioButton10, w->RadioButton11};
}

// The interval a recording's file name spells: "midPerf4BF#.wav" is a perfect fourth.
fw::String IntervalSpelledBy(const fw::String& file) {
    // Captures a quality (Maj, Min, Per or Perf, since the f is optional), then a size that is a
    // digit or Oct. For example "midPerOctGG.wav" gives "Per" and "Oct", which becomes "perfect
    // octave". A name that does not match returns an empty string, which then fails the comparison
    // against a real answer.
    static const QRegularExpression re("^mid(Maj|Min|Perf?)(\\d|Oct)");
    const auto m = re.match(QString::fromStdString(file));
    if (!m.hasMatch()) return {};
    static const std::map<QString, QString> quality{{"Maj", "major"}, {"Min", "minor"}, {"Per", "perfect"},
                                                    {"Perf", "perfect"}};
    static const std::map<QString, QString> size{{"2", "second"}, {"3", "third"}, {"4", "fourth"},
                                                 {"5", "fifth"}, {"6", "sixth"}, {"7", "seventh"},
                                                 {"Oct", "octave"}};
    // The at() lookups throw std::out_of_range for a captured digit outside 2 to 7. An unexpected
    // file name therefore cannot silently produce a made-up interval.
    return (quality.at(m.captured(1)) + " " + size.at(m.captured(2))).toStdString();
}

// Ends the round once the pause before a problem has run this many yields.
struct EndDuringPause : fw::testing::CountingPacing {
    // The yield on which to end the round. The test sets it before installing this pacing. ended
    // records what EndThisRound returned.
    long at = -1;
    bool ended = false;
    void AfterYield() override {
        // The counter is incremented before the comparison, so at counts yields starting from 1.
        if (++yields == at) ended = drill::EndThisRound();
    }
};

}  // namespace

// QtTest runs these private slots in declaration order. cleanup closes every window and stops the
// shared sounds between tests, so each test except the last starts from a freshly opened round.
class TestInterval : public QObject {
    Q_OBJECT
    drill::Resources resources;
    // The counting pacing shared by every test. Its yields count lets
    // everyRowComesOnceBeforeAnyComesAgain measure the pause as 650 yields. Tests that swap in
    // another pacing must put this one back.
    fw::testing::CountingPacing pacing;

    wInterval* NewRound(int total) { return drill::NewRound<wInterval>(total); }

private slots:
    // The recordings and interface media are registered before _Startup so the catalog can find
    // them. The fixed seed makes every draw, including the uniformity counts below, repeatable run
    // to run.
    void initTestCase() {
        for (const char* file : kIntervalFiles) resources.Sound(file, kProblemSeconds);
        drill::InterfaceMedia(resources);
        fw::testing::SetGestalt(std::nullopt);
        fw::testing::SeedRnd(2024);
        fw::testing::SetPacing(&pacing);
        _Startup();
        CloseEveryWindow();   // each test starts its own round
    }

    void cleanup() {
        CloseEveryWindow();
        // Stops every sound a test may have left playing, so that no later IsPlaying check sees a
        // sound started by an earlier test.
        for (fw::Sound s : {sndTheSound, sContinue(), sCorrectOctaves(), sWrongLaser()}) s.Stop();
        // Reinstalls the shared pacing in case a test returned early while a local pacing was
        // still installed.
        fw::testing::SetPacing(&pacing);
    }

    // Each table row's file name must spell its expected answer, and no file may appear twice. The
    // number of distinct files must equal kIntervalProblemCount.
    void tableBindsEachRecordingOnceToTheIntervalItSpells() {
        std::set<fw::String> files;
        for (const IntervalProblem& row : kIntervalProblems) {
            const fw::String file = row.IntervalSound().Name();
            files.insert(file);
            QCOMPARE(fw::String(row.ExpectedAnswer), IntervalSpelledBy(file));
        }
        QCOMPARE(files.size(), size_t(kIntervalProblemCount));
        // Spot checks that pin row numbers, which are 1-based and run to 51. A reordered table
        // fails here even if every row still spells its own answer.
        QCOMPARE(IntervalProblemRow(8).IntervalSound().Name(), fw::String("midMaj3EG#.wav"));
        QCOMPARE(fw::String(IntervalProblemRow(37).ExpectedAnswer), fw::String("perfect fourth"));
        QCOMPARE(fw::String(IntervalProblemRow(38).ExpectedAnswer), fw::String("perfect fifth"));
        QCOMPARE(IntervalProblemRow(51).IntervalSound().Name(), fw::String("midPerOctGG.wav"));
    }

    // Draws kIntervalProblemCount problems from a cleared table. Each draw is identified by the
    // one flag that changed from false to true. The set insertion fails on a repeated row, and the
    // bounds check fails on a draw that sets no flag.
    void everyRowComesOnceBeforeAnyComesAgain() {
        wInterval* w = NewRound(25);
        w->bProblemAsked.fill(false);
        std::set<int> asked;
        for (int i = 0; i < kIntervalProblemCount; ++i) {
            const long yieldsBefore = pacing.yields;
            const auto before = w->bProblemAsked;
            w->mSelectProblem();
            // Stopped right away because only the choice of sound is checked, not its playback.
            sndTheSound.Stop();   // 51 overlapping sounds would take every mixer channel
            int n = 0;
            // Scans slots 0 to 100, so a flag set anywhere in that range is noticed, including in
            // slot 0, which is checked after the loop.
            for (int k = 0; k <= 100; ++k)
                if (w->bProblemAsked[k] && !before[k]) n = k;
            QVERIFY2(n >= 1 && n <= kIntervalProblemCount && asked.insert(n).second, qPrintable(QString::number(n)));
            const IntervalProblem& row = IntervalProblemRow(n);
            QVERIFY(sndTheSound == row.IntervalSound());
            QCOMPARE(sndTheSound.Volume(), 100);
            QCOMPARE(w->sCorrectAnswerIs, fw::String(row.ExpectedAnswer));
            QCOMPARE(w->sCorrectAnswerString, "The correct answer was " + fw::String(row.ExpectedAnswer) + ".");
            // Only the first draw is timed. Exactly 650 yields pass between the start and the
            // return, with no redraw counted yet.
            if (i == 0) QCOMPARE(pacing.yields - yieldsBefore, 650L);   // the pause, and no redraw yet
        }
        // Rows are numbered from 1, so slot 0 must never be marked.
        QVERIFY(!w->bProblemAsked[0]);
    }

    // With rows 1 to 24 marked, only rows 25 to 51 can be drawn, which is 27 rows. 8100 draws give
    // an expected 300 per row, with a standard deviation of about sqrt(8100 × 1/27 × 26/27) ≈ 17.
    // The bounds of 220 and 380 therefore sit about 4.7 deviations out.
    void drawIsUniformOverTheRowsNotYetAsked() {
        wInterval* w = NewRound(25);
        w->bProblemAsked.fill(false);
        for (int n = 1; n <= 24; ++n) w->bProblemAsked[n] = true;
        std::map<int, int> count;
        for (int i = 0; i < 27 * 300; ++i) ++count[w->DrawUnaskedProblem(kIntervalProblemCount)];
        QCOMPARE(count.size(), size_t(27));
        for (auto [n, times] : count) {
            QVERIFY2(n >= 25 && n <= 51, qPrintable(QString::number(n)));
            QVERIFY2(times > 220 && times < 380, qPrintable(QString("%1: %2").arg(n).arg(times)));
        }
    }

    // Checks the state of a freshly opened round: the labels, the size, the fonts, hidden
    // correction controls, and all eleven answers enabled and unselected.
    void opensOnItsFirstProblem() {
        fw::testing::ClearPlayLog();
        wInterval* w = NewRound(15);
        QVERIFY(bIntervalIsOpen);
        QCOMPARE(w->Title(), fw::String("Interval Identification"));
        QCOMPARE(w->Content()->size(), QSize(589, 437));
        QCOMPARE(w->StaticText2->Text(), fw::String("Score: 0"));
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 15"));
        QCOMPARE(iQuestionsRemaining, 15);
        QVERIFY(!w->StaticText4->Visible());
        QVERIFY(!w->PushButton2->Visible() && !w->PushButton2->Enabled());
        for (fw::RadioButton* r : AnswerButtons(w)) QVERIFY(!r->Value() && r->Enabled());
        for (fw::Control* c : {(fw::Control*)w->StaticText1, (fw::Control*)w->StaticText4, (fw::Control*)w->RadioButton11,
                               (fw::Control*)w->PushButton2})
            QCOMPARE(c->TextFont(), fw::String("Geneva"));
        QCOMPARE(w->BevelButton1->TextFont(), fw::String("Charcoal"));
        QVERIFY(w->BevelButton1->Icon() == ListenButton());
        // The problem sound is the catalog's own object, started at 100 and not waited for.
        QVERIFY(sndTheSound.IsPlaying());
        QCOMPARE(fw::testing::PlayLog().size(), size_t(1));
        QCOMPARE(fw::testing::PlayLog()[0].name, sndTheSound.Name());
        QCOMPARE(fw::testing::PlayLog()[0].volume, 100);
        // Only a drill window enables "End This Round".
        Menu::Instance()->UpdateEnabling();
        QVERIFY(w->FileEndThisRound()->Enabled());
        QCOMPARE(w->FileEndThisRound()->Text(), fw::String("End This Round"));
        QVERIFY(w->UntitledMenu1() == nullptr);
        QVERIFY(w->FileQuit() == FileQuit() && w->Help() != nullptr && w->UntitledMenu0() != nullptr);
        w->Close();
        QVERIFY(!bIntervalIsOpen);
        Menu::Instance()->UpdateEnabling();
        QVERIFY(!Menu::Instance()->_Lookup("FileEndThisRound")->Enabled());
    }

    // Instance() opens a round and presents its first problem. A second mSelectProblem then starts
    // another sound while the first is still within its 1.5-second length.
    void thePreviousProblemSoundPlaysOnUnderTheNext() {
        iTotalQuestions = 10;
        wInterval* w = wInterval::Instance();
        const fw::Sound previous = sndTheSound;
        QVERIFY(previous.IsPlaying());
        const double previousAt = fw::testing::PlayLog().back().at;
        w->mSelectProblem();
        QVERIFY(!(sndTheSound == previous));
        // Both plays fall within one recording's length, so the previous sound cannot have ended
        // naturally.
        QVERIFY(fw::testing::PlayLog().back().at - previousAt < kProblemSeconds);   // the pause was shorter
        QVERIFY(previous.IsPlaying());
        QVERIFY(sndTheSound.IsPlaying());
    }

    // Return with no answer selected must beep and change nothing. No sound is played, the score
    // and counter stay the same, and no correction is shown.
    void enterWithoutAnAnswerOnlyBeeps() {
        wInterval* w = NewRound(10);
        const int beeps = fw::testing::BeepCount();
        const size_t plays = fw::testing::PlayLog().size();
        QTest::keyClick(w->Widget(), Qt::Key_Return);
        QCOMPARE(fw::testing::BeepCount(), beeps + 1);
        QCOMPARE(fw::testing::PlayLog().size(), plays);
        QCOMPARE(iScore, 0);
        QCOMPARE(iQuestionsRemaining, 10);
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 10"));
        QVERIFY(!w->StaticText4->Visible());
    }

    void correctAnswerScoresAndAsksTheNext() {
        wInterval* w = NewRound(10);
        const fw::String answer = w->sCorrectAnswerIs;
        const size_t from = fw::testing::PlayLog().size();
        drill::Click(ButtonFor(w, answer));
        QCOMPARE(w->sMyAnswer, answer);
        QTest::keyClick(w->Widget(), Qt::Key_Return);
        const auto& log = fw::testing::PlayLog();
        // Expects exactly three plays after Return: the click at 80, the correct-answer sound at
        // 60, and the next problem at 100.
        QCOMPARE(log.size(), from + 3);
        QCOMPARE(log[from].name, fw::String("sContinue.wav"));
        QCOMPARE(log[from].volume, 80);
        QCOMPARE(log[from + 1].name, fw::String("sCorrectOctaves.wav"));
        QCOMPARE(log[from + 1].volume, 60);
        QCOMPARE(log[from + 2].name, sndTheSound.Name());
        QCOMPARE(log[from + 2].volume, 100);
        QVERIFY(log[from + 2].at - log[from + 1].at >= 0.25);   // the correct-answer sound was waited for
        QCOMPARE(iScore, 1);
        QCOMPARE(iQuestionsRemaining, 9);
        QCOMPARE(w->StaticText2->Text(), fw::String("Score: 1"));
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 9"));
        // Every answer is cleared for the next problem, yet sMyAnswer still holds the old answer.
        // Return then still beeps, which shows the handler goes by the buttons, not by sMyAnswer.
        for (fw::RadioButton* r : AnswerButtons(w)) QVERIFY(!r->Value());
        QCOMPARE(w->sMyAnswer, answer);
        const int beeps = fw::testing::BeepCount();
        QTest::keyClick(w->Widget(), Qt::Key_Return);   // nothing selected any more
        QCOMPARE(fw::testing::BeepCount(), beeps + 1);
        QCOMPARE(iScore, 1);
    }

    void wrongAnswerShowsTheCorrectionUntilOK() {
        wInterval* w = NewRound(10);
        const fw::String answer = w->sCorrectAnswerIs;
        const fw::Sound problem = sndTheSound;
        // The wrong choice must not score. It disables every answer and shows the correction until
        // "OK" (PushButton2) is pressed.
        fw::RadioButton* wrong = WrongButtonFor(w, answer);
        drill::Click(wrong);
        const size_t from = fw::testing::PlayLog().size();
        drill::Click(w->PushButton1);
        QVERIFY(sWrongLaser().IsPlaying());   // not waited for
        QCOMPARE(fw::testing::PlayLog().back().name, fw::String("sWrongLaser.wav"));
        QCOMPARE(fw::testing::PlayLog().back().volume, 45);
        QCOMPARE(fw::testing::PlayLog().size(), from + 1);
        // Only the clicked wrong button stays selected, and all eleven become disabled.
        for (fw::RadioButton* r : AnswerButtons(w)) QVERIFY(!r->Enabled() && r->Value() == (r == wrong));
        QVERIFY(w->StaticText4->Visible());
        QCOMPARE(w->StaticText4->Text(), "The correct answer was " + answer + ".");
        QVERIFY(w->PushButton2->Visible() && w->PushButton2->Enabled());
        QVERIFY(!w->PushButton1->Enabled());
        QCOMPARE(iScore, 0);
        QCOMPARE(iQuestionsRemaining, 10);
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 10"));

        QTest::keyClick(w->Widget(), Qt::Key_Return);   // the enabled default button now is "OK"
        QCOMPARE(iQuestionsRemaining, 9);
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 9"));
        QCOMPARE(fw::testing::PlayLog()[from + 1].name, fw::String("sContinue.wav"));
        QCOMPARE(fw::testing::PlayLog()[from + 1].volume, 80);
        // The last play is the next problem at full volume, after the click sound at from + 1.
        QCOMPARE(fw::testing::PlayLog().back().volume, 100);
        QVERIFY(!(sndTheSound == problem));
        QVERIFY(!w->StaticText4->Visible());
        QVERIFY(!w->PushButton2->Visible() && !w->PushButton2->Enabled());
        QVERIFY(w->PushButton1->Enabled());
        for (fw::RadioButton* r : AnswerButtons(w)) QVERIFY(r->Enabled() && !r->Value());
        QCOMPARE(iScore, 0);
    }

    // The delayed action presses Return a second time while the first Return's handler is still
    // waiting on the correct-answer sound, as duringWait confirms. The problem must be scored and
    // counted only once, with one correct-answer sound and one new problem sound.
    void enterTwiceDuringTheCorrectAnswerSoundCountsOnce() {
        wInterval* w = NewRound(10);
        drill::Click(ButtonFor(w, w->sCorrectAnswerIs));
        bool duringWait = false;
        drill::Later later(60, [&] {
            duringWait = w->RunningHandlers() && sCorrectOctaves().IsPlaying();
            QTest::keyClick(w->Widget(), Qt::Key_Return);
        });
        const size_t from = fw::testing::PlayLog().size();
        QTest::keyClick(w->Widget(), Qt::Key_Return);
        QVERIFY(duringWait);
        QCOMPARE(iScore, 1);
        QCOMPARE(iQuestionsRemaining, 9);
        QCOMPARE(drill::PlaysSince(from, "sCorrectOctaves"), 1);
        QCOMPARE(drill::PlaysSince(from, "mid"), 1);
    }

    // A second answer clicked while the first click's sound is still playing is ignored. The first
    // choice and its sMyAnswer stay as they were.
    void answerClickDuringAnotherAnswersClickSoundIsDropped() {
        wInterval* w = NewRound(10);
        bool duringWait = false;
        drill::Later later(50, [&] {
            duringWait = w->RunningHandlers() && sContinue().IsPlaying();
            drill::Click(w->RadioButton9);
        });
        drill::Click(w->RadioButton4);
        QVERIFY(duringWait);
        QVERIFY(w->RadioButton4->Value());
        QVERIFY(!w->RadioButton9->Value());
        QCOMPARE(w->sMyAnswer, fw::String("major third"));
        // Once the click sound has ended, another choice replaces the first.
        drill::Click(w->RadioButton9);
        QVERIFY(!w->RadioButton4->Value());
        QCOMPARE(w->sMyAnswer, fw::String("minor seventh"));
    }

    // Listen must always replay the same problem sound at 100: while it plays, after it ends, and
    // during a correction. The expected log interleaves the wrong answer's click and laser sounds
    // between these plays.
    void listenReplaysTheProblemSoundAtFullVolume() {
        wInterval* w = NewRound(10);
        const fw::Sound problem = sndTheSound;
        const size_t from = fw::testing::PlayLog().size();
        drill::Click(w->BevelButton1);   // while it plays: stopped and started again
        QTRY_VERIFY(!problem.IsPlaying());
        drill::Click(w->BevelButton1);   // after it ended
        drill::Click(WrongButtonFor(w, w->sCorrectAnswerIs));
        drill::Click(w->PushButton1);
        drill::Click(w->BevelButton1);   // while the correction is shown
        const auto& log = fw::testing::PlayLog();
        std::vector<std::pair<fw::String, int>> plays;
        for (size_t i = from; i < log.size(); ++i) plays.emplace_back(log[i].name, log[i].volume);
        const fw::String name = problem.Name();
        QCOMPARE(plays, (std::vector<std::pair<fw::String, int>>{
                            {name, 100}, {name, 100}, {"sContinue.wav", 80}, {"sWrongLaser.wav", 45}, {name, 100}}));
        QVERIFY(sndTheSound == problem);
    }

    void endThisRound_data() {
        QTest::addColumn<QString>("moment");
        QTest::newRow("while the problem sound plays") << "problem sound";
        QTest::newRow("during the correct-answer sound") << "correct answer";
        QTest::newRow("while the correction is shown") << "correction";
        QTest::newRow("during the pause before a problem") << "pause";
        QTest::newRow("while the next problem is drawn again") << "draw";
    }
    void endThisRound() {
        QFETCH(QString, moment);
        const size_t from = fw::testing::PlayLog().size();
        wInterval* w = nullptr;
        bool ended = false;
        // Opens a round under EndDuringPause, which ends it on yield 300 of the first problem's
        // 650-yield pause. No problem may be chosen or marked.
        if (moment == "pause") {
            EndDuringPause endDuringPause;
            endDuringPause.at = 300;
            fw::testing::SetPacing(&endDuringPause);
            // Cleared so the later !sndTheSound check proves that no problem sound was assigned
            // before the round ended.
            sndTheSound = fw::Sound();
            iTotalQuestions = 10;
            w = wInterval::Instance();   // the first problem's pause is cut short
            ended = endDuringPause.ended;
            // Restored before the checks, because endDuringPause is a local and a failing QVERIFY
            // returns from the function.
            fw::testing::SetPacing(&pacing);
            QVERIFY(!sndTheSound);
            QVERIFY(w->sCorrectAnswerIs.empty());
            QVERIFY(std::none_of(w->bProblemAsked.begin(), w->bProblemAsked.end(), [](bool b) { return b; }));
        } else {
            w = NewRound(10);
            iScore = 3;   // the chooser sets it back to 0
            if (moment == "problem sound") {
                QVERIFY(sndTheSound.IsPlaying());
                ended = drill::EndThisRound();
                QVERIFY(!sndTheSound.IsPlaying());
            } else if (moment == "correct answer") {
                drill::Click(ButtonFor(w, w->sCorrectAnswerIs));
                // Ends the round from the delayed action while the Return handler is waiting on
                // the correct-answer sound. RunningHandlers() ensures that this moment really was
                // inside the handler.
                drill::Later later(60, [&] { ended = w->RunningHandlers() && drill::EndThisRound(); });
                QTest::keyClick(w->Widget(), Qt::Key_Return);
            } else if (moment == "draw") {
                drill::Click(ButtonFor(w, w->sCorrectAnswerIs));
                ended = drill::EndThisRoundWhileDrawingAgain(w, [&] { QTest::keyClick(w->Widget(), Qt::Key_Return); });
            } else {
                drill::Click(WrongButtonFor(w, w->sCorrectAnswerIs));
                drill::Click(w->PushButton1);
                ended = drill::EndThisRound();
            }
        }
        QVERIFY(ended);
        QVERIFY(w->IsClosed());
        QVERIFY(!bIntervalIsOpen);
        QVERIFY(drill::IsOpen<wChooseLevel>());
        QVERIFY(!drill::IsOpen<wResults>());
        QVERIFY(!drill::IsOpen<wInterval>());
        QCOMPARE(iScore, 0);
        // A correct answer counts the problem before it draws the next.
        QCOMPARE(iQuestionsRemaining, moment == "draw" ? 9 : 10);
        // The pause row cleared sndTheSound before any problem was drawn, so it has no problem
        // plays. Every other row has only its opening problem.
        QCOMPARE(drill::PlaysSince(from, "mid"), moment == "pause" ? 0 : 1);   // no further problem
    }

    // From a real chooser: "Begin" presents the first problem through the 650-yield pause.
    void endThisRoundWhileBeginPresentsTheFirstProblem_data() {
        // Yield 0 ends just after Begin, and 650 ends on the pause's last yield.
        QTest::addColumn<long>("atYield");
        QTest::newRow("the pause's first yield") << 1L;
        QTest::newRow("the middle of the pause") << 325L;
        QTest::newRow("the pause's last yield") << 650L;
        QTest::newRow("the instant after Begin") << 0L;
    }
    void endThisRoundWhileBeginPresentsTheFirstProblem() {
        QFETCH(long, atYield);
        // The shared fixture opens the chooser, picks its RadioButton4, presses Begin, and ends
        // the round at atYield. bIntervalIsOpen is passed so the fixture can check that the window
        // closed.
        endround::EndThisRoundFromChooser<wInterval>(&wChooseLevel::RadioButton4, bIntervalIsOpen, atYield);
    }

    // Alternates answers so that even-numbered questions are correct, which gives a score of 5 out
    // of 10. After question i the score is i / 2 + 1 (for example, i = 3 gives 2) and 9 - i
    // questions remain. The labels are not read after the tenth question, because the window has
    // closed.
    void aWholeRoundEndsInTheResults() {
        fw::testing::ClearPlayLog();
        wInterval* w = NewRound(10);
        for (int i = 0; i < 10; ++i) {
            const bool correct = i % 2 == 0;
            QVERIFY(drill::IsOpen<wInterval>());
            if (correct) {
                drill::Click(ButtonFor(w, w->sCorrectAnswerIs));
                drill::Click(w->PushButton1);
            } else {
                drill::Click(WrongButtonFor(w, w->sCorrectAnswerIs));
                drill::Click(w->PushButton1);
                drill::Click(w->PushButton2);
            }
            if (i < 9) {
                QCOMPARE(w->StaticText2->Text(), "Score: " + fw::Str(i / 2 + 1));
                QCOMPARE(w->StaticText3->Text(), "Questions Remaining: " + fw::Str(9 - i));
            }
        }
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 0"));
        QVERIFY(w->IsClosed());
        QVERIFY(!bIntervalIsOpen);
        QVERIFY(drill::IsOpen<wResults>());
        QCOMPARE(iScore, 5);
        QCOMPARE(iQuestionsRemaining, 0);
        // Ten problems, and the last "OK" went straight to the results without its sound.
        QCOMPARE(drill::PlaysSince(0, "mid"), 10);
        const auto& log = fw::testing::PlayLog();
        size_t lastWrong = log.size();
        while (lastWrong > 0 && log[lastWrong - 1].name != "sWrongLaser.wav") --lastWrong;
        QVERIFY(lastWrong > 0);
        QCOMPARE(drill::PlaysSince(lastWrong, "sContinue"), 0);
    }

    // Last: quitting is for good.
    void quitWhileBeginPresentsTheFirstProblem() {
        // Quits 325 yields into the first problem's pause. Because quitting is for good, this must
        // stay the last slot.
        endround::QuitFromChooser<wInterval>(&wChooseLevel::RadioButton4, bIntervalIsOpen, 325);
    }
};

// The generated moc file is included because TestInterval declares Q_OBJECT inside this .cpp file.
QV_TEST_MAIN(TestInterval)
#include "tst_interval.moc"
