// Every handler that waits for a sound, one row each: what it waits for and what must not
// happen before that sound has ended. Each yield of the handler's waits is watched, and the
// times at which things were first seen are held against the play log's: a sound that
// reports its end too early fails as surely as a wait that is left out. The handler
// returning counts among the things that must not happen early. A row may also name
// states the window keeps for as long as it waits.
#include "App.h"
#include "Catalog.h"
#include "DrillFixture.h"
#include "Palette.h"
#include "ResourceFixture.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wChord.h"
#include "wInterval.h"
#include "wResults.h"
#include "wRhythm1.h"
#include "wRhythm2.h"
#include "wScale.h"
#include "WindowDriving.h"

#include <QMainWindow>
#include <QThread>

#include <functional>
#include <map>

namespace {

// Each table is built by defining SOUND_ASSET to expand to its file argument, so every file that
// the .def list names becomes one entry. initTestCase writes a short fixture sound under each of
// those names.
const char* const kIntervalFiles[] = {
#define SOUND_ASSET(name, file) file,
#include "IntervalSounds.def"
#undef SOUND_ASSET
};
const char* const kChordFiles[] = {
#define SOUND_ASSET(name, file) file,
#include "ChordSounds.def"
#undef SOUND_ASSET
};
const char* const kRhythmFiles[] = {
#define SOUND_ASSET(name, file) file,
#include "RhythmPatternSounds.def"
#undef SOUND_ASSET
};

// The caption is lower-cased before comparing, because wInterval's sMyAnswer is expected to hold
// the interval name in lower case.
fw::String IntervalName(fw::RadioButton* r) { return QString::fromStdString(r->Caption()).toLower().toStdString(); }

// Closes every window and writes the mode and total before Instance, so the new chooser finds them
// already set. The rows choose values other than the one the handler under test writes, so each
// guard starts false.
wChooseLevel* NewChooser(int mode, int total) {
    CloseEveryWindow();
    iPracticeMode = mode;
    iTotalQuestions = total;
    return wChooseLevel::Instance();
}

// A new round of 10 in the drill W, its window in front.
template <class W>
W* NewRound() {
    // Closing every window first makes the drill window a new one, so no state carries over from
    // an earlier row.
    CloseEveryWindow();
    return drill::NewRound<W>(10);
}

// Names an event that must not occur while any waited sound plays. Watch polls happened at every
// yield and records when it was first true.
struct Guard {
    const char* what;
    std::function<bool()> happened;
};

// A state the window keeps while the handler waits.
struct Kept {
    const char* what;
    std::function<bool()> holds;
};

// Describes one handler under test. prepare runs at the fast pacing, act runs under Watch, and the
// guards and kept states are checked before act, during it and after it returns.
struct WaitRow {
    std::string handler;
    std::function<void()> prepare;   // brings the window to where the handler runs
    std::function<void()> act;       // runs the handler as the student does
    // Each entry is a function that returns the sound. It is called again at every look, so the
    // check always reads the sound's current state.
    std::vector<fw::Sound (*)()> waited;
    std::vector<Guard> guards;       // none may happen while a waited sound plays
    std::vector<Kept> kept = {};     // each holds whenever a waited sound plays
    bool startsProblem = false;      // a problem sound starts only after every waited sound ended
};

// The state a row reads, kept between its prepare and its checks.
struct Before {
    fw::Sound problem;
    fw::RadioButton* answer = nullptr;
};
Before before;

// True only when a problem sound is loaded and it is not the one prepare recorded in
// before.problem.
bool NewProblemSound() { return sndTheSound && !(sndTheSound == before.problem); }

std::vector<WaitRow> Rows() {
    std::vector<WaitRow> rows;
    // The drill buttons write the mode only after their click.
    const std::pair<const char*, int> drills[] = {{"RadioButton1", 1}, {"RadioButton5", 2}, {"RadioButton4", 3},
                                                  {"RadioButton2", 4}};
    // prepare presets mode 2 for RadioButton1 and mode 1 for the others, so iPracticeMode never
    // already equals the button's own mode. For example, RadioButton4 starts from mode 1, and its
    // guard waits for 3.
    for (auto [button, mode] : drills)
        rows.push_back({.handler = std::string("wChooseLevel.") + button + "_Action",
                        .prepare = [mode] { NewChooser(mode == 1 ? 2 : 1, 10); },
                        .act = [button] {
                            Click(static_cast<fw::RadioButton*>(Open<wChooseLevel>()->FindControl(button)));
                        },
                        .waited = {sContinue},
                        .guards = {{"iPracticeMode written", [mode] { return iPracticeMode == mode; }}}});
    // The round-length buttons only click; "Begin" reads the length.
    for (const char* button : {"RadioButton6", "RadioButton7", "RadioButton8", "RadioButton9"})
        rows.push_back({.handler = std::string("wChooseLevel.") + button + "_Action",
                        .prepare = [button] { NewChooser(1, button == std::string("RadioButton6") ? 15 : 10); },
                        .act = [button] {
                            // These rows have no guards, so only the handler's return is held
                            // against sContinue. RadioButton6, the "10" button in the round tests,
                            // starts from a total of 15.
                            Click(static_cast<fw::RadioButton*>(Open<wChooseLevel>()->FindControl(button)));
                        },
                        .waited = {sContinue},
                        .guards = {}});
    rows.push_back({.handler = "wChooseLevel.PushButton1_Action (Begin)",
                    .prepare = [] {
                        // RadioButton8 is chosen while the total is 10, so "round length read"
                        // becomes true only when "Begin" writes 20. Mode 3 makes "Begin" open
                        // wInterval, as the second guard expects.
                        NewChooser(3, 10)->RadioButton8->SetValue(true);
                        // Recorded so that only a problem sound chosen by "Begin" counts as a new
                        // one.
                        before.problem = sndTheSound;
                    },
                    .act = [] { Click(Open<wChooseLevel>()->PushButton1); },
                    .waited = {sChime},
                    .guards = {{"round length read", [] { return iTotalQuestions == 20; }},
                               {"drill window created", [] { return Open<wInterval>() != nullptr; }},
                               {"problem sound started", NewProblemSound}},
                    .startsProblem = true});
    rows.push_back({.handler = "wResults.Event_Open",
                    .prepare = [] {
                        CloseEveryWindow();
                        // A score of 7 of 10 in mode 3 must not appear on the results until sChime
                        // has ended.
                        iPracticeMode = 3, iScore = 7, iTotalQuestions = 10;
                    },
                    .act = [] { wResults::Instance()->Show(); },
                    .waited = {sChime},
                    .guards = {{"result shown", [] {
                                    wResults* w = Open<wResults>();
                                    return w && w->StaticText1->Text() == "Interval Identification\nYou scored 7 "
                                                                          "correct out of 10 questions.";
                                }}}});
    rows.push_back({.handler = "wResults.PushButton1_Action (More Practice)",
                    .prepare = [] {
                        CloseEveryWindow();
                        wResults::Instance();
                        // The chime is started in prepare so that it is still playing at the
                        // click. The row therefore waits on both sContinue and sChime, and neither
                        // the chooser nor the results' closing may come while either one plays.
                        sChime().Play();   // a chime still sounding when the student clicks
                    },
                    .act = [] { Click(Open<wResults>()->PushButton1); },
                    .waited = {sContinue, sChime},
                    .guards = {{"chooser created", [] { return Open<wChooseLevel>() != nullptr; }},
                               {"results closed", [] { return Open<wResults>() == nullptr; }}}});
    // Each answer button records its interval only after its click.
    for (int i = 1; i <= 11; ++i) {
        // There are eleven interval answer buttons, one row each.
        const std::string button = "RadioButton" + std::to_string(i);
        rows.push_back({.handler = "wInterval." + button + "_Action",
                        .prepare = [] {
                            // An open wInterval is reused across the eleven rows, and a new round
                            // starts only when none is open. Clearing sMyAnswer makes "answer
                            // recorded" start false.
                            if (!Open<wInterval>()) NewRound<wInterval>();
                            Open<wInterval>()->sMyAnswer.clear();
                        },
                        .act = [button] {
                            Click(static_cast<fw::RadioButton*>(Open<wInterval>()->FindControl(button)));
                        },
                        .waited = {sContinue},
                        .guards = {{"answer recorded", [button] {
                                        wInterval* w = Open<wInterval>();
                                        auto* r = static_cast<fw::RadioButton*>(w->FindControl(button));
                                        return w->sMyAnswer == IntervalName(r);
                                    }}}});
    }
    rows.push_back({.handler = "wInterval.PushButton1_Action (Enter, correct)",
                    .prepare = [] {
                        wInterval* w = NewRound<wInterval>();
                        // NewRound sets the score to 0, so the correct answer chosen here makes
                        // Enter's "score raised" mean exactly 1.
                        before.answer = AnswerButton(w, w->sCorrectAnswerIs);
                        Click(before.answer);
                        before.problem = sndTheSound;
                    },
                    .act = [] { Click(Open<wInterval>()->PushButton1); },
                    .waited = {sCorrectOctaves},
                    .guards = {{"score raised", [] { return iScore == 1; }},
                               {"answer deselected", [] { return !before.answer->Value(); }},
                               {"next problem", NewProblemSound}},
                    .startsProblem = true});
    rows.push_back({.handler = "wInterval.PushButton2_Action (OK)",
                    .prepare = [] {
                        wInterval* w = NewRound<wInterval>();
                        // The check before act requires the correction to be showing after
                        // prepare. This Enter must therefore be judged wrong, leaving "OK" to hide
                        // it.
                        Click(AnswerButton(w, w->sCorrectAnswerIs, false));
                        Click(w->PushButton1);
                        before.problem = sndTheSound;
                    },
                    .act = [] { Click(Open<wInterval>()->PushButton2); },
                    .waited = {sContinue},
                    .guards = {{"correction hidden", [] { return !Open<wInterval>()->StaticText4->Visible(); }},
                               {"next problem", NewProblemSound}},
                    .startsProblem = true});
    rows.push_back({.handler = "wChord.PushButton1_Action (Enter, correct)",
                    .prepare = [] {
                        wChord* w = NewRound<wChord>();
                        // Types the correct chord. Enter must then raise the score to 1 and clear
                        // StaticText6, but only after sCorrectOctaves ends.
                        Type(w, w->sCorrectAnswerIs);
                        before.problem = sndTheSound;
                    },
                    .act = [] { Click(Open<wChord>()->PushButton1); },
                    .waited = {sCorrectOctaves},
                    .guards = {{"score raised", [] { return iScore == 1; }},
                               {"typed answer cleared", [] { return Open<wChord>()->StaticText6->Text().empty(); }},
                               {"next problem", NewProblemSound}},
                    .startsProblem = true});
    rows.push_back({.handler = "wChord.PushButton2_Action (OK)",
                    .prepare = [] {
                        wChord* w = NewRound<wChord>();
                        // Types a name that is never the correct one: "D" when the answer is "C",
                        // and "C" otherwise.
                        Type(w, w->sCorrectAnswerIs == "C" ? "D" : "C");
                        Click(w->PushButton1);
                        before.problem = sndTheSound;
                    },
                    .act = [] { Click(Open<wChord>()->PushButton2); },
                    .waited = {sContinue},
                    .guards = {{"correction hidden", [] { return !Open<wChord>()->StaticText4->Visible(); }},
                               {"typed answer cleared", [] { return Open<wChord>()->StaticText6->Text().empty(); }},
                               {"next problem", NewProblemSound}},
                    .startsProblem = true});
    rows.push_back({.handler = "wRhythm1.mRhythmClicked (correct)",
                    .prepare = [] {
                        NewRound<wRhythm1>();
                        before.problem = sndTheSound;
                    },
                    .act = [] {
                        wRhythm1* w = Open<wRhythm1>();
                        // Clicking the correct canvas must score, bring the remaining count from
                        // 10 to 9 and draw the next problem, each only after sCorrectOctaves.
                        Click(AnswerCanvas(w, w->iCorrectAnswerIs));
                    },
                    .waited = {sCorrectOctaves},
                    .guards = {{"score raised", [] { return iScore == 1; }},
                               {"problem counted", [] { return iQuestionsRemaining == 9; }},
                               {"next problem", NewProblemSound}},
                    .startsProblem = true});
    rows.push_back({.handler = "wRhythm1.PushButton1_Action (Continue)",
                    .prepare = [] {
                        wRhythm1* w = NewRound<wRhythm1>();
                        // Clicks canvas 2 when the answer is 1 and canvas 1 otherwise, so the
                        // answer is always wrong and "Continue" is shown.
                        Click(AnswerCanvas(w, w->iCorrectAnswerIs == 1 ? 2 : 1));
                        before.problem = sndTheSound;
                    },
                    .act = [] { Click(Open<wRhythm1>()->PushButton1); },
                    .waited = {sContinue},
                    .guards = {{"Continue hidden", [] { return !Open<wRhythm1>()->PushButton1->Visible(); }},
                               {"hint hidden", [] { return !Open<wRhythm1>()->StaticText4->Visible(); }},
                               {"answers judged again", [] { return Open<wRhythm1>()->bAnswer; }},
                               {"next problem", NewProblemSound}},
                    .startsProblem = true});
    // The student may go on building while the correct-answer sound plays.
    rows.push_back({.handler = "wRhythm2.PushButton1_Action (Check My Answer, correct)",
                    .prepare = [] {
                        // Builds the correct row. While sCorrectOctaves plays, input must stay
                        // allowed and "Check My Answer" must stay enabled, which the kept states
                        // check.
                        wRhythm2* w = NewRound<wRhythm2>();
                        palette::Press(w, palette::ClicksFor(w->sCorrectNotation));
                        before.problem = sndTheSound;
                    },
                    .act = [] { Click(Open<wRhythm2>()->PushButton1); },
                    .waited = {sCorrectOctaves},
                    .guards = {{"score raised", [] { return iScore == 1; }},
                               {"answer row cleared", [] { return Open<wRhythm2>()->sPlayerNotation.empty(); }},
                               {"next problem", NewProblemSound}},
                    .kept = {{"input allowed", [] { return Open<wRhythm2>()->bAllowInput; }},
                             {"Check My Answer enabled", [] { return Open<wRhythm2>()->PushButton1->Enabled(); }}},
                    .startsProblem = true});
    rows.push_back({.handler = "wRhythm2.PushButton2_Action (OK)",
                    .prepare = [] {
                        wRhythm2* w = NewRound<wRhythm2>();
                        // The trailing " x" deletes the last element, so the row is one short and
                        // is judged wrong. "Check My Answer" must stay disabled for as long as
                        // sContinue plays.
                        palette::Press(w, palette::ClicksFor(w->sCorrectNotation) + " x");   // one element short
                        Click(w->PushButton1);
                        before.problem = sndTheSound;
                    },
                    .act = [] { Click(Open<wRhythm2>()->PushButton2); },
                    .waited = {sContinue},
                    .guards = {{"correction hidden", [] { return !Open<wRhythm2>()->StaticText4->Visible(); }},
                               {"OK hidden", [] { return !Open<wRhythm2>()->PushButton2->Visible(); }},
                               {"correct pattern hidden", [] { return !Open<wRhythm2>()->Canvas45->Visible(); }},
                               {"answer row cleared", [] { return Open<wRhythm2>()->sPlayerNotation.empty(); }},
                               {"next problem", NewProblemSound}},
                    .kept = {{"Check My Answer disabled", [] { return !Open<wRhythm2>()->PushButton1->Enabled(); }}},
                    .startsProblem = true});
    // The scale window's answer buttons record their number only after their click.
    for (int k = 1; k <= 4; ++k) {
        const std::string button = "RadioButton" + std::to_string(k);
        rows.push_back({.handler = "wScale." + button + "_Action",
                        .prepare = [] {
                            CloseEveryWindow();
                            // Only the instance is created, and it is not shown. Each row's guard
                            // waits for iMyAnswer to equal that button's number.
                            wScale::Instance();
                        },
                        .act = [button] {
                            Click(static_cast<fw::RadioButton*>(Open<wScale>()->FindControl(button)));
                        },
                        .waited = {sContinue},
                        .guards = {{"answer recorded", [k] { return Open<wScale>()->iMyAnswer == k; }}}});
    }
    return rows;
}

// Looks at every yield: while a waited sound plays, no guarded event may have happened
// and every kept state holds. It also notes when each guarded event, and the handler's
// return, was first seen.
struct Watch : fw::testing::Pacing {
    // Set by the test before this pacing is installed. Look reads it at every yield.
    const WaitRow* row = nullptr;
    // Collects one message for each guard that happened early or kept state that was lost. The
    // test removes duplicates, because the same fault repeats at each yield while a sound plays.
    QStringList early;
    // emplace does not replace an existing key, so each entry keeps the time at which the event
    // was first seen.
    std::map<std::string, double> seenAt;
    long keptLooks = 0;   // passes at which the kept states were looked at

