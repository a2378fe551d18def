// The dictation drill's problem table against the generated media: each problem's
// notation string, read as durations, is the rhythm its recording plays after the
// count-in, and is the bar its notation picture was drawn from.
#include "Content.h"
#include "MediaFolder.h"
#include "Rhythm.h"
#include "Rhythm2Problems.h"
#include "SoundAnalysis.h"

#include "Catalog.h"

#include <QFileInfo>
#include <QTest>

#include <cmath>

namespace {

// Pairs a sound accessor with its file name, one entry per SOUND_ASSET line in the included list,
// so a problem's sound can be traced back to the file it loads.
struct NamedSound {
    fw::Sound (*accessor)();
    const char* file;
};
const NamedSound kSoundFiles[] = {
#define SOUND_ASSET(name, file) {&name, file},
#include "RhythmPatternSounds.def"
#undef SOUND_ASSET
};
struct NamedPicture {
    fw::Picture (*accessor)();
    const char* file;
};
const NamedPicture kPictureFiles[] = {
#define PICTURE_ASSET(name, file) {&name, file},
#include "RhythmPatternPictures.def"
#undef PICTURE_ASSET
};

// Linear search by function-pointer identity; when no entry matches it returns an empty QString,
// which then fails the file-exists or readWav check for that problem.
template <class Named, class Accessor>
QString FileOf(const Named& list, Accessor accessor) {
    for (const auto& n : list)
        if (n.accessor == accessor) return n.file;
    return {};
}

struct Code {
    const char* code;
    double quarters;
    bool sounds;
};
// Each element code with its length in quarter notes and whether it starts a sounding note (rests
// do not). Codes are matched as prefixes, so no code may be a prefix of another; "DOTEIGH" is
// seven letters, which is why Read advances by strlen and not by a fixed six.
const Code kCodes[] = {{"WHOLEN", 4, true},  {"HALFNO", 2, true},   {"QUARTE", 1, true},    {"EIGHTH", 0.5, true},
                       {"SIXTEE", 0.25, true}, {"WHOLER", 4, false}, {"HALFRE", 2, false},  {"QUARTR", 1, false},
                       {"EIGHTR", 0.5, false}, {"SIXTER", 0.25, false}, {"DOTHAL", 3, true}, {"DOTQUA", 1.5, true},
                       {"DOTEIGH", 0.75, true}, {"DOTSIX", 0.375, true}};

struct Rhythm {
    int beats = 0;
    double length = 0;
    std::vector<double> noteStarts;   // in quarters from the start of the bar
    bool readable = false;
};

// A notation string as the rhythm it spells: its metre and where its notes start.
Rhythm Read(const QString& notation) {
    Rhythm r;
    // Read takes a leading metre digit plus "4TIME", then peels codes off the front until the
    // string is used up; "34TIMEQUARTEHALFNO" gives beats 3, noteStarts {0, 1}, length 3, readable
    // true. A bad header returns readable false with beats 0.
    if (!notation.mid(1).startsWith("4TIME")) return r;
    r.beats = notation.left(1).toInt();
    QString rest = notation.mid(6);
    while (!rest.isEmpty()) {
        const Code* c = std::find_if(std::begin(kCodes), std::end(kCodes),
                                     [&](const Code& k) { return rest.startsWith(k.code); });
        // An unknown code stops reading, leaving readable false so the test reports the whole
        // string.
        if (c == std::end(kCodes)) return r;
        if (c->sounds) r.noteStarts.push_back(r.length);
        r.length += c->quarters;
        rest = rest.mid(int(strlen(c->code)));
    }
    r.readable = true;
    return r;
}

// The generator's bar as element codes.
QString CodesOf(const mediagen::Bar& bar) {
    QString s = QString::number(bar.beats) + "4TIME";
    for (const mediagen::Element& e : bar.elements) {
        // Note values 1, 2, 4 and 8 map to indexes 0 to 3, and any other value falls to 4
        // (sixteenth). A dotted whole lands on the empty first entry and adds nothing.
        const int i = e.value == 1 ? 0 : e.value == 2 ? 1 : e.value == 4 ? 2 : e.value == 8 ? 3 : 4;
        if (e.dotted) s += QStringList{"", "DOTHAL", "DOTQUA", "DOTEIGH", "DOTSIX"}[i];
        else if (e.rest) s += QStringList{"WHOLER", "HALFRE", "QUARTR", "EIGHTR", "SIXTER"}[i];
        else s += QStringList{"WHOLEN", "HALFNO", "QUARTE", "EIGHTH", "SIXTEE"}[i];
    }
    return s;
}

}  // namespace

