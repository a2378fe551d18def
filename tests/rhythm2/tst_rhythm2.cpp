// The rhythm dictation drill through its real widgets, with fixture pictures and
// short fixture recordings under the real file names.
#include "App.h"
#include "DrillFixture.h"
#include "EndRoundFixture.h"
#include "Palette.h"
#include "Rhythm2Problems.h"
#include "RowRules.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wResults.h"

#include <set>

namespace {

// Each SOUND_ASSET entry in the .def file expands to its file name, so this array lists every
// pattern recording under its real name.
const char* const kPatternSounds[] = {
#define SOUND_ASSET(name, file) file,
#include "RhythmPatternSounds.def"
#undef SOUND_ASSET
};
// Lists the element and pattern picture file names in the same way, from both .def files.
const char* const kPictures[] = {
#define PICTURE_ASSET(name, file) file,
#include "RhythmElementPictures.def"
#include "RhythmPatternPictures.def"
#undef PICTURE_ASSET
};

// The length of each fixture pattern recording, in seconds.
constexpr double kProblemSeconds = 0.3;

// Copies the name and volume of every play-log entry from index from onward; PlaysSince(0) gives
// the whole log.
std::vector<std::pair<fw::String, int>> PlaysSince(size_t from) {
    std::vector<std::pair<fw::String, int>> plays;
    const auto& log = fw::testing::PlayLog();
    for (size_t i = from; i < log.size(); ++i) plays.emplace_back(log[i].name, log[i].volume);
    return plays;
}

// The problem presented last: the one entry of bProblemAsked that a presentation set.
int PresentedProblem(wRhythm2* w, const std::array<bool, 101>& before) {
    // Returns the lowest index that is now asked but was not before, or 0 if there is none, which
    // callers reject with n >= 1. With an empty before, it finds the lowest asked problem, so it
    // is only exact while a single problem has been asked.
    for (int k = 0; k <= 100; ++k)
        if (w->bProblemAsked[size_t(k)] && !before[size_t(k)]) return k;
    return 0;
}

}  // namespace

// The fixture files are made once for all tests. cleanup closes every window and stops the sounds
// after each test, so the next one's NewRound starts from the chooser's globals and not from a
// leftover round.
class TestRhythm2 : public QObject {
    Q_OBJECT
    drill::Resources resources;
    fw::testing::CountingPacing pacing;

    wRhythm2* NewRound(int total) { return drill::NewRound<wRhythm2>(total); }

    // Builds the expected answer, or a wrong one of the same length, on the palette.
    static void Answer(wRhythm2* w, bool correct) {
        // The wrong answer keeps the notes and swaps the time signature. For example, "44 E E q h"
        // becomes "34 E E q h". mid(2) assumes the clicks begin with a two-character
        // time-signature token, and ClicksFor returns empty if a code is unknown.
        const fw::String right = w->sCorrectNotation;
        const QString clicks = palette::ClicksFor(right);
        QVERIFY(!clicks.isEmpty());
        // The same notes under another time signature are wrong.
        const QString wrong = (right.rfind("44", 0) == 0 ? "34" : "44") + clicks.mid(2);
        // Neither answer may raise a message box, or the row would not be the one intended.
        QCOMPARE(palette::Press(w, correct ? clicks : wrong), QStringList{});
    }

private slots:
    void initTestCase() {
        // Each recording gets its own pitch, starting at 305 Hz and rising by 5.
        int hz = 300;
        for (const char* file : kPatternSounds) resources.Sound(file, kProblemSeconds, hz += 5);
        int shade = 0;
        for (const char* file : kPictures) {
            QImage img(48, 78, QImage::Format_RGB32);
            img.fill(QColor(shade, 255 - shade, 90));   // every picture its own
            img.save(resources.Path(file), "PNG");
            shade += 3;
        }
        // All media and hooks must be in place before _Startup, which loads them and opens the
        // first window.
        drill::InterfaceMedia(resources);
        fw::testing::SetGestalt(std::nullopt);
        fw::testing::SeedRnd(2026);
        fw::testing::SetPacing(&pacing);
        _Startup();
        // _Startup opens a window; it is closed here so each test begins its own round.
        CloseEveryWindow();   // each test starts its own round
    }