    // Every guard that holds is timed, and it is reported for each waited sound still playing at
    // that look.
    void Look() {
        for (const Guard& g : row->guards)
            if (g.happened()) {
                seenAt.emplace(g.what, fw::testing::Now());
                for (auto sound : row->waited)
                    if (sound().IsPlaying()) early << QString("%1 while %2 played").arg(g.what, sound().Name().c_str());
            }
        for (auto sound : row->waited)
            if (sound().IsPlaying() && !row->kept.empty()) {
                ++keptLooks;
                for (const Kept& k : row->kept)
                    if (!k.holds()) early << QString("%1 lost while %2 played").arg(k.what, sound().Name().c_str());
            }
    }
    // The handler's return is treated like a guard. Look runs first, so an event that became true
    // at the very end is timed before the return is.
    void Returned() {
        Look();
        seenAt.emplace("handler returned", fw::testing::Now());
        for (auto sound : row->waited)
            if (sound().IsPlaying()) early << QString("handler returned while %1 played").arg(sound().Name().c_str());
    }
    // After each look it sleeps 200 microseconds, so every yield takes some real time.
    void AfterYield() override {
        Look();
        QThread::usleep(200);
    }
    // A sound wait's pass is watched like a yield.
    void Await(double) override {
        // Each pass of a sound wait is treated as a yield. Pending events are processed and Look
        // runs, and the seconds asked for are not waited here.
        QCoreApplication::processEvents();
        AfterYield();
    }
};

// When the sound was last started at or before `t`, from the play log; -1 if it was not.
double StartedBefore(const fw::Sound& sound, double t) {
    double at = -1;
    for (const auto& p : fw::testing::PlayLog())
        if (p.name == sound.Name() && p.at <= t) at = p.at;
    return at;
}

}  // namespace