class TestRhythm2Media : public QObject {
    Q_OBJECT

private slots:
    void problems_data() {
        QTest::addColumn<int>("problem");
        // One data row per problem, named by its number, so a failure names the problem.
        for (const Rhythm2Problem& p : kRhythm2Problems) QTest::newRow(qPrintable(QString::number(p.Number))) << p.Number;
    }

    void problems() {
        QFETCH(int, problem);
        const Rhythm2Problem& row = Rhythm2ProblemRow(problem);
        QStringList strings{row.Notation};
        // A second notation string is taken only when it is non-empty; the next check allows
        // exactly one problem, 41, to have two.
        if (*row.Notation2) strings << row.Notation2;
        QCOMPARE(strings.size(), problem == 41 ? 2 : 1);

        // The picture was drawn from the bar its notation string spells.
        const QString picture = FileOf(kPictureFiles, row.PatternPicture);
        QVERIFY2(QFileInfo::exists(QString::fromStdString(mediaPath(picture.toStdString()))), qPrintable(picture));
        // Finds the generator row whose picture file name equals this problem's picture; with
        // several matches the last is kept.
        const mediagen::RhythmRow* bar = nullptr;
        for (const mediagen::RhythmRow& r : mediagen::rhythmRows())
            if (QString::fromUtf8(r.picture.data(), qsizetype(r.picture.size())) == picture) bar = &r;
        QVERIFY2(bar, qPrintable(picture));
        QCOMPARE(CodesOf(mediagen::parseBar(bar->beats, bar->elements)), QString(row.Notation));

        // The recording: one click per beat, then a note wherever the string starts one.
        const QString sound = FileOf(kSoundFiles, row.PatternSound);
        WavData wav;
        std::string error;
        QVERIFY2(readWav(mediaPath(sound.toStdString()), wav, error), error.c_str());
        std::vector<double> clicks, notes;
        // An onset is a count-in click only while it is short (under 0.1 of sustain) and no note
        // has been seen yet; from the first note on, every onset counts as a note, even short
        // ones.
        for (double t : onsets(wav.samples, wav.rate))
            (sustainAfter(wav.samples, wav.rate, t) < 0.1 && notes.empty() ? clicks : notes).push_back(t);
        QVERIFY(clicks.size() >= 2);
        // Clicks at 0, 0.5, 1.0 and 1.5 s give beat 0.5 and barStart 2.0, one beat after the last
        // click, where the bar's first note is expected.
        const double beat = (clicks.back() - clicks.front()) / double(clicks.size() - 1);
        const double barStart = clicks.front() + double(clicks.size()) * beat;

        for (const QString& notation : strings) {
            const Rhythm rhythm = Read(notation);
            QVERIFY2(rhythm.readable, qPrintable(notation));
            QCOMPARE(rhythm.length, double(rhythm.beats));   // one whole bar
            QCOMPARE(int(clicks.size()), rhythm.beats);
            QCOMPARE(notes.size(), rhythm.noteStarts.size());
            for (size_t i = 0; i < notes.size(); ++i) {
                // A note starting q quarters into the bar is expected at barStart + q * beat and
                // must land within 12 ms of it.
                const double off = notes[i] - (barStart + rhythm.noteStarts[i] * beat);
                QVERIFY2(std::fabs(off) < 0.012, qPrintable(QString("note %1 is %2 ms off").arg(i + 1).arg(off * 1000)));
            }
        }
    }
};

// The analysis needs no widgets, so the test runs without a QApplication.
QTEST_APPLESS_MAIN(TestRhythm2Media)
#include "tst_rhythm2_media.moc"
