// The rules of the answer row as one table of click sequences: the notation string
// they leave, the slot pictures, "Check My Answer" and every message shown. The same
// table runs with and without the element pictures in the resource folder.
#pragma once

#include "Palette.h"

#include <QTest>

namespace rowrules {

// Palette's Messages collects these texts, and they are compared exactly and in order, so any
// change to a message's wording must be made here too.
const QString kNoTime = "Time signature must be first element.";
const QString kOneTime = "Time signature can only be first element.";
const QString kFull = "All elements have been filled.";
const QString kDotTime = "Can't apply dot to time signature.";
const QString kDotOther = "Can't apply dot to this element.";
const QString kNothing = "There are no elements to delete.";

// A row holds: the clicks as palette tokens, where "S*3" stands for three S; the sPlayerNotation
// they leave; the filled slots' pictures as tokens, with "H." for a dotted half; whether Check My
// Answer is enabled; and every message, in order.
inline void AddRows() {
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QString>("pictures");   // the pictures of the filled slots, in tokens
    QTest::addColumn<bool>("checkEnabled");
    QTest::addColumn<QStringList>("messages");

    // On an empty row, only a time signature may be placed; anything else leaves the row empty,
    // and delete says there is nothing to delete.
    QTest::newRow("empty row: a note") << "Q" << "" << "" << false << QStringList{kNoTime};
    QTest::newRow("empty row: a rest") << "h" << "" << "" << false << QStringList{kNoTime};
    QTest::newRow("empty row: the dot") << "." << "" << "" << false << QStringList{kNoTime};
    QTest::newRow("empty row: delete") << "x" << "" << "" << false << QStringList{kNothing};
    QTest::newRow("a time signature fills slot 1") << "44" << "44TIME" << "44" << true << QStringList{};
    // Each later time signature is refused with its own message. Elements placed between them
    // stay, so the row keeps "34 Q".
    QTest::newRow("a second time signature") << "34 Q 24 44" << "34TIMEQUARTE" << "34 Q" << true
                                             << QStringList{kOneTime, kOneTime};
    QTest::newRow("time signature alone, twice") << "24 24" << "24TIME" << "24" << true << QStringList{kOneTime};
    // The dot turns the last element into its dotted form in both places: the code HALFNO becomes
    // DOTHAL and the slot shows the dotted picture. The slot count stays at two.
    QTest::newRow("3/4, half, dot") << "34 H ." << "34TIMEDOTHAL" << "34 H." << true << QStringList{};
    QTest::newRow("4/4, half, dot, quarter") << "44 H . Q" << "44TIMEDOTHALQUARTE" << "44 H. Q" << true
                                            << QStringList{};
    QTest::newRow("every dotted form") << "44 H . Q . E . S ." << "44TIMEDOTHALDOTQUADOTEIGHDOTSIX"
                                       << "44 H. Q. E. S." << true << QStringList{};
    QTest::newRow("dot after the time signature") << "44 ." << "44TIME" << "44" << true << QStringList{kDotTime};
    QTest::newRow("dot after a whole note") << "44 W ." << "44TIMEWHOLEN" << "44 W" << true
                                            << QStringList{kDotOther};
    QTest::newRow("dot after each rest") << "44 w . h . q . e . s ." << "44TIMEWHOLERHALFREQUARTREIGHTRSIXTER"
                                         << "44 w h q e s" << true
                                         << QStringList{kDotOther, kDotOther, kDotOther, kDotOther, kDotOther};
    // A dotted element cannot take a second dot.
    QTest::newRow("a second dot") << "44 Q . ." << "44TIMEDOTQUA" << "44 Q." << true << QStringList{kDotOther};
    QTest::newRow("the dot reaches only the last element") << "44 Q q ." << "44TIMEQUARTEQUARTR" << "44 Q q"
                                                           << true << QStringList{kDotOther};
    // The time signature plus 15 sixteenths fill all 16 slots, so Q and w are each refused as
    // full. The dot still changes slot 16, which leaves 14 SIXTEE codes and one DOTSIX.
    QTest::newRow("sixteen placed: no more, but a dot in slot 16") << "44 S*15 Q w ." << "44TIME" + QString("SIXTEE").repeated(14) + "DOTSIX"
                                                                   << "44 S*14 S." << true << QStringList{kFull, kFull};
    // On a full row, a time signature gets the time-signature message, not the full-row one.
    QTest::newRow("sixteen placed, a time signature") << "44 E*15 24" << "44TIME" + QString("EIGHTH").repeated(15)
                                                      << "44 E*15" << true << QStringList{kOneTime};
    // DOTEIGH is seven characters while every other code is six, so deleting it must remove seven
    // to leave "44TIMEQUARTE".
    QTest::newRow("delete a dotted eighth: seven characters") << "44 Q E . x" << "44TIMEQUARTE" << "44 Q" << true
                                                               << QStringList{};
    QTest::newRow("delete a dotted eighth, then build on") << "44 E . x E E" << "44TIMEEIGHTHEIGHTH" << "44 E E"
                                                            << true << QStringList{};
    // Deleting the time signature empties the row and disables the button again.
    QTest::newRow("delete the time signature") << "44 x" << "" << "" << false << QStringList{};
    // Two deletes empty the row; the third has nothing left and shows the message.
    QTest::newRow("delete past the empty row") << "44 Q x x x" << "" << "" << false << QStringList{kNothing};
    QTest::newRow("delete, then a new time signature") << "44 x 24 Q" << "24TIMEQUARTE" << "24 Q" << true
                                                      << QStringList{};
    // Once w is deleted, Q is last again and takes the dot.
    QTest::newRow("delete, then the dot on the note now last") << "44 Q w x ." << "44TIMEDOTQUA" << "44 Q."
                                                                << true << QStringList{};
    // Deleting from a full row frees slot 16, which shows blank again.
    QTest::newRow("a full row, then delete") << "44 S*15 x" << "44TIME" + QString("SIXTEE").repeated(14)
                                             << "44 S*14" << true << QStringList{};
}

// Runs the row of the table on a freshly presented problem.
inline void Check(wRhythm2* w) {
    QFETCH(QString, clicks);
    QFETCH(QString, notation);
    QFETCH(QString, pictures);
    QFETCH(bool, checkEnabled);
    QFETCH(QStringList, messages);

    // Clearing bProblemAsked lets mSelectProblem always find a problem to present, whatever the
    // earlier rows asked. Presenting a problem also starts the row empty.
    w->bProblemAsked.fill(false);
    w->mSelectProblem();
    QCOMPARE(palette::Press(w, clicks), messages);
    QCOMPARE(QString::fromStdString(w->sPlayerNotation), notation);
    const QStringList filled = palette::Tokens(pictures);
    // The count of placed elements includes the time signature.
    QCOMPARE(w->iMyAnswer, int32_t(filled.size()));
    // All 16 slots are checked, so a stray picture past the filled ones fails the row. Unfilled
    // slots must show R2Blank.
    for (int i = 1; i <= 16; ++i) {
        const fw::Picture expected = i <= filled.size() ? palette::PictureOf(filled[i - 1]) : R2Blank();
        QVERIFY2(w->AnswerSlot(i)->Backdrop() == expected, qPrintable(QString("slot %1").arg(i)));
    }
    QCOMPARE(w->PushButton1->Enabled(), checkEnabled);
}

}  // namespace rowrules
