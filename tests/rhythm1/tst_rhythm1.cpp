// The rhythm recognition drill through its real widgets, with short fixture
// recordings and plain pictures under the real file names.
#include "App.h"
#include "Catalog.h"
#include "DrillFixture.h"
#include "EndRoundFixture.h"
#include "Rhythm1Problems.h"
#include "RhythmProblemTable.h"
#include "TestMain.h"
#include "WindowDriving.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wResults.h"
#include "wRhythm1.h"

#include <QElapsedTimer>

#include <map>
#include <set>

namespace {

using PictureAccessor = fw::Picture (*)();

const std::map<std::string, PictureAccessor> kPictureByName = {
#define PICTURE_ASSET(name, file) {#name, &name},
#include "RhythmPatternPictures.def"
#undef PICTURE_ASSET
};
const char* const kPictureFiles[] = {
#define PICTURE_ASSET(name, file) file,
#include "RhythmPatternPictures.def"
#undef PICTURE_ASSET
};
const char* const kSoundFiles[] = {
#define SOUND_ASSET(name, file) file,
#include "RhythmPatternSounds.def"
#undef SOUND_ASSET
};

std::string NameOf(PictureAccessor p) {
    for (const auto& [name, accessor] : kPictureByName)
        if (accessor == p) return name;
    return {};
}

// The metre of the pattern a picture notates, from the recordings' notation table.
std::string MetreOf(const std::string& picture) {
    for (const RhythmProblem& r : kRhythmProblems)
        if (picture == r.picture) return std::string(r.notation).substr(0, 2);
    return {};
}

int WrongAnswerFor(int correct) { return correct == 1 ? 2 : 1; }

void Click(fw::Canvas* c) { QTest::mouseClick(c->Widget(), Qt::LeftButton, {}, QPoint(30, 30)); }

QPoint PlaceOf(const fw::Control* c) { return {c->Left(), c->Top()}; }

const QPoint kLayout[] = {{43, 224}, {290, 224}, {43, 300}, {290, 300}};

// Draws problems until one shows its own picture on the given canvas.
void PresentWithCorrectCanvas(wRhythm1* w, int canvas) {
    while (w->iCorrectAnswerIs != canvas) {
        sndTheSound.Stop();
        w->bProblemAsked.fill(false);
        w->mSelectProblem();
    }
}

// Calls `act` once, at the given yield of a wait or the given frame of a slide: the
// moment is certain however loaded the machine is.
struct ActAt : fw::testing::CountingPacing {
    long atYield = -1, atFrame = -1;
    std::function<void()> act;
    bool acted = false;
    void AfterYield() override {
        ++yields;
        if (acted || yields != atYield) return;
        acted = true;
        act();
    }
    void Frame() override {
        if (++frames == atFrame) act();
    }
};

}  // namespace

class TestRhythm1 : public QObject {
    Q_OBJECT
    drill::Resources resources;
    fw::testing::CountingPacing pacing;

    wRhythm1* NewRound(int total) { return drill::NewRound<wRhythm1>(total); }

    static void CheckAsking(wRhythm1* w) {
        QVERIFY(w->bAnswer);
        QCOMPARE(w->StaticText1->Text(), fw::String("Select the notation that matches the audio."));
        QCOMPARE(w->StaticText1->TextColor(), fw::RGB(0, 0, 0));
        for (int k = 1; k <= 4; ++k) {
            QVERIFY(AnswerCanvas(w, k)->Visible());
            QCOMPARE(PlaceOf(AnswerCanvas(w, k)), kLayout[k - 1]);
        }
        const std::array<fw::Picture, 4> shown{w->pAns1, w->pAns2, w->pAns3, w->pAns4};
        for (int k = 1; k <= 4; ++k) QVERIFY(AnswerCanvas(w, k)->Backdrop() == shown[k - 1]);
        QVERIFY(!w->StaticText4->Visible());
        QVERIFY(!w->PushButton1->Visible() && !w->PushButton1->Enabled());
    }

private slots:
    void initTestCase() {
        for (const char* file : kSoundFiles) resources.Sound(file, 0.3);
        for (const char* file : kPictureFiles) resources.Picture(file, 240, 64);
        drill::InterfaceMedia(resources, 0.4);
        resources.Picture("pTitleReduced.bmp", 474, 63, "BMP");
        fw::testing::SetGestalt(std::nullopt);
        fw::testing::SeedRnd(1961);
        fw::testing::SetPacing(&pacing);
        _Startup();
        CloseEveryWindow();   // each test starts its own round
    }

