// A whole chord round as a student plays it, with the generated media: from the first
// chooser through ten problems typed on the keypad to the results and the next chooser.
#include "App.h"
#include "Catalog.h"
#include "TestMain.h"
#include "mGlobals.h"
#include "wChooseLevel.h"
#include "wChord.h"
#include "wResults.h"
#include "WindowDriving.h"

#include <QMainWindow>
#include <QRegularExpression>

namespace {

// The recording the prompt's chord calls for: "F# Minor - F# _ C#" is FshaMinChord.
std::string RecordingNamedBy(const std::string& prompt) {
    static const QRegularExpression re("^(\\S+) (Maj|Min|Aug|Dim)");
    const auto m = re.match(QString::fromStdString(prompt));
    const QString root = m.captured(1) == "C#" ? "Csh" : m.captured(1) == "F#" ? "Fsha" : m.captured(1);
    return (root + m.captured(2) + "Chord.wav").toStdString();
}

}  // namespace

class TestChordRound : public QObject {
    Q_OBJECT
    fw::testing::CountingPacing pacing;   // the 650-yield pauses need not take their 0.7 s here

private slots:
    void initTestCase() {
        QVERIFY(fw::_GetApplicationBundleResources());
        fw::testing::SetPacing(&pacing);
        fw::testing::SeedRnd(11);
        _Startup();
    }

    void sevenOfTenThenMorePractice() {
        wChooseLevel* chooser = Open<wChooseLevel>();
        QVERIFY(chooser);
        Click(chooser->RadioButton2);
        QCOMPARE(iPracticeMode, 4);
        QTest::keyClick(chooser->Widget(), Qt::Key_Return);   // "Begin"
        QVERIFY(chooser->IsClosed());
        wChord* w = Open<wChord>();
        QVERIFY(w);
        QCOMPARE(w->Title(), std::string("Chord Building"));
        QCOMPARE(w->StaticText3->Text(), std::string("Questions Remaining: 10"));

        for (int i = 0; i < 10; ++i) {
            QVERIFY(sndTheSound);
            QCOMPARE(sndTheSound.Name(), RecordingNamedBy(w->StaticText5->Text()));
            const bool correct = i % 4 != 1;
            const std::string expected = w->sCorrectAnswerIs;
            // A wrong note: the expected one's letter with an accidental it does not have.
            Type(w, correct ? expected : expected.substr(0, 1) + (expected.size() > 1 && expected[1] == '#' ? "b" : "#"));
            if (i == 2) Click(w->BevelButton1);   // LISTEN replays the chord
            QTest::keyClick(w->Widget(), Qt::Key_Return);
            if (!correct) {
                QCOMPARE(w->StaticText4->Text(), "The correct answer was " + expected + ".");
                QVERIFY(w->StaticText4->Visible());
                QTest::keyClick(w->Widget(), Qt::Key_Return);   // "OK"
            }
        }

        QVERIFY(w->IsClosed());
        wResults* results = Open<wResults>();
        QVERIFY(results);
        QCOMPARE(results->StaticText1->Text(), std::string("Chord Building\nYou scored 7 correct out of 10 questions."));

        Click(results->PushButton1);   // "More Practice"
        QVERIFY(results->IsClosed());
        chooser = Open<wChooseLevel>();
        QVERIFY(chooser);
        QVERIFY(chooser->RadioButton2->Value());
        QVERIFY(chooser->RadioButton6->Value());
        QCOMPARE(iScore, 0);
        QCOMPARE(fw::Window::OpenWindows().size(), size_t(1));
    }
};

QV_TEST_MAIN(TestChordRound)
#include "tst_chord_round.moc"
