// The chord drill through its real widgets, with short fixture recordings: the
// problem table against the triads it names, the keypad, judging and the round.
#include "App.h"
#include "Catalog.h"
#include "ChordProblems.h"
#include "DrillFixture.h"
#include "WindowDriving.h"
#include "EndRoundFixture.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wChord.h"
#include "wResults.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Only the file argument is kept from each SOUND_ASSET entry, so this lists every chord
// recording's file.
const char* const kChordFiles[] = {
#define SOUND_ASSET(name, file) file,
#include "ChordSounds.def"
#undef SOUND_ASSET
};

// Seconds given to each chord fixture recording when it is registered in initTestCase.
constexpr double kProblemSeconds = 0.4;

// Note spelling, worked out here from letters and semitones rather than read off the table.
int NaturalPitch(char letter) {
    // std::map::at throws for any character other than A to G.
    static const std::map<char, int> pitch{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    return pitch.at(letter);
}
// '#' raises by one and any other accidental character lowers by one: "Cb" gives -1, folded to 11;
// "B#" gives 12, folded to 0. The +12 keeps the result non-negative down to twelve flats below C.
int PitchOf(const std::string& note) {
    int pc = NaturalPitch(note[0]);
    for (char c : note.substr(1)) pc += c == '#' ? 1 : -1;
    return (pc + 12) % 12;
}
// The note of this pitch class written on this letter: "E" on F is "Fb".
std::string Spell(char letter, int pc) {
    // C++'s % can be negative, so +18 then % 12 then -6 folds the difference into -6..5.
    // Spell('F', 4): 4-5 = -1, (-1+18) % 12 = 5, 5-6 = -1, so "Fb". Spell('E', 5) gives +1, "E#".
    const int alter = ((pc - NaturalPitch(letter)) % 12 + 18) % 12 - 6;
    return letter + std::string(std::abs(alter), alter > 0 ? '#' : 'b');
}
// Letters wrap from B to C: LetterAbove('A', 2) is 'C'.
char LetterAbove(char letter, int steps) {
    const std::string letters = "CDEFGAB";
    return letters[(letters.find(letter) + steps) % 7];
}
// The third goes on the letter two above the root and the fifth on the letter four above, so the
// spelling follows the letters. For "C#" "Augmented": pc 1, third pc 5 on E gives "E#", fifth pc 9
// on G gives "G##".
std::vector<std::string> Triad(const std::string& root, const std::string& quality) {
    static const std::map<std::string, std::pair<int, int>> semitones{
        {"Major", {4, 7}}, {"Minor", {3, 7}}, {"Augmented", {4, 8}}, {"Diminished", {3, 6}}};
    const auto [third, fifth] = semitones.at(quality);
    const int pc = PitchOf(root);
    return {root, Spell(LetterAbove(root[0], 2), (pc + third) % 12), Spell(LetterAbove(root[0], 4), (pc + fifth) % 12)};
}
// Another spelling of the same pitch: on the next letter up.
std::string Enharmonic(const std::string& note) { return Spell(LetterAbove(note[0], 1), PitchOf(note)); }

// The recording a chord's name calls for: "C# Augmented" is CshAugChord.
std::string RecordingOf(const std::string& root, const std::string& quality) {
    // Only C# and F# roots are renamed, to "Csh" and "Fsha"; flat roots such as "Ab" are used as
    // written. The quality gives its first three letters: "Maj", "Min", "Aug", "Dim".
    const std::string name = root == "C#" ? "Csh" : root == "F#" ? "Fsha" : root;
    return name + quality.substr(0, 3) + "Chord.wav";
}


// Presses keys once, at the first yield after the score was raised: in the draw or the
// pause before the next chord.
struct PressDuringPause : fw::testing::CountingPacing {
    std::function<void()> press;
    bool pressed = false;
    // Counts yields as the base pacing does, so the yield counts stay comparable.
    void AfterYield() override {
        ++yields;
        // iScore first reaches 1 once a correct answer was scored in a round that started from 0;
        // `pressed` makes the press happen only once, even though the score stays at 1 for many
        // yields.
        if (!pressed && iScore == 1) {
            pressed = true;
            press();
        }
    }
};

}  // namespace

