// Every file of the catalog is in the resource folder under its exact name and
// is what its kind says: a sound the platform can play, a picture of its
// canvas's size, a readable text.

#include "MediaFolder.h"
#include "SoundAnalysis.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

#include <cmath>

namespace {

// Decides how fileDecodesAsItsKind checks a file; its int value is carried in the data table.
enum class Kind { Sound, Picture, Text };
struct Asset {
    const char* family;
    const char* name;
    const char* file;
    Kind kind;
};

// Each .def file lists assets through the three macros; FAMILY is redefined around each include to
// tag its rows, #n turns the asset name into a string, and the "pattern" family takes rows from
// both pattern files.
const Asset kAssets[] = {
#define SOUND_ASSET(n, f) {FAMILY, #n, f, Kind::Sound},
#define PICTURE_ASSET(n, f) {FAMILY, #n, f, Kind::Picture},
#define TEXT_ASSET(n, f) {FAMILY, #n, f, Kind::Text},
#define FAMILY "interface"
#include "InterfaceAssets.def"
#undef FAMILY
#define FAMILY "help"
#include "HelpDocuments.def"
#undef FAMILY
#define FAMILY "element"
#include "RhythmElementPictures.def"
#undef FAMILY
#define FAMILY "pattern"
#include "RhythmPatternPictures.def"
#include "RhythmPatternSounds.def"
#undef FAMILY
#define FAMILY "interval"
#include "IntervalSounds.def"
#undef FAMILY
#define FAMILY "chord"
#include "ChordSounds.def"
#undef FAMILY
#undef SOUND_ASSET
#undef PICTURE_ASSET
#undef TEXT_ASSET
};

// The canvases the pictures fill.
QSize expectedSize(const QString& family, const QString& name)
{
    // Family checks come first, then single names; every other picture falls through to 200×200.
    if (family == "pattern") return {240, 64};
    if (family == "element") return {48, 78};
    if (name == "pTitleReduced") return {474, 63};
    if (name == "ear33percent") return {160, 248};
    if (name == "ListenButton") return {64, 64};
    return {200, 200}; // pAwardGraphic
}

// Only the "interface" family gets the length limit and counts as the quieter group in the
// loudness comparison.
bool isInterfaceSound(const QString& family) { return family == "interface"; }

// Rows in which every pixel is dark: the staff line of an element picture.
QList<int> solidDarkRows(const QImage& image)
{
    // qGray is a weighted luminance from 0 to 255, and a row counts only if all of its pixels are
    // below 100.
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        bool solid = true;
        for (int x = 0; x < image.width() && solid; ++x) solid = qGray(image.pixel(x, y)) < 100;
        if (solid) rows << y;
    }
    return rows;
}

QImage readPicture(const QString& path, QByteArray* format)
{
    QImageReader reader(path);
    // The format comes from the bytes rather than the name, so a PNG named ".bmp" or an
    // extensionless file is reported as what it really is.
    reader.setDecideFormatFromContent(true);
    *format = reader.format();
    return reader.read();
}

} // namespace

class MediaFiles : public QObject {
    Q_OBJECT
private slots:
    void catalogHoldsEveryAssetOnce();
    void fileDecodesAsItsKind_data();
    void fileDecodesAsItsKind();
    void problemSoundsAreLouderThanInterfaceSounds();
    void elementPicturesShareOneStaffLine();
};

// The three kinds add up to 164 + 86 + 8 = 258, and so do both sets, so no file name or asset name
// appears twice.
void MediaFiles::catalogHoldsEveryAssetOnce()
{
    QSet<QString> files, names;
    int sounds = 0, pictures = 0, texts = 0;
    for (const Asset& a : kAssets) {
        files << a.file;
        names << a.name;
        (a.kind == Kind::Sound ? sounds : a.kind == Kind::Picture ? pictures : texts)++;
    }
    QCOMPARE(sounds, 164);
    QCOMPARE(pictures, 86);
    QCOMPARE(texts, 8);
    QCOMPARE(files.size(), 258);
    QCOMPARE(names.size(), 258);
}

void MediaFiles::fileDecodesAsItsKind_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    for (const Asset& a : kAssets) QTest::newRow(a.file) << a.family << a.name << a.file << int(a.kind);
}

