// The scale recognition window, opened through its accessor (no chooser control
// opens it): every answer takes the wrong-answer path with its sliding strip.
#include "App.h"
#include "Catalog.h"
#include "DrillFixture.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wResults.h"
#include "wScale.h"

namespace {

// Counts yields and notes where the strip stands at every redraw, and how many
// yields came between one redraw and the next.
struct StripPacing : fw::testing::CountingPacing {
    wScale* w = nullptr;
    std::vector<int> tops;
    std::vector<long> yieldsAtFrame;
    void Frame() override {
        ++frames;
        tops.push_back(w->Canvas3->Top());
        yieldsAtFrame.push_back(yields);
    }
    void Reset() {
        tops.clear();
        yieldsAtFrame.clear();
        yields = frames = 0;
    }
};

std::vector<int> Steps(int from, int to) {
    std::vector<int> v;
    for (int t = from; t != to;) v.push_back(t += from < to ? 1 : -1);
    return v;
}

}  // namespace

class TestScale : public QObject {
    Q_OBJECT
    drill::Resources resources;
    StripPacing pacing;

    wScale* NewRound(int total, int score = 0) {
        iTotalQuestions = total;
        iScore = score;
        wScale* w = wScale::Instance();
        pacing.w = w;
        w->Show();
        if (!QTest::qWaitForWindowActive(w->Widget())) qWarning("the drill window did not become active");
        return w;
    }
    std::vector<fw::RadioButton*> Answers(wScale* w) {
        return {w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4};
    }

    // The strip moved one pixel per redraw, with 501 yields after each: none before
    // the first redraw counted from `yieldsBefore`, none after the last but its 501.
    void CheckSlide(const std::vector<int>& expectedTops, long yieldsBefore) {
        QCOMPARE(pacing.tops, expectedTops);
        QCOMPARE(pacing.frames, 100L);
        QCOMPARE(pacing.yieldsAtFrame.front(), yieldsBefore);
        for (size_t i = 1; i < pacing.yieldsAtFrame.size(); ++i)
            QCOMPARE(pacing.yieldsAtFrame[i] - pacing.yieldsAtFrame[i - 1], 501L);
        QCOMPARE(pacing.yields - pacing.yieldsAtFrame.back(), 501L);
    }

private slots:
    void initTestCase() {
        resources.InterfaceMedia();
        resources.Sound("CMajChord.wav", 3.0);
        fw::testing::SetGestalt(std::nullopt);
        fw::testing::SetPacing(&pacing);
        _Startup();
        CloseEveryWindow();
    }

    void cleanup() {
        CloseEveryWindow();
        for (fw::Sound s : {sndTheSound, sContinue(), sWrongLaser()}) s.Stop();
        pacing.Reset();
    }

    void opensWithItsRecordTextsAndPlaysNothing() {
        fw::testing::ClearPlayLog();
        wScale* w = NewRound(15, 4);
        QVERIFY(bScaleIsOpen);
        QCOMPARE(w->Title(), fw::String("Scale Recognition"));
        QCOMPARE(w->Content()->size(), QSize(589, 400));
        QCOMPARE(w->StaticText1->Text(), fw::String("Question goes here."));
        QCOMPARE(w->StaticText2->Text(), fw::String("Score: 4"));
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 15"));
        QCOMPARE(iQuestionsRemaining, 15);
        for (fw::RadioButton* r : Answers(w)) {
            QCOMPARE(r->Caption(), fw::String("-/-"));
            QVERIFY(!r->Value() && r->Enabled());
            QCOMPARE(r->TextFont(), fw::String("Geneva"));
        }
        QVERIFY(w->PushButton1->Enabled());
        QVERIFY(!w->PushButton2->Visible() && !w->PushButton2->Enabled());
        QVERIFY(!w->StaticText4->Visible());
        QVERIFY(w->Canvas3->Visible());
        QCOMPARE(w->Canvas3->Top(), 370);
        QVERIFY(w->FindControl("BevelButton1") == nullptr);   // no LISTEN button
        QVERIFY(fw::testing::PlayLog().empty());
        QVERIFY(std::none_of(w->bProblemAsked.begin(), w->bProblemAsked.end(), [](bool b) { return b; }));
        Menu::Instance()->UpdateEnabling();
        QVERIFY(w->FileEndThisRound()->Enabled());
        w->Close();
        QVERIFY(!bScaleIsOpen);
    }

    void enterWithNothingSelectedOnlyBeeps() {
        wScale* w = NewRound(10);
        const int beeps = fw::testing::BeepCount();
        const size_t plays = fw::testing::PlayLog().size();
        QTest::keyClick(w->Widget(), Qt::Key_Return);
        QTest::keyClick(w->Widget(), Qt::Key_Return);
        QCOMPARE(fw::testing::BeepCount(), beeps + 2);
        QCOMPARE(fw::testing::PlayLog().size(), plays);
        QCOMPARE(pacing.frames, 0L);
        QCOMPARE(w->Canvas3->Top(), 370);
        QVERIFY(!w->StaticText4->Visible());
        QCOMPARE(iQuestionsRemaining, 10);
    }