class TestChord : public QObject {
    Q_OBJECT
    drill::Resources resources;
    // Restored after every test, since tests that swap in their own pacing may fail before
    // switching back.
    fw::testing::CountingPacing pacing;

    wChord* NewRound(int total) { return drill::NewRound<wChord>(total); }

private slots:
    // The fixture recordings and interface media are registered and the random seed fixed before
    // _Startup, so every run asks problems in the same order.
    void initTestCase() {
        for (const char* file : kChordFiles) resources.Sound(file, kProblemSeconds);
        drill::InterfaceMedia(resources);
        fw::testing::SetGestalt(std::nullopt);
        fw::testing::SeedRnd(2026);
        fw::testing::SetPacing(&pacing);
        _Startup();
        CloseEveryWindow();   // each test starts its own round
    }

    // Stops every sound a test may leave playing and puts the shared pacing back: a failed QVERIFY
    // returns from the test early, before its own SetPacing(&pacing) runs.
    void cleanup() {
        CloseEveryWindow();
        for (fw::Sound s : {sndTheSound, sContinue(), sCorrectOctaves(), sWrongLaser()}) s.Stop();
        fw::testing::SetPacing(&pacing);
    }

    // Checks every table row against spelling worked out independently above, then checks the
    // recording its name calls for.
    void everyPromptSpellsTheTriadItNamesAndPlaysIt() {
        // Root with at most two accidentals, a quality, then three whitespace-free tokens, one of
        // which must be the blank.
        static const QRegularExpression promptForm(
            "^([A-G](?:b|bb|#|##)?) (Major|Minor|Augmented|Diminished) - (\\S+) (\\S+) (\\S+)$");
        // An expected note is a letter with at most one accidental, so answers never need a double
        // sharp or flat.
        static const QRegularExpression noteForm("^[A-G][b#]?$");
        std::set<fw::Sound (*)()> thirdsRecordings;
        std::set<std::string> expectedNotes;
        for (const ChordProblem& row : kChordProblems) {
            const QString prompt = row.Prompt;
            const auto m = promptForm.match(prompt);
            QVERIFY2(m.hasMatch(), row.Prompt);
            QVERIFY2(noteForm.match(row.ExpectedNote).hasMatch(), row.Prompt);
            const std::string root = m.captured(1).toStdString(), quality = m.captured(2).toStdString();
            std::vector<std::string> shown = {m.captured(3).toStdString(), m.captured(4).toStdString(),
                                              m.captured(5).toStdString()};
            const auto blank = std::find(shown.begin(), shown.end(), "_");
            QVERIFY2(std::count(shown.begin(), shown.end(), "_") == 1, row.Prompt);
            const int missing = int(blank - shown.begin());   // 0 root, 1 third, 2 fifth
            // Rows 1 to 48 leave out the third, rows 49 to 69 the fifth, and the rest the root.
            QCOMPARE(missing, row.Number <= 48 ? 1 : row.Number <= 69 ? 2 : 0);
            *blank = row.ExpectedNote;
            QCOMPARE(shown, Triad(root, quality));
            QCOMPARE(row.ChordSound().Name(), RecordingOf(root, quality));
            if (row.Number <= 48) thirdsRecordings.insert(row.ChordSound);
            expectedNotes.insert(row.ExpectedNote);
        }
        // The 48 third rows use 48 distinct recordings, so each chord recording is the sound of
        // exactly one of them.
        QCOMPARE(thirdsRecordings.size(), size_t(48));
        QCOMPARE(expectedNotes.size(), size_t(20));
        // Spelling counts: the letter is the chord's, never an enharmonic one.
        QCOMPARE(fw::String(ChordProblemRow(5).ExpectedNote), fw::String("Cb"));
        QCOMPARE(fw::String(ChordProblemRow(23).ExpectedNote), fw::String("E#"));
        QCOMPARE(fw::String(ChordProblemRow(65).ExpectedNote), fw::String("B#"));
        QCOMPARE(Enharmonic("C#"), std::string("Db"));
        QCOMPARE(Enharmonic("B#"), std::string("C"));
    }