    void cleanup() {
        CloseEveryWindow();
        for (fw::Sound s : {sndTheSound, sContinue(), sCorrectOctaves(), sWrongLaser()}) s.Stop();
        fw::testing::SetPacing(&pacing);
    }

    void tableBindsEachProblemToItsRecordingAndPictures() {
        std::set<PictureAccessor> shown, own;
        std::set<fw::String> sounds;
        for (int n = 1; n <= kRhythm1ProblemCount; ++n) {
            const Rhythm1Problem& p = Rhythm1ProblemRow(n);
            QCOMPARE(p.Number, n);
            QCOMPARE(p.PatternSound().Name(), fw::String(kRhythmProblems[n - 1].sound) + ".wav");
            QCOMPARE(NameOf(p.OwnPicture), std::string(kRhythmProblems[n - 1].picture));
            sounds.insert(p.PatternSound().Name());
            own.insert(p.OwnPicture);
            for (int a = 1; a <= 3; ++a) {
                const Rhythm1Arrangement& row = Rhythm1ArrangementRow(n, a);
                const QString where = QString("problem %1, arrangement %2").arg(n).arg(a);
                QVERIFY2(row.Problem == n && row.Arrangement == a, qPrintable(where));
                QVERIFY2(row.CorrectCanvas >= 1 && row.CorrectCanvas <= 4, qPrintable(where));
                QVERIFY2(row.Canvas[row.CorrectCanvas - 1] == p.OwnPicture, qPrintable(where));
                QVERIFY2(std::set<PictureAccessor>(row.Canvas.begin(), row.Canvas.end()).size() == 4, qPrintable(where));
                for (int c = 0; c < 4; ++c) {
                    QVERIFY2(!NameOf(row.Canvas[c]).empty(), qPrintable(where));
                    if (c != row.CorrectCanvas - 1) QVERIFY2(row.Canvas[c] != &p34N1Ha1Qu, qPrintable(where));
                    shown.insert(row.Canvas[c]);
                }
                QVERIFY2(row.Canvas[row.CorrectCanvas - 1] != &p34N1Qu1QuR1Qu, qPrintable(where));
            }
        }
        QCOMPARE(sounds.size(), size_t(61));
        QCOMPARE(own.size(), size_t(61));
        QCOMPARE(shown.size(), kPictureByName.size());   // every picture has its place, 62 in all
        QCOMPARE(kPictureByName.size(), size_t(62));

        // As printed.
        const Rhythm1Arrangement& first = Rhythm1ArrangementRow(1, 1);
        QVERIFY((first.Canvas == std::array<PictureAccessor, 4>{&p1Qu1QuR2Eigh1Qu, &p1Qu1QuR2Qu, &p1Qu2Eigh1QuR1QU,
                                                                 &p1QuR2Eigh2Qu}));
        QCOMPARE(first.CorrectCanvas, 1);
        QCOMPARE(Rhythm1ProblemRow(39).PatternSound().Name(), fw::String("m44N2Eigh1Qu2Eigh.wav"));
        QVERIFY(Rhythm1ProblemRow(39).OwnPicture == &p44N2Eigh1Qu2Eigh1Qu);
        // Each problem's own picture stands on three different canvases, but for problem 34.
        for (int n = 1; n <= kRhythm1ProblemCount; ++n) {
            std::set<int> canvases;
            for (int a = 1; a <= 3; ++a) canvases.insert(Rhythm1ArrangementRow(n, a).CorrectCanvas);
            QVERIFY2(canvases.size() == (n == 34 ? 2u : 3u), qPrintable(QString("problem %1").arg(n)));
        }
        QCOMPARE(Rhythm1ArrangementRow(34, 1).CorrectCanvas, 2);
        QCOMPARE(Rhythm1ArrangementRow(34, 2).CorrectCanvas, 2);
        QCOMPARE(Rhythm1ArrangementRow(34, 3).CorrectCanvas, 4);
        // The two wrong answers left free are of the problem's own metre.
        for (int n : {2, 28}) {
            const PictureAccessor free = Rhythm1ArrangementRow(n, 3).Canvas[2];
            QCOMPARE(MetreOf(NameOf(free)), MetreOf(NameOf(Rhythm1ProblemRow(n).OwnPicture)));
        }
    }

