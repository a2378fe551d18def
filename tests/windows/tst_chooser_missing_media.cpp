// The chooser and the results window with none of the interface media in the resource
// folder: no pictures, and no sound to wait for, so nothing waits. Sounds are tried once
// per run, so this is a program of its own.
#include "App.h"
#include "ResourceFixture.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wInterval.h"
#include "wResults.h"
#include "WindowDriving.h"

#include <QMainWindow>

#include <functional>

namespace {

// Counts the yields and notes, at the first one, whatever the test asks.
struct FirstYield : fw::testing::CountingPacing {
    std::function<void()> look;
    void AfterYield() override {
        if (yields++ == 0 && look) look();
    }
};
}  // namespace

class TestChooserMissingMedia : public QObject {
    Q_OBJECT
    fixtures::ResourceFolder emptyFolder;
    FirstYield pacing;

private slots:
    void initTestCase() {
        fw::testing::SetGestalt(std::nullopt);
        fw::testing::SetPacing(&pacing);
        _Startup();
    }
    void init() {
        pacing.yields = 0;
        pacing.look = nullptr;
    }

    void theChooserOpensWithoutItsPictures() {
        wChooseLevel* w = Open<wChooseLevel>();
        QVERIFY(w);
        QVERIFY(!w->Canvas1->Backdrop());
        QVERIFY(!w->Canvas2->Backdrop());
        QCOMPARE(w->StaticText3->Text(), std::string("Version 1.9.8"));
        QVERIFY(w->RadioButton1->Value() && w->RadioButton6->Value());
        QVERIFY(w->RadioButton9->Enabled());
    }

    void drillButtonsWriteTheModeAtOnce() {
        wChooseLevel* w = Open<wChooseLevel>();
        Click(w->RadioButton2);
        QCOMPARE(iPracticeMode, 4);
        Click(w->RadioButton9);
        Click(w->RadioButton4);
        QCOMPARE(iPracticeMode, 3);
        QCOMPARE(pacing.yields, 0L);
        QVERIFY(fw::testing::PlayLog().empty());
    }

    void beginOpensTheDrillAtOnce() {
        wChooseLevel* w = Open<wChooseLevel>();
        bool drillAtFirstYield = false;
        pacing.look = [&] { drillAtFirstYield = Open<wInterval>() != nullptr; };   // its pause yields
        Click(w->PushButton1);
        QVERIFY(drillAtFirstYield);
        QVERIFY(w->IsClosed());
        QVERIFY(bIntervalIsOpen);
        QCOMPARE(iTotalQuestions, 25);
        QCOMPARE(iQuestionsRemaining, 25);
        QVERIFY(fw::testing::PlayLog().empty());
    }

    void theResultsOpenWithoutAChimeAndMorePracticeGoesOnAtOnce() {
        iScore = 3;
        wResults* w = wResults::Instance();
        QVERIFY(!bIntervalIsOpen);
        QCOMPARE(w->StaticText1->Text(), std::string("Interval Identification\nYou scored 3 correct out of 25 questions."));
        Click(w->PushButton1);
        QVERIFY(w->IsClosed());
        QVERIFY(Open<wChooseLevel>());
        QCOMPARE(pacing.yields, 0L);
        QVERIFY(fw::testing::PlayLog().empty());
    }

    // Pictures are looked for again until they load: one put in place later is shown.
    void aPictureThatAppearsLaterIsShownByTheNextChooser() {
        emptyFolder.Picture("ear33percent.pict", 160, 248);
        Open<wChooseLevel>()->Close();
        wChooseLevel* w = wChooseLevel::Instance();
        QVERIFY(w->Canvas2->Backdrop());
        QVERIFY(!w->Canvas1->Backdrop());
    }
};

QV_TEST_MAIN(TestChooserMissingMedia)
#include "tst_chooser_missing_media.moc"