    // With the asked flags cleared, kChordProblemCount selections must each flag one new row, and
    // `asked` rejects a repeat, so every row comes exactly once.
    void everyRowComesOnceBeforeAnyComesAgain() {
        wChord* w = NewRound(25);
        w->bProblemAsked.fill(false);
        std::set<int> asked;
        for (int i = 0; i < kChordProblemCount; ++i) {
            const long yieldsBefore = pacing.yields;
            const auto before = w->bProblemAsked;
            w->mSelectProblem();
            sndTheSound.Stop();   // 71 overlapping sounds would take every mixer channel
            int n = 0;
            // n is the highest index that became flagged during this selection.
            for (int k = 0; k <= 100; ++k)
                if (w->bProblemAsked[k] && !before[k]) n = k;
            QVERIFY2(n >= 1 && n <= kChordProblemCount && asked.insert(n).second, qPrintable(QString::number(n)));
            const ChordProblem& row = ChordProblemRow(n);
            QVERIFY(sndTheSound == row.ChordSound());
            QCOMPARE(sndTheSound.Volume(), 100);
            QCOMPARE(w->sQuestionString, fw::String(row.Prompt));
            QCOMPARE(w->StaticText5->Text(), fw::String(row.Prompt));
            QCOMPARE(w->sCorrectAnswerIs, fw::String(row.ExpectedNote));
            QCOMPARE(w->sCorrectAnswerString, "The correct answer was " + fw::String(row.ExpectedNote) + ".");
            // Only the first selection is timed: it waits 650 yields and draws nothing yet.
            if (i == 0) QCOMPARE(pacing.yields - yieldsBefore, 650L);   // the pause, and no redraw yet
        }
        // Problems are numbered from 1, so index 0 must never be flagged.
        QVERIFY(!w->bProblemAsked[0]);
    }

    // Score and question count are set before the window opens so its labels can be checked
    // against them; the play log is cleared so the problem sound is the only play.
    void opensOnItsFirstProblem() {
        fw::testing::ClearPlayLog();
        iScore = 2;
        iTotalQuestions = 20;
        wChord* w = wChord::Instance();
        QVERIFY(bChordIsOpen);
        QVERIFY(w->bAllowButtonPress);
        QCOMPARE(w->Title(), fw::String("Chord Building"));
        QCOMPARE(w->Content()->size(), QSize(563, 400));
        QCOMPARE(w->StaticText1->Text(), fw::String("Select the missing note to complete the chord."));
        QCOMPARE(w->StaticText2->Text(), fw::String("Score: 2"));
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 20"));
        QCOMPARE(iQuestionsRemaining, 20);
        QCOMPARE(w->StaticText5->Text(), w->sQuestionString);
        QVERIFY(w->StaticText6->Text().empty());
        QCOMPARE(w->StaticText6->TextSize(), 36);
        QVERIFY(!w->StaticText4->Visible());
        QVERIFY(w->PushButton1->Enabled() && w->PushButton1->Default());
        // OK is hidden and disabled at first but is a default button, so Return reaches it once it
        // is shown.
        QVERIFY(!w->PushButton2->Visible() && !w->PushButton2->Enabled() && w->PushButton2->Default());
        for (fw::Control* c : {(fw::Control*)w->StaticText1, (fw::Control*)w->StaticText4, (fw::Control*)w->StaticText5,
                               (fw::Control*)w->StaticText6, (fw::Control*)w->PushButton1, (fw::Control*)w->PushButton2})
            QCOMPARE(c->TextFont(), fw::String("Geneva"));
        for (const char* caption : {"C", "D", "E", "F", "G", "A", "B", "Flat", "Sharp", "Clear"}) {
            fw::BevelButton* key = Key(w, caption);
            QVERIFY2(key && key->Enabled() && key->Visible(), caption);
            QCOMPARE(key->TextFont(), fw::String("Charcoal"));
        }
        QVERIFY(w->BevelButton1->Icon() == ListenButton());
        QVERIFY(sndTheSound.IsPlaying());
        QCOMPARE(fw::testing::PlayLog().size(), size_t(1));
        QCOMPARE(fw::testing::PlayLog()[0].name, sndTheSound.Name());
        QCOMPARE(fw::testing::PlayLog()[0].volume, 100);
        // Menu enabling is recomputed before "End This Round" is checked.
        Menu::Instance()->UpdateEnabling();
        QVERIFY(w->FileEndThisRound()->Enabled());
        w->Close();
        QVERIFY(!bChordIsOpen);
    }