    void eachPresentationDrawsItsArrangementUniformly() {
        wRhythm1* w = NewRound(25);
        std::map<int, int> arrangements;
        std::set<int> problems;
        for (int i = 0; i < 1500; ++i) {
            w->bProblemAsked.fill(false);
            w->mSelectProblem();
            sndTheSound.Stop();   // 1500 overlapping sounds would take every mixer channel
            int n = 0;
            for (int k = 1; k <= 100; ++k)
                if (w->bProblemAsked[k]) n = k;
            QVERIFY(n >= 1 && n <= kRhythm1ProblemCount);
            problems.insert(n);
            QVERIFY(sndTheSound == Rhythm1ProblemRow(n).PatternSound());
            QCOMPARE(sndTheSound.Volume(), 100);
            QCOMPARE(w->iMyAnswer, 0);
            int found = 0;
            for (int a = 1; a <= 3; ++a) {
                const Rhythm1Arrangement& row = Rhythm1ArrangementRow(n, a);
                if (w->pAns1 == row.Canvas[0]() && w->pAns2 == row.Canvas[1]() && w->pAns3 == row.Canvas[2]() &&
                    w->pAns4 == row.Canvas[3]() && w->iCorrectAnswerIs == row.CorrectCanvas)
                    found = a;
            }
            QVERIFY(found != 0);
            ++arrangements[found];
        }
        QCOMPARE(problems.size(), size_t(61));
        QCOMPARE(arrangements.size(), size_t(3));
        for (auto [a, times] : arrangements) QVERIFY2(times > 420 && times < 580, qPrintable(QString::number(times)));
        CheckAsking(w);
    }

    void opensOnItsFirstProblem() {
        fw::testing::ClearPlayLog();
        wRhythm1* w = NewRound(25);
        QVERIFY(bRhythm1IsOpen);
        QCOMPARE(w->Title(), fw::String("Rhythm Recognition 1"));
        QCOMPARE(w->Content()->size(), QSize(589, 400));
        QCOMPARE(w->StaticText2->Text(), fw::String("Score: 0"));
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 25"));
        QCOMPARE(iQuestionsRemaining, 25);
        CheckAsking(w);
        QCOMPARE(PlaceOf(w->PushButton1), QPoint(172, 397));
        QCOMPARE(w->sCorrectAnswerString, fw::String("The correct answer was "));
        QCOMPARE(w->iMyAnswer, 0);
        QVERIFY(w->pAns1 && w->pAns2 && w->pAns3 && w->pAns4);
        for (fw::Control* c : {(fw::Control*)w->StaticText1, (fw::Control*)w->StaticText2,
                               (fw::Control*)w->StaticText3, (fw::Control*)w->StaticText4,
                               (fw::Control*)w->PushButton1})
            QCOMPARE(c->TextFont(), fw::String("Geneva"));
        QCOMPARE(w->BevelButton1->TextFont(), fw::String("Charcoal"));
        QVERIFY(w->BevelButton1->Icon() == ListenButton());
        QVERIFY(sndTheSound.IsPlaying());
        QCOMPARE(fw::testing::PlayLog().size(), size_t(1));
        QCOMPARE(fw::testing::PlayLog()[0].name, sndTheSound.Name());
        QCOMPARE(fw::testing::PlayLog()[0].volume, 100);
        Menu::Instance()->UpdateEnabling();
        QVERIFY(w->FileEndThisRound()->Enabled());
        w->Close();
        QVERIFY(!bRhythm1IsOpen);
    }

    void correctClickScoresAndPresentsTheNext() {
        wRhythm1* w = NewRound(10);
        const long frames = pacing.frames;
        const size_t from = fw::testing::PlayLog().size();
        Click(AnswerCanvas(w, w->iCorrectAnswerIs));
        const auto& log = fw::testing::PlayLog();
        QCOMPARE(log.size(), from + 2);
        QCOMPARE(log[from].name, fw::String("sCorrectOctaves.wav"));
        QCOMPARE(log[from].volume, 60);
        QCOMPARE(log[from + 1].name, sndTheSound.Name());
        QCOMPARE(log[from + 1].volume, 100);
        QVERIFY(log[from + 1].at - log[from].at >= 0.25);   // the correct-answer sound was waited for
        QCOMPARE(iScore, 1);
        QCOMPARE(iQuestionsRemaining, 9);
        QCOMPARE(w->StaticText2->Text(), fw::String("Score: 1"));
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 9"));
        QCOMPARE(w->iMyAnswer, 0);
        QCOMPARE(pacing.frames, frames);   // nothing slid
        CheckAsking(w);
    }

