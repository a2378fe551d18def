// Listens to each rhythm recording: a count-in with one click per beat of the
// metre, then piano notes starting exactly where the notation puts them.

#include "MediaFolder.h"
#include "SoundAnalysis.h"

#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

struct RhythmCase {
    const char* sound;
    const char* notation; // the dictation drill's expected answer
};

// The rhythm dictation problem table, problems 1 to 61.
const RhythmCase kCases[] = {
    {"m1Qu1QuR2Eigh1Qu", "44TIMEQUARTEQUARTREIGHTHEIGHTHQUARTE"},
    {"m1Qu1QuR2Qu", "44TIMEQUARTEQUARTRQUARTEQUARTE"},
    {"m1Qu2Eigh1QuR1Qu", "44TIMEQUARTEEIGHTHEIGHTHQUARTRQUARTE"},
    {"m1QuR2Eigh2Qu", "44TIMEQUARTREIGHTHEIGHTHQUARTEQUARTE"},
    {"m1QuR3Qu", "44TIMEQUARTRQUARTEQUARTEQUARTE"},
    {"m2Qu1QuR1Qu", "44TIMEQUARTEQUARTEQUARTRQUARTE"},
    {"m2Qu1QuR2Eigh", "44TIMEQUARTEQUARTEQUARTREIGHTHEIGHTH"},
    {"m2Qu2Eigh1QuR", "44TIMEQUARTEQUARTEEIGHTHEIGHTHQUARTR"},
    {"m3Qu1QuR", "44TIMEQUARTEQUARTEQUARTEQUARTR"},
    {"m24N2Eigh1Qu", "24TIMEEIGHTHEIGHTHQUARTE"},
    {"m34N1DotHa", "34TIMEDOTHAL"},
    {"m34N1Ha2Eigh", "34TIMEHALFNOEIGHTHEIGHTH"},
    {"m34N1Qu2Eigh1Qu", "34TIMEQUARTEEIGHTHEIGHTHQUARTE"},
    {"m34N1Qu4Eigh", "34TIMEQUARTEEIGHTHEIGHTHEIGHTHEIGHTH"},
    {"m34N2Eigh1Ha", "34TIMEEIGHTHEIGHTHHALFNO"},
    {"m34N3Qu", "34TIMEQUARTEQUARTEQUARTE"},
    {"m34N4Sixt2Qu", "34TIMESIXTEESIXTEESIXTEESIXTEEQUARTEQUARTE"},
    {"m34N6Eigh", "34TIMEEIGHTHEIGHTHEIGHTHEIGHTHEIGHTHEIGHTH"},
    {"m44N1DotHa1Qu", "44TIMEDOTHALQUARTE"},
    {"m44N1DotHa1QuR", "44TIMEDOTHALQUARTR"},
    {"m44N1Ha1Qu2Eigh", "44TIMEHALFNOQUARTEEIGHTHEIGHTH"},
    {"m44N1Ha2Qu", "44TIMEHALFNOQUARTEQUARTE"},
    {"m44N1Qu1DotHa", "44TIMEQUARTEDOTHAL"},
    {"m44N1Qu2Eigh1Qu2Eigh", "44TIMEQUARTEEIGHTHEIGHTHQUARTEEIGHTHEIGHTH"},
    {"m44N1Qu2Eigh1QuR2Eigh", "44TIMEQUARTEEIGHTHEIGHTHQUARTREIGHTHEIGHTH"},
    {"m44N1Qu2Eigh2Qu", "44TIMEQUARTEEIGHTHEIGHTHQUARTEQUARTE"},
    {"m44N1Qu4Eigh1Qu", "44TIMEQUARTEEIGHTHEIGHTHEIGHTHEIGHTHQUARTE"},
    {"m44N1Qu4Eigh1QuR", "44TIMEQUARTEEIGHTHEIGHTHEIGHTHEIGHTHQUARTR"},
    {"m44N1Qu8Sixt1Qu", "44TIMEQUARTESIXTEESIXTEESIXTEESIXTEESIXTEESIXTEESIXTEESIXTEEQUARTE"},
    {"m44N1QuR1DotHa", "44TIMEQUARTRDOTHAL"},
    {"m44N1QuR1EighR2Sixt1QuR1Qu", "44TIMEQUARTREIGHTRSIXTEESIXTEEQUARTRQUARTE"},
    {"m44N1QuR1EighR6Sixt1QuR", "44TIMEQUARTREIGHTRSIXTEESIXTEESIXTEESIXTEESIXTEESIXTEEQUARTR"},
    {"m44N1QuR2Eigh1HaR", "44TIMEQUARTREIGHTHEIGHTHHALFRE"},
    {"m44N1QuR2Eigh1QuR2Eigh", "44TIMEQUARTREIGHTHEIGHTHQUARTREIGHTHEIGHTH"},
    {"m44N1QuR6Eigh", "44TIMEQUARTREIGHTHEIGHTHEIGHTHEIGHTHEIGHTHEIGHTH"},
    {"m44N1whole", "44TIMEWHOLEN"},
    {"m44N2Eigh1Ha1QuR", "44TIMEEIGHTHEIGHTHHALFNOQUARTR"},
    {"m44N2Eigh1Ha2Eigh", "44TIMEEIGHTHEIGHTHHALFNOEIGHTHEIGHTH"},
    {"m44N2Eigh1Qu2Eigh", "44TIMEEIGHTHEIGHTHQUARTEEIGHTHEIGHTHQUARTE"},
    {"m44N2Eigh1QuR1Ha", "44TIMEEIGHTHEIGHTHQUARTRHALFNO"},
    {"m44N2Eigh1QuR1HaR", "44TIMEEIGHTHEIGHTHQUARTRHALFRE"},
    {"m44N2Eigh1QuR4Eigh", "44TIMEEIGHTHEIGHTHQUARTREIGHTHEIGHTHEIGHTHEIGHTH"},
    {"m44N2Eigh2Qu2Eigh", "44TIMEEIGHTHEIGHTHQUARTEQUARTEEIGHTHEIGHTH"},
    {"m44N2Ha", "44TIMEHALFNOHALFNO"},
    {"m44N2Qu2Eigh1Qu", "44TIMEQUARTEQUARTEEIGHTHEIGHTHQUARTE"},
    {"m44N2Qu4Eigh", "44TIMEQUARTEQUARTEEIGHTHEIGHTHEIGHTHEIGHTH"},
    {"m44N3Qu2Eigh", "44TIMEQUARTEQUARTEQUARTEEIGHTHEIGHTH"},
    {"m44N4Eigh1QuR2Eigh", "44TIMEEIGHTHEIGHTHEIGHTHEIGHTHQUARTREIGHTHEIGHTH"},
    {"m44N4Eigh2Qu", "44TIMEEIGHTHEIGHTHEIGHTHEIGHTHQUARTEQUARTE"},
    {"m44N4Quarter", "44TIMEQUARTEQUARTEQUARTEQUARTE"},
    {"m44N4Sixt1Qu2Eigh1Qu", "44TIMESIXTEESIXTEESIXTEESIXTEEQUARTEEIGHTHEIGHTHQUARTE"},
    {"m44N4Sixt1QuR4Sixt1Qu", "44TIMESIXTEESIXTEESIXTEESIXTEEQUARTRSIXTEESIXTEESIXTEESIXTEEQUARTE"},
    {"m44N4Sixt2Eigh4Sixt1Qu", "44TIMESIXTEESIXTEESIXTEESIXTEEEIGHTHEIGHTHSIXTEESIXTEESIXTEESIXTEEQUARTE"},
    {"m44N4Sixt3Qu", "44TIMESIXTEESIXTEESIXTEESIXTEEQUARTEQUARTEQUARTE"},
    {"m44N4Sixt4Eigh1Qu", "44TIMESIXTEESIXTEESIXTEESIXTEEEIGHTHEIGHTHEIGHTHEIGHTHQUARTE"},
    {"m44N6Eigh1QuR", "44TIMEEIGHTHEIGHTHEIGHTHEIGHTHEIGHTHEIGHTHQUARTR"},
    {"m44N8Eigh", "44TIMEEIGHTHEIGHTHEIGHTHEIGHTHEIGHTHEIGHTHEIGHTHEIGHTH"},
    {"m44N12Sixt1Qu", "44TIMESIXTEESIXTEESIXTEESIXTEESIXTEESIXTEESIXTEESIXTEESIXTEESIXTEESIXTEESIXTEEQUARTE"},
    {"m34N1Ha1Qu", "34TIMEHALFNOQUARTE"},
    {"m441Qu8Sixt2Eigh", "44TIMEQUARTESIXTEESIXTEESIXTEESIXTEESIXTEESIXTEESIXTEESIXTEEEIGHTHEIGHTH"},
    {"m442Eigh3Qu", "44TIMEEIGHTHEIGHTHQUARTEQUARTEQUARTE"},
};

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
    for (const RhythmCase& c : kCases) QTest::newRow(c.sound) << QString(c.sound) + ".wav" << c.notation;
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
