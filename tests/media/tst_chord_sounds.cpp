// Listens to each chord recording: the triad its name states, played upward
// note by note, then as one chord holding exactly those three notes.

#include "MediaFolder.h"
#include "SoundAnalysis.h"

#include <QStringList>
#include <QTest>

#include <cmath>

namespace {

// One row per chord recording; the prompt with its blank filled by `expected` gives, through
// triadOf, the three notes the recording must play from the bottom up.
struct ChordCase {
    const char* sound;
    const char* prompt;   // the chord drill's prompt for the missing third
    const char* expected; // the note that fills the blank
};

// Problems 1 to 48 of the chord problem table: each chord sound once.
const ChordCase kCases[] = {
    {"AAugChord", "A Augmented - A _ E#", "C#"},
    {"AbAugChord", "Ab Augmented - Ab _ E", "C"},
    {"AbDimChord", "Ab Diminished - Ab _ Ebb", "Cb"},
    {"AbMajChord", "Ab Major - Ab _ Eb", "C"},
    {"AbMinChord", "Ab Minor - Ab _ Eb", "Cb"},
    {"ADimChord", "A Diminished - A _ Eb", "C"},
    {"AMajChord", "A Major - A _ E", "C#"},
    {"AMinChord", "A Minor - A _ E", "C"},
    {"BAugChord", "B Augmented - B _ F##", "D#"},
    {"BbAugChord", "Bb Augmented - Bb _ F#", "D"},
    {"BbDimChord", "Bb Diminished - Bb _ Fb", "Db"},
    {"BbMajChord", "Bb Major - Bb _ F", "D"},
    {"BbMinChord", "Bb Minor - Bb _ F", "Db"},
    {"BDimChord", "B Diminished - B _ F", "D"},
    {"BMajChord", "B Major - B _ F#", "D#"},
    {"BMinChord", "B Minor - B _ F#", "D"},
    {"CAugChord", "C Augmented - C _ G#", "E"},
    {"CDimChord", "C Diminished - C _ Gb", "Eb"},
    {"CMajChord", "C Major - C _ G", "E"},
    {"CMinChord", "C Minor - C _ G", "Eb"},
    {"CshAugChord", "C# Augmented - C# _ G##", "E#"},
    {"CshDimChord", "C# Diminished - C# _ G", "E"},
    {"CshMajChord", "C# Major - C# _ G#", "E#"},
    {"CshMinChord", "C# Minor - C# _ G#", "E"},
    {"DAugChord", "D Augmented - D _ A#", "F#"},
    {"DDimChord", "D Diminished - D _ Ab", "F"},
    {"DMajChord", "D Major - D _ A", "F#"},
    {"DMinChord", "D Minor - D _ A", "F"},
    {"EAugChord", "E Augmented - E _ B#", "G#"},
    {"EbAugChord", "Eb Augmented - Eb _ B", "G"},
    {"EbDimChord", "Eb Diminished - Eb _ Bbb", "Gb"},
    {"EbMajChord", "Eb Major - Eb _ Bb", "G"},
    {"EbMinChord", "Eb Minor - Eb _ Bb", "Gb"},
    {"EDimChord", "E Diminished - E _ Bb", "G"},
    {"EMajChord", "E Major - E _ B", "G#"},
    {"EMinChord", "E Minor - E _ B", "G"},
    {"FAugChord", "F Augmented - F _ C#", "A"},
    {"FDimChord", "F Diminished - F _ Cb", "Ab"},
    {"FMajChord", "F Major - F _ C", "A"},
    {"FMinChord", "F Minor - F _ C", "Ab"},
    {"FshaAugChord", "F# Augmented - F# _ C##", "A#"},
    {"FshaDimChord", "F# Diminished - F# _ C", "A"},
    {"FshaMajChord", "F# Major - F# _ C#", "A#"},
    {"FshaMinChord", "F# Minor - F# _ C#", "A"},
    {"GAugChord", "G Augmented - G _ D#", "B"},
    {"GDimChord", "G Diminished - G _ Db", "Bb"},
    {"GMajChord", "G Major - G _ D", "B"},
    {"GMinChord", "G Minor - G _ D", "Bb"},
};

// "C# Major - C# _ G#" with "E#" -> {"C#", "E#", "G#"}
QStringList triadOf(const QString& prompt, const QString& expected)
{
    // Everything after " - " is the three spelled notes, one of them the blank: "A Minor - A _ E"
    // gives {"A", "_", "E"}.
    QStringList notes = prompt.section(" - ", 1).split(' ');
    // Replaces the "_" substring inside each entry, so only the blank's entry changes; {"A", "_",
    // "E"} with "C" becomes {"A", "C", "E"}.
    notes.replaceInStrings("_", expected);
    return notes;
}

} // namespace