void MediaFiles::fileDecodesAsItsKind()
{
    QFETCH(QString, family);
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(int, kind);
    // Paths are resolved through mediaPath, the same lookup the recordings tests use.
    const QString path = QString::fromStdString(mediaPath(file.toStdString()));
    QVERIFY2(QFile::exists(path), "missing");

    if (Kind(kind) == Kind::Sound) {
        WavData wav;
        std::string error;
        QVERIFY2(readWav(path.toStdString(), wav, error), error.c_str());
        // Every sound must be 44.1 kHz, mono, 16-bit PCM.
        QCOMPARE(wav.rate, 44100);
        QCOMPARE(wav.channels, 1);
        QCOMPARE(wav.bits, 16);
        const float peak = peakOf(wav.samples);
        // std::isfinite rejects a NaN or infinite peak, and the peak must exceed 0.1 of full
        // scale.
        QVERIFY2(std::isfinite(peak) && peak > 0.1f, "silent");
        const double seconds = double(wav.samples.size()) / wav.rate;
        // Interface sounds must be short enough to wait for: 1.5 s at most, and sContinue 0.2 s at
        // most.
        if (isInterfaceSound(family)) QVERIFY2(seconds <= (name == "sContinue" ? 0.2 : 1.5), "too long to wait for");
        // Sound starts at once and stops after a short tail.
        size_t first = 0, last = wav.samples.size();
        while (std::fabs(wav.samples[first]) < 0.01f * peak) ++first;
        while (std::fabs(wav.samples[last - 1]) < 0.001f * peak) --last;
        // The lead-in trimmed at 1% of the peak must be under 20 ms, 882 samples at 44.1 kHz.
        QVERIFY2(first < size_t(0.02 * wav.rate), "silence before the sound");
        // The tail trimmed at 0.1% of the peak must be under 50 ms, 2205 samples at 44.1 kHz.
        QVERIFY2(wav.samples.size() - last < size_t(0.05 * wav.rate), "silence after the sound");
    } else if (Kind(kind) == Kind::Picture) {
        QByteArray format;
        const QImage image = readPicture(path, &format);
        QVERIFY2(!image.isNull(), "does not decode");
        // ".bmp" files must decode as BMP and all others, extensionless ones included, as PNG.
        QCOMPARE(format, file.endsWith(".bmp") ? QByteArray("bmp") : QByteArray("png"));
        QCOMPARE(image.size(), expectedSize(family, name));
        // Something is drawn: at least one pixel in a hundred differs from the corner.
        const QRgb corner = image.pixel(0, 0);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) drawn += image.pixel(x, y) != corner;
        // For a 240×64 pattern picture (15 360 pixels), at least 154 pixels must differ from the
        // corner.
        QVERIFY2(drawn * 100 >= image.width() * image.height(), "blank picture");
    } else {
        QFile text(path);
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QByteArray bytes = text.readAll();
        // Whitespace is trimmed first, so a file of blank lines counts as empty.
        QVERIFY2(bytes.trimmed().size() > 100, "nearly empty");
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(bytes);
        // hasError reports any invalid sequence met while decoding the whole buffer.
        QVERIFY2(!utf8.hasError(), "not UTF-8");
        // Wrapped lines start at the margin, so an indented first line would look ragged.
        // The help window breaks lines at CR LF, CR and LF alike.
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
        // "\r\n" is tried before the single characters, so a CR LF ends one line rather than
        // leaving an empty line between two. Empty lines are allowed.
        for (const QString& line : decoded.split(lineEnd))
            QVERIFY2(line.isEmpty() || !line.front().isSpace(), qPrintable("indented: " + line.left(40)));
    }
}

void MediaFiles::problemSoundsAreLouderThanInterfaceSounds()
{
    // Peaks are relative to full scale 1.0, which is why the quietest problem sound starts at 1.
    float loudestInterface = 0, quietestProblem = 1;
    for (const Asset& a : kAssets) {
        if (a.kind != Kind::Sound) continue;
        WavData wav;
        std::string error;
        // The file name is the failure message.
        QVERIFY2(readWav(mediaPath(a.file), wav, error), a.file);
        const float peak = peakOf(wav.samples);
        if (isInterfaceSound(a.family)) loudestInterface = std::max(loudestInterface, peak);
        else quietestProblem = std::min(quietestProblem, peak);
    }
    // The quietest problem sound must peak more than 1.5 times as high as the loudest interface
    // sound.
    QVERIFY(quietestProblem > 1.5f * loudestInterface);
}

void MediaFiles::elementPicturesShareOneStaffLine()
{
    // A filled answer row reads as one staff: every element sits on the line of the empty slot.
    const QList<int> line = solidDarkRows(QImage(QString::fromStdString(mediaPath("R2Blank.pict"))));
    // The blank slot must have a staff line one or two rows thick.
    QVERIFY(!line.isEmpty() && line.size() <= 2);
    for (const Asset& a : kAssets) {
        // Only element pictures are compared, and R2Dot and R2Delete are exempt.
        if (QString(a.family) != "element" || QString(a.name) == "R2Dot" || QString(a.name) == "R2Delete") continue;
        QByteArray format;
        const QImage image = readPicture(QString::fromStdString(mediaPath(a.file)), &format);
        // The dark rows must be exactly those of the blank slot, neither shifted nor thicker.
        QVERIFY2(solidDarkRows(image) == line, a.name);
    }
}

// Runs with a non-GUI application object.
QTEST_GUILESS_MAIN(MediaFiles)
#include "tst_media_files.moc"