    // A wrong answer for each correct canvas: where it slides, in how many steps,
    // where the hidden lower row goes, and how "Continue" puts everything back.
    void wrongAnswerSlidesTheCorrectCanvas_data() {
        QTest::addColumn<int>("correct");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<long>("steps");
        QTest::addColumn<int>("canvas5Left");
        QTest::addColumn<int>("canvas6Left");
        QTest::newRow("answer 1") << 1 << QPoint(167, 224) << 62L << -57 << 390;
        QTest::newRow("answer 2") << 2 << QPoint(170, 224) << 60L << -57 << 390;
        QTest::newRow("answer 3") << 3 << QPoint(167, 238) << 62L << 167 << 290;
        QTest::newRow("answer 4") << 4 << QPoint(170, 240) << 60L << 43 << 170;
    }
    void wrongAnswerSlidesTheCorrectCanvas() {
        QFETCH(int, correct);
        QFETCH(QPoint, end);
        QFETCH(long, steps);
        QFETCH(int, canvas5Left);
        QFETCH(int, canvas6Left);
        wRhythm1* w = NewRound(10);
        PresentWithCorrectCanvas(w, correct);
        const fw::Sound problem = sndTheSound;
        const size_t from = fw::testing::PlayLog().size();
        // The slide crosses the other pictures' places: they are gone before its first step.
        std::vector<int> shownAtFirstStep;
        ActAt firstStep;
        firstStep.atFrame = 1;
        firstStep.act = [&] {
            for (int k = 1; k <= 4; ++k)
                if (AnswerCanvas(w, k)->Visible()) shownAtFirstStep.push_back(k);
        };
        fw::testing::SetPacing(&firstStep);
        Click(AnswerCanvas(w, WrongAnswerFor(correct)));
        fw::testing::SetPacing(&pacing);

        QCOMPARE(firstStep.frames, steps);
        QCOMPARE(shownAtFirstStep, std::vector<int>{correct});
        fw::Canvas* slid = AnswerCanvas(w, correct);
        QCOMPARE(PlaceOf(slid), end);
        QVERIFY(slid->Visible());
        for (int k = 1; k <= 4; ++k)
            if (k != correct) QVERIFY(!AnswerCanvas(w, k)->Visible());
        QCOMPARE(w->Canvas5->Left(), canvas5Left);
        QCOMPARE(w->Canvas6->Left(), canvas6Left);
        QVERIFY(!w->bAnswer);
        QCOMPARE(w->StaticText1->Text(), fw::String("The correct answer was "));
        QCOMPARE(w->StaticText1->TextColor(), fw::RGB(0xFF, 0, 0));
        QVERIFY(w->StaticText4->Visible());
        QCOMPARE(PlaceOf(w->PushButton1), QPoint(170, 342));
        QVERIFY(w->PushButton1->Visible() && w->PushButton1->Enabled());
        QCOMPARE(fw::testing::PlayLog().size(), from + 1);
        QCOMPARE(fw::testing::PlayLog().back().name, fw::String("sWrongLaser.wav"));
        QCOMPARE(fw::testing::PlayLog().back().volume, 45);
        QCOMPARE(iScore, 0);
        QCOMPARE(iQuestionsRemaining, 10);
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 10"));

        // A click on the slid canvas is not judged: only the answer number changes.
        Click(slid);
        QCOMPARE(w->iMyAnswer, correct);
        QCOMPARE(fw::testing::PlayLog().size(), from + 1);
        QCOMPARE(PlaceOf(slid), end);
        QCOMPARE(iScore, 0);

        drill::Click(w->PushButton1);   // "Continue"
        QCOMPARE(iQuestionsRemaining, 9);
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 9"));
        const auto& log = fw::testing::PlayLog();
        QCOMPARE(log.size(), from + 3);
        QCOMPARE(log[from + 1].name, fw::String("sContinue.wav"));
        QCOMPARE(log[from + 1].volume, 80);
        QCOMPARE(log[from + 2].name, sndTheSound.Name());
        QVERIFY(!(sndTheSound == problem));
        QCOMPARE(PlaceOf(w->PushButton1), QPoint(170, 442));
        QCOMPARE(w->iMyAnswer, 0);
        CheckAsking(w);
    }