    void cleanup() {
        CloseEveryWindow();
        // Stops the problem sound and the three interface sounds so none is still playing into the
        // next test's play log.
        for (fw::Sound s : {sndTheSound, sContinue(), sCorrectOctaves(), sWrongLaser()}) s.Stop();
    }

    void opensOnItsFirstProblem() {
        fw::testing::ClearPlayLog();
        QVERIFY(!bRhythm2IsOpen);
        wRhythm2* w = NewRound(15);
        QVERIFY(bRhythm2IsOpen);
        QCOMPARE(wRhythm2::Instance(), w);   // no second window, no second problem
        QCOMPARE(w->Title(), fw::String("Rhythm Recognition 2"));
        QCOMPARE(w->Content()->size(), QSize(797, 530));
        QCOMPARE(w->StaticText2->Text(), fw::String("Score: 0"));
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 15"));
        QCOMPARE(iQuestionsRemaining, 15);
        QCOMPARE(w->StaticText1->Text(), fw::String("Click the buttons below to illustrate the rhythm that you hear."));
        for (fw::Control* c : std::initializer_list<fw::Control*>{w->StaticText1, w->StaticText2, w->StaticText3,
                                                                  w->StaticText4, w->PushButton1, w->PushButton2})
            QCOMPARE(c->TextFont(), fw::String("Geneva"));
        QCOMPARE(w->BevelButton1->TextFont(), fw::String("Charcoal"));
        QVERIFY(w->BevelButton1->Icon() == ListenButton());
        QVERIFY(w->PushButton1->Visible() && !w->PushButton1->Enabled());
        QVERIFY(!w->StaticText4->Visible() && !w->PushButton2->Visible() && !w->PushButton2->Enabled());
        QVERIFY(!w->Canvas45->Visible());
        QVERIFY(w->bAllowInput);

        // The palette holds the catalog's own pictures; the row is blank.
        QVERIFY(w->Canvas5->Backdrop() == R2QuarterNote());
        QVERIFY(w->Canvas14->Backdrop() == R224Time() && w->Canvas2->Backdrop() == R2Delete());
        QCOMPARE(w->AnswerSlot(1)->Name(), fw::String("Canvas17"));
        QCOMPARE(w->AnswerSlot(16)->Name(), fw::String("Canvas32"));
        for (int i = 1; i <= 16; ++i) {
            // Slots sit 49 pixels apart from x = 7; slot 16 is at 7 + 49 * 15 = 742.
            QCOMPARE(w->AnswerSlot(i)->Left(), 7 + 49 * (i - 1));
            QCOMPARE(w->AnswerSlot(i)->Top(), 379);
            QVERIFY(w->AnswerSlot(i)->Backdrop() == R2Blank());
        }

        // The problem: its strings, its hidden picture, its sound at 100 and not waited for.
        const int n = PresentedProblem(w, {});
        QVERIFY(n >= 1 && n <= kRhythm2ProblemCount);
        const Rhythm2Problem& row = Rhythm2ProblemRow(n);
        QCOMPARE(w->sCorrectNotation, fw::String(row.Notation));
        QCOMPARE(w->sCorrectNotation2, fw::String(row.Notation2));
        QVERIFY(w->Canvas45->Backdrop() == row.PatternPicture());
        QVERIFY(sndTheSound == row.PatternSound());
        QVERIFY(sndTheSound.IsPlaying());
        // The log was cleared first, so the problem sound at volume 100 is the only play so far.
        QCOMPARE(PlaysSince(0), (std::vector<std::pair<fw::String, int>>{{sndTheSound.Name(), 100}}));

        Menu::Instance()->UpdateEnabling();
        QVERIFY(w->FileEndThisRound()->Enabled());
        w->Close();
        QVERIFY(!bRhythm2IsOpen);
    }