    void anAnswerSlidesTheStripOutAndOKBringsItBack() {
        wScale* w = NewRound(10, 2);
        drill::Click(w->RadioButton2);
        drill::Click(w->RadioButton4);   // the last choice counts
        QCOMPARE(w->iMyAnswer, 4);

        pacing.Reset();
        const size_t from = fw::testing::PlayLog().size();
        QTest::keyClick(w->Widget(), Qt::Key_Return);
        QCOMPARE(fw::testing::PlayLog().size(), from + 1);
        QCOMPARE(fw::testing::PlayLog().back().name, fw::String("sWrongLaser.wav"));
        QCOMPARE(fw::testing::PlayLog().back().volume, 45);
        CheckSlide(Steps(370, 470), 0);
        QCOMPARE(w->Canvas3->Top(), 470);
        QVERIFY(!w->Canvas3->Visible());
        for (fw::RadioButton* r : Answers(w)) QVERIFY(!r->Enabled() && r->Value() == (r == w->RadioButton4));
        QVERIFY(w->StaticText4->Visible());
        QVERIFY(w->StaticText4->Text().empty());
        QVERIFY(w->PushButton2->Visible() && w->PushButton2->Enabled());
        QVERIFY(!w->PushButton1->Enabled());
        QCOMPARE(iScore, 2);
        QCOMPARE(iQuestionsRemaining, 10);

        pacing.Reset();
        QTest::keyClick(w->Widget(), Qt::Key_Return);   // "OK", the enabled default button
        QCOMPARE(fw::testing::PlayLog().back().name, fw::String("sContinue.wav"));
        QCOMPARE(fw::testing::PlayLog().back().volume, 80);
        CheckSlide(Steps(470, 370), pacing.yieldsAtFrame.front());   // after the click's wait
        QVERIFY(pacing.yieldsAtFrame.front() > 0);
        QCOMPARE(w->Canvas3->Top(), 370);
        QVERIFY(w->Canvas3->Visible());
        QVERIFY(!w->StaticText4->Visible());
        QVERIFY(!w->PushButton2->Visible() && !w->PushButton2->Enabled());
        for (fw::RadioButton* r : Answers(w)) QVERIFY(r->Enabled() && !r->Value());
        QVERIFY(w->PushButton1->Enabled());
        QCOMPARE(w->iMyAnswer, 4);
        QCOMPARE(iQuestionsRemaining, 9);
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 9"));
        QCOMPARE(iScore, 2);
    }

    // Nothing is ever right here: the round ends with the score it started with, and
    // the results window names no drill.
    void aRoundEndsInTheResultsWithTheScoreUnchanged() {
        iPracticeMode = 5;
        wScale* w = NewRound(10, 3);
        size_t lastOK = 0;
        for (int i = 0; i < 10; ++i) {
            drill::Click(Answers(w)[i % 4]);
            drill::Click(w->PushButton1);
            pacing.Reset();
            lastOK = fw::testing::PlayLog().size();
            drill::Click(w->PushButton2);
        }
        QCOMPARE(pacing.frames, 0L);   // the last "OK" leaves the strip out of the window
        // and plays no click: the results window's chime is the only sound after it.
        QCOMPARE(fw::testing::PlayLog().size(), lastOK + 1);
        QCOMPARE(fw::testing::PlayLog().back().name, fw::String("sChime.wav"));
        QCOMPARE(w->Canvas3->Top(), 470);
        QCOMPARE(w->StaticText3->Text(), fw::String("Questions Remaining: 0"));
        QCOMPARE(w->StaticText2->Text(), fw::String("Score: 3"));
        QCOMPARE(iScore, 3);
        wResults* results = static_cast<wResults*>(fw::Window::Find(typeid(wResults)));
        QVERIFY(results);
        QCOMPARE(results->StaticText1->Text(), fw::String("\nYou scored 3 correct out of 10 questions."));
        QVERIFY(!w->IsClosed());   // the results window closes only the four chooser drills
        iPracticeMode = 1;
    }

    void endThisRoundLeavesAPlayingSoundPlaying() {
        wScale* w = NewRound(10, 5);
        sndTheSound = CMajChord();
        sndTheSound.Play();
        QVERIFY(drill::EndThisRound());
        QVERIFY(sndTheSound.IsPlaying());
        QVERIFY(drill::IsOpen<wChooseLevel>());
        QVERIFY(!drill::IsOpen<wResults>());
        QCOMPARE(iScore, 0);
        QCOMPARE(iQuestionsRemaining, 10);
        QVERIFY(!w->IsClosed());   // the chooser closes only the four drills it offers
    }
};

QV_TEST_MAIN(TestScale)
#include "tst_scale.moc"
