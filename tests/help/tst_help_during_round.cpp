// Help, About and the explanation pages opened in the middle of an interval round,
// also while a handler of the drill waits: the round goes on to its results, and
// the help windows stay open beside the next chooser.
#include "App.h"
#include "Catalog.h"
#include "HelpTesting.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wAbout.h"
#include "wChooseLevel.h"
#include "wHelp.h"
#include "wHelpChords.h"
#include "wHelpIntervals.h"
#include "wInterval.h"
#include "wResults.h"

#include <QMainWindow>
#include <QTimer>

using namespace helptest;

namespace {
void Click(fw::RadioButton* r) { QTest::mouseClick(r->Widget(), Qt::LeftButton, {}, QPoint(8, r->Height() / 2)); }

fw::RadioButton* Answer(wInterval* w, bool correct) {
    for (const auto& c : w->Controls())
        if (auto* r = dynamic_cast<fw::RadioButton*>(c.get())) {
            const bool match = QString::fromStdString(r->Caption()).toLower().toStdString() == w->sCorrectAnswerIs;
            if (match == correct) return r;
        }
    return nullptr;
}
}  // namespace

class TestHelpDuringRound : public QObject {
    Q_OBJECT
    fw::testing::CountingPacing pacing;

private slots:
    void initTestCase() {
        QVERIFY(fw::_GetApplicationBundleResources());
        fw::testing::SetPacing(&pacing);
        fw::testing::SeedRnd(11);
        _Startup();
    }

    void theRoundGoesOnToItsResults() {
        bool openedDuringAWait = false;
        wChooseLevel* chooser = Open<wChooseLevel>();
        Click(chooser->RadioButton4);
        QTest::keyClick(chooser->Widget(), Qt::Key_Return);   // "Begin": ten interval problems
        wInterval* w = Open<wInterval>();
        QVERIFY(w);

        for (int i = 0; i < 10; ++i) {
            const bool correct = i % 3 != 2;   // seven right, three wrong
            if (i == 1) {
                // Every item opened from the drill window, between two problems.
                const int score = iScore, remaining = iQuestionsRemaining;
                Choose(QVAHelp());
                Choose(AppleAbout());
                Choose(HelpIntervals());
                Choose(HelpChords());
                QVERIFY(Open<wHelp>() && Open<wAbout>() && Open<wHelpIntervals>() && Open<wHelpChords>());
                QCOMPARE(iScore, score);
                QCOMPARE(iQuestionsRemaining, remaining);
                QVERIFY(!w->IsClosed());
                Click(Open<wHelp>()->StaticText7);
            }
            if (i == 4) {
                // While "OK" waits for its sound, the help window comes to the front and shows a topic.
                QTimer::singleShot(5, [w, &openedDuringAWait] {
                    openedDuringAWait = w->RunningHandlers();
                    Choose(QVAHelp());
                    Click(Open<wHelp>()->StaticText2);
                });
            }
            Click(Answer(w, correct));
            Click(w->PushButton1);
            if (!correct) Click(w->PushButton2);
        }

        QVERIFY(openedDuringAWait);
        QVERIFY(w->IsClosed());
        wResults* results = Open<wResults>();
        QVERIFY(results);
        QCOMPARE(results->StaticText1->Text(),
                 std::string("Interval Identification\nYou scored 7 correct out of 10 questions."));
        QCOMPARE(Open<wHelp>()->EditField1->Text(), ReadMeFirstMac1());

        Click(results->PushButton1);   // "More Practice"
        QVERIFY(Open<wChooseLevel>());
        QCOMPARE(iScore, 0);
        for (fw::Window* info : std::initializer_list<fw::Window*>{Open<wHelp>(), Open<wAbout>(), Open<wHelpIntervals>(),
                                                                   Open<wHelpChords>()})
            QVERIFY(info && !info->IsClosed() && info->Widget()->isVisible());
        QCOMPARE(fw::Window::OpenWindows().size(), size_t(5));
    }
};

QV_TEST_MAIN(TestHelpDuringRound)
#include "tst_help_during_round.moc"
