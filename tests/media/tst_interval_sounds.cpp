// Listens to each interval recording: the two notes it plays, one after the
// other, are the notes its file name spells, the named interval apart.

#include "MediaFolder.h"
#include "SoundAnalysis.h"

#include <QTest>

#include <cmath>
#include <cstdlib>
#include <map>

namespace {

// `first` and `second` are in the order the file name writes them, which is the order they are
// played, not necessarily low then high.
struct IntervalCase {
    const char* file;
    const char* answer; // the drill's expected answer
    const char* first;
    const char* second;
};

// The interval problem table: file, expected answer, the notes in the order the file name writes them.
const IntervalCase kCases[] = {
    {"midMaj2BA.wav", "major second", "B", "A"},
    {"midMaj2CD.wav", "major second", "C", "D"},
    {"midMaj2ED.wav", "major second", "E", "D"},
    {"midMaj2FG.wav", "major second", "F", "G"},
    {"midMaj3CAb.wav", "major third", "C", "Ab"},
    {"midMaj3CE.wav", "major third", "C", "E"},
    {"midMaj3EC.wav", "major third", "E", "C"},
    {"midMaj3EG#.wav", "major third", "E", "G#"},
    {"midMaj6AC.wav", "major sixth", "A", "C"},
    {"midMaj6C#E.wav", "major sixth", "C#", "E"},
    {"midMaj6CA.wav", "major sixth", "C", "A"},
    {"midMaj6EC#.wav", "major sixth", "E", "C#"},
    {"midMaj7BC.wav", "major seventh", "B", "C"},
    {"midMaj7C#D.wav", "major seventh", "C#", "D"},
    {"midMaj7CB.wav", "major seventh", "C", "B"},
    {"midMaj7DC#.wav", "major seventh", "D", "C#"},
    {"midMaj7GbF.wav", "major seventh", "Gb", "F"},
    {"midMin2ABb.wav", "minor second", "A", "Bb"},
    {"midMin2BC.wav", "minor second", "B", "C"},
    {"midMin2CB.wav", "minor second", "C", "B"},
    {"midMin2EF.wav", "minor second", "E", "F"},
    {"midMin2GF#.wav", "minor second", "G", "F#"},
    {"midMin3AF#.wav", "minor third", "A", "F#"},
    {"midMin3BbG.wav", "minor third", "Bb", "G"},
    {"midMin3EG.wav", "minor third", "E", "G"},
    {"midMin3GBb.wav", "minor third", "G", "Bb"},
    {"midMin3GE.wav", "minor third", "G", "E"},
    {"midMin6BbD.wav", "minor sixth", "Bb", "D"},
    {"midMin6CE.wav", "minor sixth", "C", "E"},
    {"midMin6DBb.wav", "minor sixth", "D", "Bb"},
    {"midMin6EC.wav", "minor sixth", "E", "C"},
    {"midMin7BbC.wav", "minor seventh", "Bb", "C"},
    {"midMin7CBb.wav", "minor seventh", "C", "Bb"},
    {"midMin7DC.wav", "minor seventh", "D", "C"},
    {"midMin7EF#.wav", "minor seventh", "E", "F#"},
    {"midMin7F#E.wav", "minor seventh", "F#", "E"},
    {"midPer4DbAb.wav", "perfect fourth", "Db", "Ab"},
    {"midPer5BbF.wav", "perfect fifth", "Bb", "F"},
    {"midPerf4AbDb.wav", "perfect fourth", "Ab", "Db"},
    {"midPerf4BF#.wav", "perfect fourth", "B", "F#"},
    {"midPerf4CF.wav", "perfect fourth", "C", "F"},
    {"midPerf4F#B.wav", "perfect fourth", "F#", "B"},
    {"midPerf5AD.wav", "perfect fifth", "A", "D"},
    {"midPerf5C#F#.wav", "perfect fifth", "C#", "F#"},
    {"midPerf5DA.wav", "perfect fifth", "D", "A"},
    {"midPerf5F#C#.wav", "perfect fifth", "F#", "C#"},
    {"midPerOctAA.wav", "perfect octave", "A", "A"},
    {"midPerOctBB.wav", "perfect octave", "B", "B"},
    {"midPerOctCC.wav", "perfect octave", "C", "C"},
    {"midPerOctEbEb.wav", "perfect octave", "Eb", "Eb"},
    {"midPerOctGG.wav", "perfect octave", "G", "G"},
};

// Maps the drill's answer phrase to the distance in semitones between the two notes.
int semitonesOf(const QString& answer)
{
    static const std::map<QString, int> kSemitones = {
        {"minor second", 1}, {"major second", 2}, {"minor third", 3},  {"major third", 4},
        {"perfect fourth", 5}, {"perfect fifth", 7}, {"minor sixth", 8},  {"major sixth", 9},
        {"minor seventh", 10}, {"major seventh", 11}, {"perfect octave", 12}};
    // std::map::at throws std::out_of_range for a phrase not in the table, so a misspelled answer
    // in kCases stops the test rather than passing.
    return kSemitones.at(answer);
}

} // namespace

class IntervalSounds : public QObject {
    Q_OBJECT
private slots:
    void playsTheNamedInterval_data();
    void playsTheNamedInterval();
};

void IntervalSounds::playsTheNamedInterval_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Rows are named after the file, so a failure names the recording.
    for (const IntervalCase& c : kCases) QTest::newRow(c.file) << c.file << c.answer << c.first << c.second;
}

void IntervalSounds::playsTheNamedInterval()
{
    QFETCH(QString, file);
    QFETCH(QString, answer);
    QFETCH(QString, first);
    QFETCH(QString, second);

    WavData wav;
    std::string error;
    QVERIFY2(readWav(mediaPath(file.toStdString()), wav, error), error.c_str());
    // The first note, the second note, then both together.
    const std::vector<double> starts = onsets(wav.samples, wav.rate);
    // The third onset (both notes together) is only needed as the end of the second note's window.
    QCOMPARE(starts.size(), size_t(3));

    int keys[2];
    for (int i = 0; i < 2; ++i) {
        // Leaves out 80 ms of attack and the last 50 ms before the next onset; with onsets at 0.5
        // s and 1.5 s the window is [0.58, 1.45).
        const double hz = pitchHz(wav.samples, wav.rate, starts[i] + 0.08, starts[i + 1] - 0.05);
        QVERIFY2(hz > 0, "no pitch found");
        double cents = 0;
        keys[i] = keyOf(hz, &cents);
        // Within 30 cents of an equal-tempered key, so a detuned recording fails even when it
        // rounds to the right key.
        QVERIFY2(std::fabs(cents) < 30, qPrintable(QString("note %1 is %2 cents off").arg(i + 1).arg(cents)));
        // Keys 48 to 84 span the three octaves from the C below middle C.
        QVERIFY2(keys[i] >= 48 && keys[i] <= 84, "outside a middle register");
    }
    // Pitch classes follow the file name's order: for "midMaj3CAb.wav" the first note must be a C
    // and the second an Ab.
    QCOMPARE(keys[0] % 12, pitchClass(first.toStdString()));
    QCOMPARE(keys[1] % 12, pitchClass(second.toStdString()));
    // The distance is unsigned, so falling intervals pass too: C at 60 then Ab at 56 is 4
    // semitones, a major third. An octave must measure 12, so a repeated unison fails.
    QCOMPARE(std::abs(keys[1] - keys[0]), semitonesOf(answer));
}

QTEST_APPLESS_MAIN(IntervalSounds)
#include "tst_interval_sounds.moc"