    // Input aimed at the window while it judges is dropped, so no problem is judged twice.
    void clicksWhileAClickIsJudgedAreDropped_data() {
        QTest::addColumn<bool>("wrong");
        QTest::newRow("during the correct-answer sound") << false;
        QTest::newRow("during the slide") << true;
    }
    void clicksWhileAClickIsJudgedAreDropped() {
        QFETCH(bool, wrong);
        wRhythm1* w = NewRound(10);
        PresentWithCorrectCanvas(w, 2);
        const size_t from = fw::testing::PlayLog().size();
        bool during = false;
        ActAt clickMidway;
        fw::testing::SetPacing(&clickMidway);
        if (wrong) {
            clickMidway.atFrame = 30;
            clickMidway.act = [&] {
                during = w->RunningHandlers();
                Click(w->Canvas4);   // the sliding canvas itself
            };
            Click(w->Canvas1);
            QCOMPARE(clickMidway.frames, 60L);
            QCOMPARE(w->iMyAnswer, 1);
            QVERIFY(!w->bAnswer);
            QCOMPARE(PlaceOf(w->Canvas4), QPoint(170, 224));
            QCOMPARE(drill::PlaysSince(from, "sWrongLaser"), 1);
            QCOMPARE(drill::PlaysSince(from, "m"), 0);
        } else {
            clickMidway.atYield = 5;
            clickMidway.act = [&] {
                during = w->RunningHandlers() && sCorrectOctaves().IsPlaying();
                Click(w->Canvas1);
            };
            Click(w->Canvas4);
            QVERIFY(w->bAnswer);
            QCOMPARE(iScore, 1);
            QCOMPARE(iQuestionsRemaining, 9);
            QCOMPARE(drill::PlaysSince(from, "sCorrectOctaves"), 1);
            QCOMPARE(drill::PlaysSince(from, "sWrongLaser"), 0);
            QCOMPARE(drill::PlaysSince(from, "m"), 1);
        }
        fw::testing::SetPacing(&pacing);
        QVERIFY(during);
    }

    void handlersOutOfTurnChangeNothing() {
        wRhythm1* w = NewRound(10);
        const int beeps = fw::testing::BeepCount();
        const size_t plays = fw::testing::PlayLog().size();
        w->iMyAnswer = 0;   // judging without a click only beeps
        w->mRhythmClicked();
        QCOMPARE(fw::testing::BeepCount(), beeps + 1);
        w->PushButton1_Action();   // "Continue" while an answer is awaited
        QCOMPARE(fw::testing::PlayLog().size(), plays);
        QCOMPARE(iScore, 0);
        QCOMPARE(iQuestionsRemaining, 10);
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 10"));
        CheckAsking(w);
    }

    void listenReplaysTheProblemSound() {
        wRhythm1* w = NewRound(10);
        const fw::Sound problem = sndTheSound;
        const size_t from = fw::testing::PlayLog().size();
        drill::Click(w->BevelButton1);   // while it plays
        QTRY_VERIFY(!problem.IsPlaying());
        drill::Click(w->BevelButton1);   // after it ended
        Click(AnswerCanvas(w, WrongAnswerFor(w->iCorrectAnswerIs)));
        drill::Click(w->BevelButton1);   // while the correct answer is shown
        std::vector<std::pair<fw::String, int>> plays;
        const auto& log = fw::testing::PlayLog();
        for (size_t i = from; i < log.size(); ++i) plays.emplace_back(log[i].name, log[i].volume);
        const fw::String name = problem.Name();
        QCOMPARE(plays, (std::vector<std::pair<fw::String, int>>{
                            {name, 100}, {name, 100}, {"sWrongLaser.wav", 45}, {name, 100}}));
    }

    void aWrongLastAnswerLetsTheSoundsEndBeforeTheResults() {
        wRhythm1* w = NewRound(10);
        iQuestionsRemaining = 1;   // as after nine answers
        PresentWithCorrectCanvas(w, 3);
        Click(w->Canvas1);
        const size_t from = fw::testing::PlayLog().size();
        const double wrongAt = fw::testing::PlayLog().back().at;
        drill::Click(w->PushButton1);
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 0"));
        QVERIFY(w->IsClosed());
        QVERIFY(!bRhythm1IsOpen);
        QVERIFY(drill::IsOpen<wResults>());
        const auto& log = fw::testing::PlayLog();
        QCOMPARE(log.size(), from + 1);   // nothing but the results' chime
        QCOMPARE(log[from].name, fw::String("sChime.wav"));
        QVERIFY(log[from].at - wrongAt >= 0.4);
        // Nothing was put back.
        QCOMPARE(PlaceOf(w->Canvas5), QPoint(167, 238));
        QVERIFY(!w->Canvas1->Visible());
        QCOMPARE(iQuestionsRemaining, 0);
    }