    // The keypad holds at most four characters. A letter starts over; Flat or Sharp on an empty or
    // full answer beeps, and so does Clear on an empty one. "A fifth character beeps": "Cbbb" is
    // full, so each of the two extra presses beeps.
    void keypad_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("beeps");
        QTest::newRow("three flats") << QStringList{"C", "Flat", "Flat", "Flat"} << "Cbbb" << 0;
        QTest::newRow("a fifth character beeps") << QStringList{"C", "Flat", "Flat", "Flat", "Flat", "Sharp"}
                                                 << "Cbbb" << 2;
        QTest::newRow("mixed accidentals in order") << QStringList{"D", "Sharp", "Flat"} << "D#b" << 0;
        QTest::newRow("a letter replaces everything") << QStringList{"C", "Sharp", "E"} << "E" << 0;
        QTest::newRow("a letter after four characters") << QStringList{"G", "Sharp", "Sharp", "Sharp", "A"} << "A" << 0;
        QTest::newRow("flat with nothing typed") << QStringList{"Flat"} << "" << 1;
        QTest::newRow("sharp with nothing typed") << QStringList{"Sharp"} << "" << 1;
        QTest::newRow("clear with nothing typed") << QStringList{"Clear"} << "" << 1;
        // The first Clear empties "F#" silently; the second finds nothing and beeps once.
        QTest::newRow("clear, then clear again") << QStringList{"F", "Sharp", "Clear", "Clear"} << "" << 1;
        QTest::newRow("clear after four characters") << QStringList{"B", "Flat", "Flat", "Flat", "Clear"} << "" << 0;
        QTest::newRow("every letter key") << QStringList{"C", "D", "E", "F", "G", "A", "B"} << "B" << 0;
        QTest::newRow("the F key") << QStringList{"F"} << "F" << 0;
        QTest::newRow("the G key") << QStringList{"G", "Flat"} << "Gb" << 0;
    }
    void keypad() {
        QFETCH(QStringList, keys);
        QFETCH(QString, typed);
        QFETCH(int, beeps);
        wChord* w = NewRound(10);
        const int beepsBefore = fw::testing::BeepCount();
        const size_t plays = fw::testing::PlayLog().size();
        // Key finds the keypad button by its caption.
        for (const QString& k : keys) drill::Click(Key(w, k.toStdString()));
        QCOMPARE(w->sMyAnswer, typed.toStdString());
        QCOMPARE(w->StaticText6->Text(), typed.toStdString());
        QCOMPARE(fw::testing::BeepCount() - beepsBefore, beeps);
        QCOMPARE(fw::testing::PlayLog().size(), plays);   // no key plays a sound
    }

    // Return and a click on Enter with nothing typed each beep, giving two beeps, and neither
    // judges, plays, counts or shows a correction.
    void enterWithNothingTypedOnlyBeeps() {
        wChord* w = NewRound(10);
        const fw::String prompt = w->StaticText5->Text();
        const int beeps = fw::testing::BeepCount();
        const size_t plays = fw::testing::PlayLog().size();
        QTest::keyClick(w->Widget(), Qt::Key_Return);
        drill::Click(w->PushButton1);
        QCOMPARE(fw::testing::BeepCount(), beeps + 2);
        QCOMPARE(fw::testing::PlayLog().size(), plays);
        QCOMPARE(iQuestionsRemaining, 10);
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 10"));
        QCOMPARE(w->StaticText5->Text(), prompt);
        QVERIFY(!w->StaticText4->Visible());
    }

    void correctNoteScoresAndAsksTheNext() {
        wChord* w = NewRound(10);
        // Type enters the note through the keypad.
        Type(w, w->sCorrectAnswerIs);
        QCOMPARE(w->StaticText6->Text(), w->sCorrectAnswerIs);
        const size_t from = fw::testing::PlayLog().size();
        // Return triggers Enter, the enabled default button.
        QTest::keyClick(w->Widget(), Qt::Key_Return);
        const auto& log = fw::testing::PlayLog();
        QCOMPARE(log.size(), from + 2);
        QCOMPARE(log[from].name, fw::String("sCorrectOctaves.wav"));
        QCOMPARE(log[from].volume, 60);
        QCOMPARE(log[from + 1].name, sndTheSound.Name());
        QCOMPARE(log[from + 1].volume, 100);
        // The next chord starts at least 0.25 s after the correct-answer sound.
        QVERIFY(log[from + 1].at - log[from].at >= 0.25);   // the correct-answer sound was waited for
        QCOMPARE(iScore, 1);
        QCOMPARE(iQuestionsRemaining, 9);
        QCOMPARE(w->StaticText2->Text(), fw::String("Score: 1"));
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 9"));
        QVERIFY(w->sMyAnswer.empty() && w->StaticText6->Text().empty());
        QCOMPARE(w->StaticText5->Text(), w->sQuestionString);
        QVERIFY(w->bAllowButtonPress);
    }

    // Another spelling of the expected note is a wrong answer; the keypad is inert until "OK".
    void enharmonicNoteShowsTheCorrectionUntilOK() {
        // Enharmonic moves the note to the next letter up, so it sounds the same but is spelled
        // differently and must be judged wrong.
        wChord* w = NewRound(10);
        const fw::String expected = w->sCorrectAnswerIs;
        const fw::String wrong = Enharmonic(expected);
        const fw::Sound problem = sndTheSound;
        Type(w, wrong);
        const size_t from = fw::testing::PlayLog().size();
        drill::Click(w->PushButton1);
        // Still playing when the click returns: the wrong-answer sound is not waited for, unlike
        // the correct-answer sound.
        QVERIFY(sWrongLaser().IsPlaying());   // not waited for
        QCOMPARE(fw::testing::PlayLog().size(), from + 1);
        QCOMPARE(fw::testing::PlayLog().back().name, fw::String("sWrongLaser.wav"));
        QCOMPARE(fw::testing::PlayLog().back().volume, 45);
        QVERIFY(!w->bAllowButtonPress);
        QVERIFY(w->StaticText4->Visible());
        QCOMPARE(w->StaticText4->Text(), "The correct answer was " + expected + ".");
        QCOMPARE(w->StaticText4->TextColor(), fw::RGB(0xFF, 0x00, 0x00));
        QVERIFY(w->PushButton2->Visible() && w->PushButton2->Enabled());
        QVERIFY(!w->PushButton1->Enabled());
        QCOMPARE(w->StaticText6->Text(), wrong);
        QCOMPARE(iScore, 0);
        QCOMPARE(iQuestionsRemaining, 10);

        const int beeps = fw::testing::BeepCount();
        // None of the keys beeps or changes the typed answer while the correction is shown.
        for (const char* k : {"C", "Flat", "Sharp", "Clear"}) drill::Click(Key(w, k));
        QCOMPARE(fw::testing::BeepCount(), beeps);
        QCOMPARE(w->sMyAnswer, wrong);
        QCOMPARE(w->StaticText6->Text(), wrong);
        drill::Click(w->BevelButton1);   // LISTEN still replays this problem
        QCOMPARE(fw::testing::PlayLog().back().name, problem.Name());
        QCOMPARE(fw::testing::PlayLog().back().volume, 100);

        const size_t beforeOK = fw::testing::PlayLog().size();
        // With Enter disabled, Return reaches OK, the other default button.
        QTest::keyClick(w->Widget(), Qt::Key_Return);   // the enabled default button now is "OK"
        const auto& log = fw::testing::PlayLog();
        QCOMPARE(log.size(), beforeOK + 2);
        QCOMPARE(log[beforeOK].name, fw::String("sContinue.wav"));
        QCOMPARE(log[beforeOK].volume, 80);
        QCOMPARE(log[beforeOK + 1].volume, 100);
        // The next chord starts at least 0.15 s after the continue sound.
        QVERIFY(log[beforeOK + 1].at - log[beforeOK].at >= 0.15);   // the click was waited for
        QCOMPARE(iQuestionsRemaining, 9);
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 9"));
        QCOMPARE(iScore, 0);
        QVERIFY(!w->StaticText4->Visible());
        QVERIFY(!w->PushButton2->Visible() && !w->PushButton2->Enabled());
        QVERIFY(w->PushButton1->Enabled());
        QVERIFY(w->sMyAnswer.empty() && w->StaticText6->Text().empty());
        QVERIFY(w->bAllowButtonPress);
    }

    // Judged by the exact spelling: a note of the same letter is not the note.
    void aNearMissOnTheLetterIsWrong_data() {
        QTest::addColumn<bool>("bareLetter");   // else the accidental twice
        QTest::newRow("the bare letter of a sharp or flat note") << true;
        QTest::newRow("one accidental too many") << false;
    }
    void aNearMissOnTheLetterIsWrong() {
        QFETCH(bool, bareLetter);
        wChord* w = NewRound(10);
        // Keeps drawing problems until the expected note is a letter plus one accidental, clearing
        // the flags each time so the selection never runs out and stopping the sound so the draws
        // don't pile up on the mixer.
        while (w->sCorrectAnswerIs.size() != 2) {   // a problem whose note has an accidental
            sndTheSound.Stop();
            w->bProblemAsked.fill(false);
            w->mSelectProblem();
        }
        const std::string expected = w->sCorrectAnswerIs;
        // For "Cb": the bare letter "C", or the accidental doubled, "Cbb".
        const std::string answer = bareLetter ? expected.substr(0, 1) : expected + expected[1];
        Type(w, answer);
        QCOMPARE(w->sMyAnswer, answer);
        const size_t from = fw::testing::PlayLog().size();
        drill::Click(w->PushButton1);
        // PlaysSince counts the plays of that sound since the given log index.
        QCOMPARE(drill::PlaysSince(from, "sWrongLaser"), 1);
        QCOMPARE(drill::PlaysSince(from, "sCorrectOctaves"), 0);
        QCOMPARE(iScore, 0);
        QVERIFY(w->StaticText4->Visible());
        QCOMPARE(w->StaticText4->Text(), "The correct answer was " + expected + ".");
    }

    // Keys and "Enter" pressed during the pause before the next chord are dropped:
    // none is judged against the previous problem's note.
    void inputDuringThePauseIsDropped() {
        wChord* w = NewRound(10);
        const fw::String first = w->sCorrectAnswerIs;
        Type(w, first);
        PressDuringPause during;
        bool inPause = false;
        // Runs at the first yield after the score was raised. inPause records that the answer
        // handlers were still running and the old problem was not replaced yet; then the old
        // answer is typed and Return pressed.
        during.press = [&] {
            inPause = w->RunningHandlers() && w->sCorrectAnswerIs == first;
            Type(w, first);
            QTest::keyClick(w->Widget(), Qt::Key_Return);
        };
        fw::testing::SetPacing(&during);
        const int beeps = fw::testing::BeepCount();
        drill::Click(w->PushButton1);
        // Switched back right after the click, so the next problem's pause uses the shared pacing.
        fw::testing::SetPacing(&pacing);
        QVERIFY(during.pressed && inPause);
        // The dropped Return neither scored a second point nor used up a second question, and the
        // dropped keys left nothing typed and caused no beep.
        QCOMPARE(iScore, 1);
        QCOMPARE(iQuestionsRemaining, 9);
        QVERIFY(w->sMyAnswer.empty() && w->StaticText6->Text().empty());
        QCOMPARE(fw::testing::BeepCount(), beeps);
        QVERIFY(!w->StaticText4->Visible());
    }

    void endThisRound_data() {
        QTest::addColumn<QString>("moment");
        QTest::newRow("while the chord plays") << "chord";
        QTest::newRow("during the correct-answer sound") << "correct answer";
        QTest::newRow("while the correction is shown") << "correction";
        QTest::newRow("while the next chord is drawn again") << "draw";
    }
    void endThisRound() {
        QFETCH(QString, moment);
        wChord* w = NewRound(10);
        const size_t from = fw::testing::PlayLog().size();
        // A nonzero score, so the reset done by the chooser can be seen.
        iScore = 3;   // the chooser sets it back to 0
        bool ended = false;
        if (moment == "chord") {
            QVERIFY(sndTheSound.IsPlaying());
            ended = drill::EndThisRound();
            QVERIFY(!sndTheSound.IsPlaying());
        } else if (moment == "correct answer") {
            Type(w, w->sCorrectAnswerIs);
            // The round is ended from inside the answer handlers, while the correct-answer sound
            // is being waited for.
            drill::Later later(60, [&] { ended = w->RunningHandlers() && drill::EndThisRound(); });
            QTest::keyClick(w->Widget(), Qt::Key_Return);
        } else if (moment == "draw") {
            Type(w, w->sCorrectAnswerIs);
            ended = drill::EndThisRoundWhileDrawingAgain(w, [&] { QTest::keyClick(w->Widget(), Qt::Key_Return); });
        } else {
            // A wrong spelling is entered so the correction is showing when the round ends.
            Type(w, Enharmonic(w->sCorrectAnswerIs));
            drill::Click(w->PushButton1);
            ended = drill::EndThisRound();
        }
        QVERIFY(ended);
        QVERIFY(w->IsClosed());
        QVERIFY(!bChordIsOpen);
        QVERIFY(drill::IsOpen<wChooseLevel>());
        QVERIFY(!drill::IsOpen<wResults>());
        QCOMPARE(iScore, 0);
        // A correct answer counts the chord before it draws the next.
        QCOMPARE(iQuestionsRemaining, moment == "draw" ? 9 : 10);
        QCOMPARE(drill::PlaysSince(from, "sContinue"), 0);
        // Only the moments after a correct answer have played the correct-answer sound.
        QCOMPARE(drill::PlaysSince(from, "sCorrectOctaves"), moment == "correct answer" || moment == "draw" ? 1 : 0);
        // The "chord" moment plays nothing further; each other moment plays only its answer sound,
        // and no next chord starts.
        QCOMPARE(fw::testing::PlayLog().size() - from, size_t(moment == "chord" ? 0 : 1));   // no next chord
    }

    // From a real chooser: "Begin" presents the first chord through the 650-yield pause.
    void endThisRoundWhileBeginPresentsTheFirstProblem_data() {
        QTest::addColumn<long>("atYield");
        // 1 and 650 are the first and last yield of the pause; 0 ends the round before any yield.
        QTest::newRow("the pause's first yield") << 1L;
        QTest::newRow("the pause's last yield") << 650L;
        QTest::newRow("the instant after Begin") << 0L;
    }
    void endThisRoundWhileBeginPresentsTheFirstProblem() {
        QFETCH(long, atYield);
        // The shared fixture opens the drill from a real chooser through the given radio button
        // and ends the round at the given yield, checking bChordIsOpen.
        endround::EndThisRoundFromChooser<wChord>(&wChooseLevel::RadioButton2, bChordIsOpen, atYield);
    }

    // The last problem wrong: "OK" counts it off and goes straight to the results, silently.
    void aRoundEndsInTheResults() {
        fw::testing::ClearPlayLog();
        iPracticeMode = 4;
        wChord* w = NewRound(10);
        for (int i = 0; i < 10; ++i) {
            QVERIFY(drill::IsOpen<wChord>());
            // Answers are correct at i = 1, 4 and 7, giving a score of 3 and seven wrong answers;
            // the tenth, i = 9, is wrong.
            if (i % 3 == 1) {
                Type(w, w->sCorrectAnswerIs);
                drill::Click(w->PushButton1);
            } else {
                Type(w, Enharmonic(w->sCorrectAnswerIs));
                drill::Click(w->PushButton1);
                // OK dismisses the correction and counts the question off.
                drill::Click(w->PushButton2);
            }
        }
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 0"));
        QVERIFY(w->IsClosed());
        QVERIFY(!bChordIsOpen);
        QVERIFY(drill::IsOpen<wResults>());
        QCOMPARE(iScore, 3);
        QCOMPARE(iQuestionsRemaining, 0);
        QCOMPARE(fw::testing::PlayLog().back().name, fw::String("sChime.wav"));   // the results window's
        const auto& log = fw::testing::PlayLog();
        size_t lastWrong = log.size();
        while (lastWrong > 0 && log[lastWrong - 1].name != "sWrongLaser.wav") --lastWrong;
        // The final OK goes to the results without the continue sound.
        QCOMPARE(drill::PlaysSince(lastWrong, "sContinue"), 0);
        QCOMPARE(drill::PlaysSince(0, "sWrongLaser"), 7);
        int chords = 0;
        // Chords are played at volume 100, so this counts exactly one chord for each of the ten
        // problems, with no eleventh after the last.
        for (const auto& p : log) chords += p.name.find("Chord.wav") != std::string::npos && p.volume == 100;
        QCOMPARE(chords, 10);
    }
};

QV_TEST_MAIN(TestChord)
#include "tst_chord.moc"