class ChordSounds : public QObject {
    Q_OBJECT
private slots:
    void playsTheTriadOfItsName_data();
    void playsTheTriadOfItsName();
};

void ChordSounds::playsTheTriadOfItsName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("triad");
    // Each row is named after its sound, so a failure names the recording.
    for (const ChordCase& c : kCases)
        QTest::newRow(c.sound) << QString(c.sound) + ".wav" << triadOf(c.prompt, c.expected);
}

void ChordSounds::playsTheTriadOfItsName()
{
    QFETCH(QString, file);
    QFETCH(QStringList, triad);
    // Guards the indexing of triad[0..2] below when a prompt does not split into exactly three
    // notes.
    QCOMPARE(triad.size(), 3);

    WavData wav;
    std::string error;
    QVERIFY2(readWav(mediaPath(file.toStdString()), wav, error), error.c_str());
    // Exactly four onsets are required, so an extra attack or a missing note fails before any
    // pitch is measured.
    const std::vector<double> starts = onsets(wav.samples, wav.rate);
    QCOMPARE(starts.size(), size_t(4)); // three notes upward, then the chord

    int keys[3];
    for (int i = 0; i < 3; ++i) {
        // Leaves out the attack and the approach of the next note: onsets at 1.00 s and 1.80 s
        // give the window [1.06, 1.77). pitchHz returns 0 when the window holds no pitch.
        const double hz = pitchHz(wav.samples, wav.rate, starts[i] + 0.06, starts[i + 1] - 0.03);
        QVERIFY2(hz > 0, "no pitch found");
        // keyOf rounds to the nearest key and the cents are not checked here, so anything within
        // half a semitone counts.
        keys[i] = keyOf(hz);
        // Only the pitch class is compared, so the spelling is not heard: key 61 gives 61 % 12 =
        // 1, which matches both "C#" and "Db".
        QCOMPARE(keys[i] % 12, pitchClass(triad[i].toStdString()));
    }
    // The notes must rise strictly and stay within an octave, i.e. root position; C4 E4 G4 is 60,
    // 64, 67.
    QVERIFY2(keys[0] < keys[1] && keys[1] < keys[2] && keys[2] - keys[0] < 12, "not a root-position triad");
    // Keys 48 to 79 run from the C an octave below middle C up to the G above the next C.
    QVERIFY2(keys[0] >= 48 && keys[2] <= 79, "outside a middle register");

    // In the chord, each of the three notes is stronger than every other semitone around them.
    const double from = starts[3] + 0.1, to = starts[3] + 0.9;
    // Sentinels: any measured power replaces them on the first chord note and the first other key.
    double weakestChordNote = 1e300, strongestOther = 0;
    // Scans from two semitones below the root to two above the top note; for 60, 64, 67 that is
    // keys 58 to 69, three chord notes and nine others. The window runs from 0.1 s to 0.9 s after
    // the chord's onset.
    for (int key = keys[0] - 2; key <= keys[2] + 2; ++key) {
        const double power = powerAt(wav.samples, wav.rate, from, to, hzOf(key));
        // Keeps the weakest of the three chord notes and the strongest of the neighbours, so a
        // single loud stray semitone fails the check.
        if (key == keys[0] || key == keys[1] || key == keys[2]) weakestChordNote = std::min(weakestChordNote, power);
        else strongestOther = std::max(strongestOther, power);
    }
    // The weakest chord note must exceed four times the strongest other semitone in power.
    QVERIFY2(weakestChordNote > 4 * strongestOther, "the chord holds other notes than its triad");
}

// No application object is created; the test only reads files and computes.
QTEST_APPLESS_MAIN(ChordSounds)
#include "tst_chord_sounds.moc"