    void everyProblemComesOnceWithItsOwnMedia() {
        wRhythm2* w = NewRound(25);
        // Clearing the asked flags lets one round present every problem; the set asked fails on
        // any repeat.
        w->bProblemAsked.fill(false);
        std::set<int> asked;
        std::set<fw::String> sounds;
        for (int i = 0; i < kRhythm2ProblemCount; ++i) {
            const auto before = w->bProblemAsked;
            w->mSelectProblem();
            sndTheSound.Stop();   // 61 overlapping sounds would take every mixer channel
            const int n = PresentedProblem(w, before);
            QVERIFY2(n >= 1 && n <= kRhythm2ProblemCount && asked.insert(n).second, qPrintable(QString::number(n)));
            const Rhythm2Problem& row = Rhythm2ProblemRow(n);
            QCOMPARE(w->sCorrectNotation, fw::String(row.Notation));
            // Problem 41 is the only one with a second accepted notation.
            QCOMPARE(w->sCorrectNotation2, fw::String(n == 41 ? "44TIMEEIGHTHEIGHTHHALFREQUARTR" : ""));
            QVERIFY(sndTheSound && sndTheSound == row.PatternSound());
            QVERIFY(w->Canvas45->Backdrop() && w->Canvas45->Backdrop() == row.PatternPicture());
            sounds.insert(sndTheSound.Name());
        }
        // Each problem has a different recording.
        QCOMPARE(sounds.size(), size_t(kRhythm2ProblemCount));
        QCOMPARE(Rhythm2ProblemRow(60).PatternSound().Name(), fw::String("m441Qu8Sixt2Eigh.wav"));
    }

    void rowRules_data() { rowrules::AddRows(); }
    // Each table row gets a new round of ten.
    void rowRules() { rowrules::Check(NewRound(10)); }

    void fillInBlanksOutsideTheRowOnlyAppends() {
        wRhythm2* w = NewRound(10);
        palette::Press(w, "44 Q");
        // Slot numbers 17 and 0 lie outside 1 to 16: the code is still added to the notation, but
        // no slot changes and the count stays at 2.
        w->mFillInBlanks(17, "HALFNO", R2HalfNote());
        w->mFillInBlanks(0, "EIGHTH", R2EighthNote());
        QCOMPARE(w->sPlayerNotation, fw::String("44TIMEQUARTEHALFNOEIGHTH"));
        QCOMPARE(w->iMyAnswer, 2);
        for (int i = 3; i <= 16; ++i) QVERIFY(w->AnswerSlot(i)->Backdrop() == R2Blank());
    }

    void judging_data() {
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<bool>("correct");
        QTest::newRow("41 as printed") << 41 << "44 E E q h" << true;
        // Problem 41 accepts its second notation, with the rests swapped; problem 40 does not.
        QTest::newRow("41 with its rests swapped") << 41 << "44 E E h q" << true;
        QTest::newRow("41 with a note for a rest") << 41 << "44 E E Q h" << false;
        QTest::newRow("the same notes in 3/4") << 50 << "34 Q Q Q Q" << false;
        QTest::newRow("a time signature alone") << 50 << "44" << false;
        QTest::newRow("a dotted half") << 11 << "34 H ." << true;
        QTest::newRow("half and quarter for a dotted half") << 11 << "34 H Q" << false;
        QTest::newRow("the alternative of 41 elsewhere") << 40 << "44 E E h q" << false;
        // "Enter" is disabled on an empty row: judged by a direct call.
        QTest::newRow("nothing, where there is no alternative") << 50 << "" << false;
    }
    void judging() {
        QFETCH(int, problem);
        QFETCH(QString, clicks);
        QFETCH(bool, correct);
        wRhythm2* w = NewRound(10);
        // Forces the given problem so its notation is known.
        palette::PresentProblem(w, problem);
        QCOMPARE(palette::Press(w, clicks), QStringList{});
        // The button is enabled only once something is placed.
        QCOMPARE(w->PushButton1->Enabled(), !clicks.isEmpty());
        if (clicks.isEmpty())
            w->PushButton1_Action();
        else
            drill::Click(w->PushButton1);
        QCOMPARE(iScore, correct ? 1 : 0);
        // A correct answer counts the question at once. A wrong one waits for OK, so the count
        // stays at 10.
        QCOMPARE(iQuestionsRemaining, correct ? 9 : 10);
        QCOMPARE(w->StaticText4->Visible(), !correct);
    }