class TestWaits : public QObject {
    Q_OBJECT
    fixtures::ResourceFolder res;
    fw::testing::CountingPacing fast;

private slots:
    void initTestCase() {
        // The waited sounds outlast the yields around them; the chime outlasts the click.
        res.Sound("sChime.wav", 0.4, 880);
        res.Sound("sContinue.wav", 0.12, 660);
        res.Sound("sCorrectOctaves.wav", 0.25, 990);
        res.Sound("sWrongLaser.wav", 0.1, 220);
        for (const char* file : kIntervalFiles) res.Sound(file, 0.3);
        for (const char* file : kChordFiles) res.Sound(file, 0.3);
        for (const char* file : kRhythmFiles) res.Sound(file, 0.3);
        fw::testing::SetGestalt(std::nullopt);
        fw::testing::SeedRnd(11);
        fw::testing::SetPacing(&fast);
        _Startup();
    }
    // Puts the fast pacing back after every row, so no row's pacing carries into the next.
    void cleanup() { fw::testing::SetPacing(&fast); }

    // Only the index passes through the data table. The test builds Rows() again and picks its row
    // by that index, so both calls must list the rows in the same order.
    void waitsComeBeforeWhatFollowsThem_data() {
        QTest::addColumn<int>("index");
        const std::vector<WaitRow> rows = Rows();
        for (size_t i = 0; i < rows.size(); ++i) QTest::newRow(rows[i].handler.c_str()) << int(i);
    }
    void waitsComeBeforeWhatFollowsThem() {
        QFETCH(int, index);
        const std::vector<WaitRow> rows = Rows();
        const WaitRow& row = rows[index];
        // Stops the interface sounds so that one left over from an earlier row cannot seem to be a
        // waited sound that is playing.
        for (fw::Sound s : {sChime(), sContinue(), sCorrectOctaves(), sWrongLaser()}) s.Stop();
        row.prepare();
        // The guards must start false and the kept states true. Otherwise an event already seen at
        // the first look would prove nothing about the wait.
        for (const Guard& g : row.guards) QVERIFY2(!g.happened(), g.what);
        for (const Kept& k : row.kept) QVERIFY2(k.holds(), k.what);

        // The log's length before act. A row that starts a problem must add at least one entry
        // after it.
        const size_t from = fw::testing::PlayLog().size();
        Watch watch;
        watch.row = &row;
        fw::testing::SetPacing(&watch);
        row.act();
        // Runs once act has returned, which times the handler's return like any guard.
        watch.Returned();
        fw::testing::SetPacing(&fast);

        watch.early.removeDuplicates();
        QVERIFY2(watch.early.isEmpty(), qPrintable(watch.early.join("; ")));
        // If no kept state was ever looked at, no waited sound played during the handler and the
        // kept checks would pass without meaning.
        QVERIFY(row.kept.empty() || watch.keptLooks > 0);
        // Every guarded event must have happened by the time the handler returns.
        for (const Guard& g : row.guards) QVERIFY2(g.happened(), g.what);
        // By the play log's clock too: each was seen, and the next problem sound started, only
        // once every waited sound had run its length.
        const auto& log = fw::testing::PlayLog();
        std::map<std::string, double> times = watch.seenAt;
        // The last log entry must be the new problem sound, and its logged time joins the times
        // that are checked.
        if (row.startsProblem) {
            QVERIFY(log.size() > from);
            QCOMPARE(log.back().name, sndTheSound.Name());
            times.emplace("problem sound in the play log", log.back().at);
        }
        for (auto sound : row.waited)
            for (const auto& [what, at] : times) {
                const double started = StartedBefore(sound(), at);
                QVERIFY2(started >= 0 && at - started >= sound().Duration(),
                         qPrintable(QString("%1 %2 s after %3 started").arg(what.c_str()).arg(at - started)
                                        .arg(sound().Name().c_str())));
            }
    }
};

QV_TEST_MAIN(TestWaits)
#include "tst_waits.moc"
