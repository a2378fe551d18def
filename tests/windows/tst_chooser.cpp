// The chooser: what it selects when it opens, what its buttons write, and "Begin".
#include "App.h"
#include "ResourceFixture.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wInterval.h"
#include "WindowDriving.h"

#include <QMainWindow>

namespace {

// Lists every sound played since the log was last cleared, as name@volume. One comparison then
// checks the order, the file and the volume together.
std::vector<std::string> Played() {
    std::vector<std::string> names;
    for (const auto& p : fw::testing::PlayLog()) names.push_back(p.name + "@" + std::to_string(p.volume));
    return names;
}

// Lists the checked radio buttons in a fixed order: the drill buttons first, then the round
// lengths 6 to 9. A result therefore always names the drill before the length.
std::vector<fw::RadioButton*> Selected(wChooseLevel* w) {
    std::vector<fw::RadioButton*> on;
    for (auto* r : {w->RadioButton1, w->RadioButton2, w->RadioButton4, w->RadioButton5, w->RadioButton6,
                    w->RadioButton7, w->RadioButton8, w->RadioButton9})
        if (r->Value()) on.push_back(r);
    return on;
}
}  // namespace

class TestChooser : public QObject {
    Q_OBJECT
    fixtures::ResourceFolder res;
    // Handed to SetPacing in initTestCase, before _Startup runs.
    fw::testing::CountingPacing pacing;

private slots:
    void initTestCase() {
        res.InterfaceMedia();
        fw::testing::SetPacing(&pacing);
        // The media and the pacing are set up first, so that everything _Startup does already sees
        // them.
        _Startup();
    }

    // Slots run in the order they are declared and share the globals and the open windows. Each
    // later case starts from whatever the earlier ones clicked and opened.
    void theFirstChooserSelectsTheFirstDrillAndTen() {
        wChooseLevel* w = wChooseLevel::Instance();
        QCOMPARE(iPracticeMode, 1);
        QCOMPARE(iTotalQuestions, 0);
        QCOMPARE(Selected(w), (std::vector<fw::RadioButton*>{w->RadioButton1, w->RadioButton6}));
        QCOMPARE(w->StaticText3->Text(), std::string("Version 1.9.8"));
        QCOMPARE(w->Title(), std::string(""));
        QCOMPARE(w->Content()->size(), QSize(560, 338));
        // The round-length row was moved into its box and enabled.
        QCOMPARE(QPoint(w->StaticText4->Left(), w->StaticText4->Top()), QPoint(187, 245));
        // The four length buttons sit on one row at y 273. Their left edges step by 90, 86 and 91.
        int lefts[] = {184, 274, 360, 451}, i = 0;
        for (auto* r : {w->RadioButton6, w->RadioButton7, w->RadioButton8, w->RadioButton9}) {
            QCOMPARE(QPoint(r->Left(), r->Top()), QPoint(lefts[i++], 273));
            QVERIFY(r->Enabled());
        }
        QVERIFY(w->Canvas1->Backdrop() && w->Canvas2->Backdrop());
    }

    void drillButtonsWriteTheModeAfterTheirClick() {
        wChooseLevel* w = wChooseLevel::Instance();
        fw::testing::ClearPlayLog();
        // Each drill click writes iPracticeMode: RadioButton4 gives 3, RadioButton2 gives 4,
        // RadioButton5 gives 2 and RadioButton1 gives 1.
        Click(w->RadioButton4);
        QCOMPARE(iPracticeMode, 3);
        Click(w->RadioButton2);
        QCOMPARE(iPracticeMode, 4);
        QCOMPARE(Selected(w), (std::vector<fw::RadioButton*>{w->RadioButton2, w->RadioButton6}));
        Click(w->RadioButton7);   // a length button only clicks
        QCOMPARE(iTotalQuestions, 0);
        // The log was cleared before three clicks: two drill clicks and one length click. Each of
        // them played sContinue at volume 80.
        QCOMPARE(Played(), (std::vector<std::string>{"sContinue.wav@80", "sContinue.wav@80", "sContinue.wav@80"}));
        Click(w->RadioButton5);
        QCOMPARE(iPracticeMode, 2);
        Click(w->RadioButton1);
        QCOMPARE(iPracticeMode, 1);
    }

    void beginOpensTheChordDrillWithTheChosenLength() {
        wChooseLevel* w = wChooseLevel::Instance();
        Click(w->RadioButton4);
        Click(w->RadioButton2);
        QCOMPARE(iPracticeMode, 4);
        Click(w->RadioButton7);
        // The length click alone left iTotalQuestions at 0. Only Begin turns RadioButton7 into 15
        // questions, and mode 4 opens the chord drill.
        QTest::mouseClick(w->PushButton1->Widget(), Qt::LeftButton);
        QCOMPARE(iTotalQuestions, 15);
        QVERIFY(bChordIsOpen);
        QCOMPARE(iQuestionsRemaining, 15);
        QVERIFY(w->IsClosed());
    }

    // Return acts as Begin: mode 3 opens the interval drill. The chime is the first sound logged
    // after the clear.
    void returnBeginsTheRoundAfterTheChime() {
        wChooseLevel* w = wChooseLevel::Instance();
        Click(w->RadioButton4);
        Click(w->RadioButton7);
        fw::testing::ClearPlayLog();
        QTest::keyClick(w->Widget(), Qt::Key_Return);
        QCOMPARE(iTotalQuestions, 15);
        QVERIFY(bIntervalIsOpen);
        QVERIFY(w->IsClosed());
        QCOMPARE(iQuestionsRemaining, 15);
        QCOMPARE(fw::testing::PlayLog().front().name, std::string("sChime.wav"));
        QCOMPARE(fw::testing::PlayLog().front().volume, 80);
    }

    void aNewChooserClosesTheDrillAndKeepsTheLastChoices() {
        QVERIFY(bIntervalIsOpen);
        // The score and the total are set by hand. This makes iScore's reset visible, and it shows
        // that the new chooser picks its length button from iTotalQuestions: 20 selects
        // RadioButton8, not the RadioButton7 clicked last.
        iScore = 7;
        iTotalQuestions = 20;
        wChooseLevel* w = wChooseLevel::Instance();
        QVERIFY(!bIntervalIsOpen);
        QCOMPARE(iScore, 0);
        QCOMPARE(Selected(w), (std::vector<fw::RadioButton*>{w->RadioButton4, w->RadioButton8}));
    }

    // A picture that loaded once is kept: its file going missing changes nothing.
    void aLoadedPictureOutlivesItsFile() {
        // Keeps the picture value taken before the file is removed. After Close, Instance builds
        // another chooser, and the equality shows that it reused that same picture.
        const fw::Picture before = wChooseLevel::Instance()->Canvas2->Backdrop();
        QVERIFY(before);
        QFile::remove(res.Path("ear33percent.pict"));
        wChooseLevel::Instance()->Close();
        QVERIFY(wChooseLevel::Instance()->Canvas2->Backdrop() == before);
    }
};

QV_TEST_MAIN(TestChooser)
#include "tst_chooser.moc"
