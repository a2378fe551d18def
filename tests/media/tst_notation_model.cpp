// The generator's model of the rhythm pictures: each bar is the drill's
// expected answer, fills exactly one bar, and is beamed by the beat; the music
// font holds every glyph the engraver draws, in the shape it expects.

#include "RhythmProblemTable.h"

#include "Content.h"
#include "Engraver.h"
#include "OutlineFont.h"
#include "Rhythm.h"

#include <QTest>

using namespace mediagen;

namespace {

const RhythmRow* rowOfPicture(const QString& file)
{
    for (const RhythmRow& row : rhythmRows())
        if (QString::fromUtf8(row.picture.data(), qsizetype(row.picture.size())) == file) return &row;
    return nullptr;
}

// The dictation drill's element codes for a bar.
QString notationOf(const Bar& bar)
{
    QString s = QString::number(bar.beats) + "4TIME";
    for (const Element& e : bar.elements) {
        if (e.dotted) s += e.value == 2 ? "DOTHAL" : e.value == 4 ? "DOTQUA" : e.value == 8 ? "DOTEIGH" : "DOTSIX";
        else if (e.rest) s += e.value == 1 ? "WHOLER" : e.value == 2 ? "HALFRE" : e.value == 4 ? "QUARTR" : e.value == 8 ? "EIGHTR" : "SIXTER";
        else s += e.value == 1 ? "WHOLEN" : e.value == 2 ? "HALFNO" : e.value == 4 ? "QUARTE" : e.value == 8 ? "EIGHTH" : "SIXTEE";
    }
    return s;
}

QString pictureFile(const char* picture)
{
    // Two pictures carry ".bmp"; the rest have no extension.
    const QString name(picture);
    return name == "p34N1Ha1Qu" || name == "p34N1Qu1QuR1Qu" ? name + ".bmp" : name;
}

} // namespace

class NotationModel : public QObject {
    Q_OBJECT
private slots:
    void pictureShowsTheExpectedAnswer_data();
    void pictureShowsTheExpectedAnswer();
    void everyBarFillsItsMetre();
    void beamsNeverCrossABeat();
    void beamGroupsFollowTheBeat_data();
    void beamGroupsFollowTheBeat();
    void musicFontHoldsTheEngraversGlyphs();
};

void NotationModel::pictureShowsTheExpectedAnswer_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("notation");
    for (const RhythmProblem& p : kRhythmProblems)
        QTest::newRow(p.picture) << pictureFile(p.picture) << QString(p.sound) + ".wav" << p.notation;
    // The one distractor that is no problem's answer: 3/4, quarter, quarter rest, quarter.
    QTest::newRow("p34N1Qu1QuR1Qu") << "p34N1Qu1QuR1Qu.bmp" << "" << "34TIMEQUARTEQUARTRQUARTE";
}

void NotationModel::pictureShowsTheExpectedAnswer()
{
    QFETCH(QString, picture);
    QFETCH(QString, sound);
    QFETCH(QString, notation);
    const RhythmRow* row = rowOfPicture(picture);
    QVERIFY2(row, "no bar for this picture");
    QCOMPARE(QString::fromUtf8(row->sound.data(), qsizetype(row->sound.size())), sound);
    QCOMPARE(notationOf(parseBar(row->beats, row->elements)), notation);
}

void NotationModel::everyBarFillsItsMetre()
{
    QCOMPARE(rhythmRows().size(), size_t(62));
    for (const RhythmRow& row : rhythmRows()) {
        const Bar bar = parseBar(row.beats, row.elements);
        QVERIFY2(filled(bar) == bar.length(), row.picture.data());
    }
}

void NotationModel::beamsNeverCrossABeat()
{
    for (const RhythmRow& row : rhythmRows()) {
        const Bar bar = parseBar(row.beats, row.elements);
        for (const auto& group : beamGroups(bar)) {
            const Element& first = bar.elements[group.front()];
            const Element& last = bar.elements[group.back()];
            const long beat = first.start.num * 4 / first.start.den;
            QVERIFY2(last.start + last.duration <= Fraction(beat + 1, 4), row.picture.data());
            for (size_t k = 0; k < group.size(); ++k) {
                QVERIFY2(bar.elements[group[k]].beamLevels() > 0, "a rest or long note in a beam");
                QVERIFY2(k == 0 || group[k] == group[k - 1] + 1, "a beam skips an element");
            }
        }
    }
}

void NotationModel::beamGroupsFollowTheBeat_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("eighths in pairs") << "p44N8Eigh" << QList<int>{2, 2, 2, 2};
    QTest::newRow("eighths in 3/4") << "p34N6Eigh" << QList<int>{2, 2, 2};
    QTest::newRow("sixteenths in fours") << "p44N12Sixt1Qu" << QList<int>{4, 4, 4};
    QTest::newRow("mixed beats") << "p44N4Sixt2Eigh4Sixt1Qu" << QList<int>{4, 2, 4};
    QTest::newRow("after an eighth rest") << "p44N1QuR1EighR6Sixt1QuR" << QList<int>{2, 4};
    QTest::newRow("eighths after a rest") << "p2Qu1QuR2Eigh" << QList<int>{2};
    QTest::newRow("no short notes") << "p44N1whole" << QList<int>{};
}

void NotationModel::beamGroupsFollowTheBeat()
{
    QFETCH(QString, picture);
    QFETCH(QList<int>, sizes);
    const RhythmRow* row = rowOfPicture(picture);
    QVERIFY(row);
    QList<int> found;
    for (const auto& group : beamGroups(parseBar(row->beats, row->elements))) found << int(group.size());
    QCOMPARE(found, sizes);
}

void NotationModel::musicFontHoldsTheEngraversGlyphs()
{
    // Glyphs are found by name; their shapes pin that the names still mean what the
    // engraver draws (a staff space is a quarter of the em).
    const OutlineFont font(QV_MUSIC_FONT, "lilypond-fonts");
    const double space = font.unitsPerEm() / 4.0;
    for (const std::string& name : engraverGlyphNames()) {
        QVERIFY2(font.hasGlyph(name), name.c_str());
        QVERIFY2(!font.glyph(name).isEmpty(), name.c_str());
    }
    struct Shape { const char* name; double minHeight, maxHeight; bool belowOrigin, aboveOrigin; };
    const Shape shapes[] = {
        {"noteheads.s2", 0.9, 1.3, true, true},  // centred on the line
        {"rests.0", 0.4, 0.8, true, false},      // whole rest hangs from the line
        {"rests.1", 0.4, 0.8, false, true},      // half rest sits on it
        {"flags.u3", 2.5, 3.5, true, false},     // flags hang down from the stem's end
        {"dots.dot", 0.3, 0.6, true, true},
        {"four", 1.8, 2.2, false, true},         // time-signature digits span two spaces
    };
    for (const Shape& s : shapes) {
        const QRectF box = font.glyph(s.name).boundingRect(); // y grows downward
        QVERIFY2(box.height() >= s.minHeight * space && box.height() <= s.maxHeight * space, s.name);
        QCOMPARE(box.bottom() > 1, s.belowOrigin);
        QCOMPARE(box.top() < -1, s.aboveOrigin);
    }
}

QTEST_APPLESS_MAIN(NotationModel)
#include "tst_notation_model.moc"