    void correctAnswerScoresAndPresentsTheNext() {
        wRhythm2* w = NewRound(10);
        Answer(w, true);
        const size_t from = fw::testing::PlayLog().size();
        drill::Click(w->PushButton1);
        const auto& log = fw::testing::PlayLog();
        // Exactly two plays: the correct sound at 60, then the next problem's sound at least 0.25
        // s later, which shows the first was waited for.
        QCOMPARE(log.size(), from + 2);
        QCOMPARE(log[from].name, fw::String("sCorrectOctaves.wav"));
        QCOMPARE(log[from].volume, 60);
        QCOMPARE(log[from + 1].name, sndTheSound.Name());
        QVERIFY(log[from + 1].at - log[from].at >= 0.25);   // the correct-answer sound was waited for
        QCOMPARE(w->StaticText2->Text(), fw::String("Score: 1"));
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 9"));
        // A new, empty row.
        QCOMPARE(w->iMyAnswer, 0);
        QVERIFY(w->sPlayerNotation.empty());
        QVERIFY(!w->PushButton1->Enabled());
        for (int i = 1; i <= 16; ++i) QVERIFY(w->AnswerSlot(i)->Backdrop() == R2Blank());
    }

    void clicksDuringTheCorrectAnswerSoundAreDropped() {
        wRhythm2* w = NewRound(10);
        Answer(w, true);
        const fw::String built = w->sPlayerNotation;
        bool duringWait = false;
        fw::String rowDuringWait;
        // The callback fires while the correct sound is being waited on. Its palette clicks must
        // leave the row unchanged, and its second Enter must neither score again nor draw another
        // problem.
        drill::Later later(60, [&] {
            duringWait = w->RunningHandlers() && sCorrectOctaves().IsPlaying();
            palette::Click(w->Canvas5);
            palette::Click(w->Canvas2);
            rowDuringWait = w->sPlayerNotation;
            drill::Click(w->PushButton1);
        });
        const size_t from = fw::testing::PlayLog().size();
        drill::Click(w->PushButton1);
        QVERIFY(duringWait);
        QCOMPARE(rowDuringWait, built);
        QCOMPARE(iScore, 1);
        QCOMPARE(iQuestionsRemaining, 9);
        QCOMPARE(drill::PlaysSince(from, "sCorrectOctaves"), 1);
        // Problem recordings begin with "m", as in m441Qu8Sixt2Eigh.wav, so exactly one next
        // problem was played.
        QCOMPARE(drill::PlaysSince(from, "m"), 1);
    }

    void wrongAnswerShowsTheCorrectionUntilOK() {
        wRhythm2* w = NewRound(10);
        const fw::Sound problem = sndTheSound;
        const fw::Picture pattern = w->Canvas45->Backdrop();
        Answer(w, false);
        const fw::String built = w->sPlayerNotation;
        const int placed = w->iMyAnswer;
        const size_t from = fw::testing::PlayLog().size();
        drill::Click(w->PushButton1);
        QVERIFY(sWrongLaser().IsPlaying());   // not waited for
        // Only the wrong sound at 45 is played, and it does not block.
        QCOMPARE(PlaysSince(from), (std::vector<std::pair<fw::String, int>>{{"sWrongLaser.wav", 45}}));
        QVERIFY(!w->bAllowInput);
        QVERIFY(w->StaticText4->Visible());
        QCOMPARE(w->StaticText4->Text(), fw::String("The correct answer was"));
        QVERIFY(w->Canvas45->Visible() && w->Canvas45->Backdrop() == pattern);
        QVERIFY(w->PushButton2->Visible() && w->PushButton2->Enabled());
        QVERIFY(!w->PushButton1->Enabled());
        QCOMPARE(iScore, 0);
        QCOMPARE(iQuestionsRemaining, 10);

        // The built row stays, unchangeable and without messages; LISTEN still plays.
        QCOMPARE(palette::Press(w, "x 44 Q . w x x"), QStringList{});
        QCOMPARE(w->sPlayerNotation, built);
        QCOMPARE(w->iMyAnswer, placed);
        QVERIFY(w->AnswerSlot(1)->Backdrop() == R234Time() || w->AnswerSlot(1)->Backdrop() == R244Time());
        drill::Click(w->PushButton1);   // disabled: nothing happens
        drill::Click(w->BevelButton1);
        QCOMPARE(PlaysSince(from).back(), std::make_pair(problem.Name(), 100));

        // Return reaches PushButton2 (OK), the only enabled button.
        QTest::keyClick(w->Widget(), Qt::Key_Return);   // the enabled default button now is "OK"
        QCOMPARE(iQuestionsRemaining, 9);
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 9"));
        const auto plays = PlaysSince(from);
        // The continue sound at 80 is second to last, followed by the next problem's sound.
        QCOMPARE(plays[plays.size() - 2], std::make_pair(fw::String("sContinue.wav"), 80));
        QVERIFY(!(sndTheSound == problem));
        QVERIFY(!w->StaticText4->Visible() && !w->PushButton2->Visible() && !w->PushButton2->Enabled());
        QVERIFY(!w->Canvas45->Visible());
        QVERIFY(w->Canvas45->Backdrop() && !(w->Canvas45->Backdrop() == pattern));   // the next problem's
        QVERIFY(w->bAllowInput && !w->PushButton1->Enabled());
        QCOMPARE(w->iMyAnswer, 0);
        for (int i = 1; i <= 16; ++i) QVERIFY(w->AnswerSlot(i)->Backdrop() == R2Blank());
    }