    void endThisRound_data() {
        QTest::addColumn<QString>("moment");
        QTest::newRow("while the problem sound plays") << "problem sound";
        QTest::newRow("during the correct-answer sound") << "correct answer";
        QTest::newRow("during the slide") << "slide";
        QTest::newRow("while the correct answer is shown") << "correction";
        QTest::newRow("during the Continue sound") << "continue";
        QTest::newRow("while the next problem is drawn again") << "draw";
    }
    void endThisRound() {
        QFETCH(QString, moment);
        wRhythm1* w = NewRound(10);
        iScore = 3;   // the chooser sets it back to 0
        const size_t from = fw::testing::PlayLog().size();
        bool ended = false;
        if (moment == "problem sound") {
            QVERIFY(sndTheSound.IsPlaying());
            ended = drill::EndThisRound();
            QVERIFY(!sndTheSound.IsPlaying());
        } else if (moment == "correct answer") {
            ActAt endMidway;
            endMidway.atYield = 5;
            endMidway.act = [&] { ended = sCorrectOctaves().IsPlaying() && drill::EndThisRound(); };
            fw::testing::SetPacing(&endMidway);
            Click(AnswerCanvas(w, w->iCorrectAnswerIs));
            fw::testing::SetPacing(&pacing);
            QCOMPARE(iQuestionsRemaining, 10);   // the wait ended there: nothing counted
        } else if (moment == "slide") {
            ActAt endMidway;
            endMidway.atFrame = 20;
            endMidway.act = [&] { ended = drill::EndThisRound(); };
            fw::testing::SetPacing(&endMidway);
            Click(AnswerCanvas(w, WrongAnswerFor(w->iCorrectAnswerIs)));
            fw::testing::SetPacing(&pacing);
            QCOMPARE(endMidway.frames, 20L);   // the slide stopped there
            QVERIFY(!w->PushButton1->Visible());
        } else if (moment == "continue") {
            Click(AnswerCanvas(w, WrongAnswerFor(w->iCorrectAnswerIs)));
            ActAt endMidway;
            endMidway.atYield = 5;
            endMidway.act = [&] { ended = sContinue().IsPlaying() && drill::EndThisRound(); };
            fw::testing::SetPacing(&endMidway);
            drill::Click(w->PushButton1);
            fw::testing::SetPacing(&pacing);
            QVERIFY(w->PushButton1->Visible() && !w->bAnswer);   // nothing put away
        } else if (moment == "draw") {
            ended = drill::EndThisRoundWhileDrawingAgain(w, [&] { Click(AnswerCanvas(w, w->iCorrectAnswerIs)); });
        } else {
            Click(AnswerCanvas(w, WrongAnswerFor(w->iCorrectAnswerIs)));
            ended = drill::EndThisRound();
        }
        QVERIFY(ended);
        QVERIFY(w->IsClosed());
        QVERIFY(!bRhythm1IsOpen);
        QVERIFY(drill::IsOpen<wChooseLevel>());
        QVERIFY(!drill::IsOpen<wResults>());
        QVERIFY(!drill::IsOpen<wRhythm1>());
        QCOMPARE(iScore, 0);
        // "Continue" and a correct answer count the problem before they wait or draw.
        QCOMPARE(iQuestionsRemaining, moment == "continue" || moment == "draw" ? 9 : 10);
        QCOMPARE(drill::PlaysSince(from, "m"), 0);   // no further problem
    }

    // From a real chooser. The first problem is never drawn twice, so its presentation
    // inside "Begin" does not yield: the command comes the instant after "Begin".
    void endThisRoundRightAfterBegin() {
        endround::EndThisRoundFromChooser<wRhythm1>(&wChooseLevel::RadioButton1, bRhythm1IsOpen, 0);
    }

    // The shipped pacing: one slide step a display frame, about a second for the slide.
    void theSlideTakesAboutASecond() {
        wRhythm1* w = NewRound(10);
        PresentWithCorrectCanvas(w, 2);
        fw::testing::SetPacing(nullptr);
        QElapsedTimer clock;
        clock.start();
        Click(w->Canvas1);
        const qint64 ms = clock.elapsed();
        fw::testing::SetPacing(&pacing);
        QCOMPARE(PlaceOf(w->Canvas4), QPoint(170, 224));
        QVERIFY2(ms >= 800 && ms <= 5000, qPrintable(QString::number(ms)));
    }
};

QV_TEST_MAIN(TestRhythm1)
#include "tst_rhythm1.moc"
