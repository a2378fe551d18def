// Listens to each rhythm recording: a count-in with one click per beat of the
// metre, then piano notes starting exactly where the notation puts them.

#include "MediaFolder.h"
#include "RhythmProblemTable.h"
#include "SoundAnalysis.h"

#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

struct Bar {
    int beats = 0;
    std::vector<double> noteStarts; // in quarter beats from the start of the bar
    double length = 0;
};

// Reads a notation string of element codes; rests take time but make no sound.
Bar parseNotation(const QString& notation)
{
    struct Code { const char* code; double quarters; bool sounds; };
    static const Code kCodes[] = {{"WHOLEN", 4, true},  {"HALFNO", 2, true},  {"QUARTE", 1, true},
                                  {"EIGHTH", 0.5, true}, {"SIXTEE", 0.25, true}, {"DOTHAL", 3, true},
                                  {"HALFRE", 2, false}, {"QUARTR", 1, false}, {"EIGHTR", 0.5, false}};
    Bar bar;
    bar.beats = notation.left(1).toInt();
    QString rest = notation.mid(6); // after "24TIME", "34TIME" or "44TIME"
    while (!rest.isEmpty()) {
        const auto code = std::find_if(std::begin(kCodes), std::end(kCodes),
                                       [&](const Code& c) { return rest.startsWith(c.code); });
        if (code == std::end(kCodes)) return {};
        if (code->sounds) bar.noteStarts.push_back(bar.length);
        bar.length += code->quarters;
        rest = rest.mid(6);
    }
    return bar;
}

} // namespace

class RhythmSounds : public QObject {
    Q_OBJECT
private slots:
    void countInThenTheNotatedRhythm_data();
    void countInThenTheNotatedRhythm();
};

void RhythmSounds::countInThenTheNotatedRhythm_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("notation");
    for (const RhythmProblem& c : kRhythmProblems) QTest::newRow(c.sound) << QString(c.sound) + ".wav" << c.notation;
}

void RhythmSounds::countInThenTheNotatedRhythm()
{
    QFETCH(QString, file);
    QFETCH(QString, notation);
    const Bar bar = parseNotation(notation);
    QVERIFY2(bar.beats >= 2 && bar.length == bar.beats, "the notation does not fill one bar");

    WavData wav;
    std::string error;
    QVERIFY2(readWav(mediaPath(file.toStdString()), wav, error), error.c_str());

    // Clicks die away within a few hundredths of a second; piano notes ring on.
    std::vector<double> clicks, notes;
    for (double t : onsets(wav.samples, wav.rate)) {
        const bool click = sustainAfter(wav.samples, wav.rate, t) < 0.1;
        QVERIFY2(!click || notes.empty(), "a click after the rhythm has started");
        (click ? clicks : notes).push_back(t);
    }
    QCOMPARE(int(clicks.size()), bar.beats);

    const double beat = (clicks.back() - clicks.front()) / (bar.beats - 1);
    QVERIFY2(beat > 0.4 && beat < 1.0, qPrintable(QString("beat of %1 s").arg(beat)));
    for (int i = 0; i < bar.beats; ++i)
        QVERIFY2(std::fabs(clicks[size_t(i)] - (clicks.front() + i * beat)) < 0.003, "uneven count-in");

    QCOMPARE(notes.size(), bar.noteStarts.size());
    const double barStart = clicks.front() + bar.beats * beat;
    double earliest = 1, latest = -1;
    for (size_t i = 0; i < notes.size(); ++i) {
        const double off = notes[i] - (barStart + bar.noteStarts[i] * beat);
        QVERIFY2(std::fabs(off) < 0.012, qPrintable(QString("note %1 is %2 ms off").arg(i + 1).arg(off * 1000)));
        earliest = std::min(earliest, off);
        latest = std::max(latest, off);
    }
    // Whatever the piano's attack delay, it is the same for every note.
    QVERIFY2(latest - earliest < 0.004, qPrintable(QString("notes spread %1 ms").arg((latest - earliest) * 1000)));
}

QTEST_APPLESS_MAIN(RhythmSounds)
#include "tst_rhythm_sounds.moc"