    void lastProblemWrongEndsOnOKWithoutTheClick() {
        wRhythm2* w = NewRound(10);
        // With one question left, this wrong answer is the last one.
        iQuestionsRemaining = 1;
        Answer(w, false);
        drill::Click(w->PushButton1);
        const size_t from = fw::testing::PlayLog().size();
        drill::Click(w->PushButton2);
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 0"));
        QVERIFY(w->IsClosed());
        QVERIFY(!bRhythm2IsOpen);
        QVERIFY(drill::IsOpen<wResults>());
        // On the last question, OK plays only the chime at 80: no continue sound and no next
        // problem.
        QCOMPARE(PlaysSince(from), (std::vector<std::pair<fw::String, int>>{{"sChime.wav", 80}}));
    }

    void endThisRound_data() {
        QTest::addColumn<QString>("moment");
        QTest::newRow("while the problem sound plays") << "problem sound";
        QTest::newRow("during the correct-answer sound") << "correct answer";
        QTest::newRow("while the correction is shown") << "correction";
        QTest::newRow("while the next problem is drawn again") << "draw";
    }
    void endThisRound() {
        QFETCH(QString, moment);
        wRhythm2* w = NewRound(10);
        // A score that is not 0 shows that ending the round resets it.
        iScore = 3;   // the chooser sets it back to 0
        const size_t from = fw::testing::PlayLog().size();
        bool ended = false;
        if (moment == "problem sound") {
            QVERIFY(sndTheSound.IsPlaying());
            ended = drill::EndThisRound();
            QVERIFY(!sndTheSound.IsPlaying());
        } else if (moment == "correct answer") {
            Answer(w, true);
            // The end command comes while the click's handler is still running, during the correct
            // sound.
            drill::Later later(60, [&] { ended = w->RunningHandlers() && drill::EndThisRound(); });
            drill::Click(w->PushButton1);
        } else if (moment == "draw") {
            Answer(w, true);
            ended = drill::EndThisRoundWhileDrawingAgain(w, [&] { drill::Click(w->PushButton1); });
        } else {
            Answer(w, false);
            drill::Click(w->PushButton1);
            ended = drill::EndThisRound();
        }
        QVERIFY(ended);
        QVERIFY(w->IsClosed());
        QVERIFY(!bRhythm2IsOpen);
        QVERIFY(drill::IsOpen<wChooseLevel>());
        QVERIFY(!drill::IsOpen<wResults>());
        QCOMPARE(iScore, 0);
        // A correct answer counts the problem before it draws the next.
        QCOMPARE(iQuestionsRemaining, moment == "draw" ? 9 : 10);
        // No problem recording, named with a leading "m", was played after the round ended.
        for (const auto& [name, volume] : PlaysSince(from)) QVERIFY(name.rfind("m", 0) != 0);   // no further problem
    }

    // From a real chooser. The first problem is never drawn twice, so its presentation
    // inside "Begin" does not yield: the command comes the instant after "Begin".
    void endThisRoundRightAfterBegin() {
        // Opens the round from the chooser with RadioButton5 and ends it right after Begin.
        endround::EndThisRoundFromChooser<wRhythm2>(&wChooseLevel::RadioButton5, bRhythm2IsOpen, 0);
    }
};

QV_TEST_MAIN(TestRhythm2)
#include "tst_rhythm2.moc"
