/*
 * Draws every notation and interface picture and writes each one into the output folder. Rhythm
 * pattern pictures come from the content rows: each row is parsed into a bar, checked to fill
 * exactly one bar, and engraved on the pattern canvas. Time signatures, single note and rest
 * glyphs, the dot and delete keys and the blank slot are engraved on the slot canvas, and
 * interface pictures come from separate drawing functions. Every file passes through save, which
 * adds to the shared count only after a successful write, so the returned total matches the files
 * on disk.
 */
#include "Pictures.h"

#include "Content.h"
#include "Engraver.h"
#include "InterfacePictures.h"

#include <QImageWriter>

#include <stdexcept>
#include <string>

namespace mediagen {

namespace {

// Answer canvases of the recognition drill; the palette and answer slots of the dictation drill.
constexpr QSize kPatternSize(240, 64);
constexpr QSize kSlotSize(48, 78);

// ".bmp" files are real BMP images; the rest carry PNG data whatever their name says.
void save(const QImage& image, const std::filesystem::path& folder, std::string_view file, int& count)
{
    const std::string name(file);
    QImageWriter writer(QString::fromStdString((folder / name).string()), name.ends_with(".bmp") ? "bmp" : "png");
    // A failed write throws before the count is raised, so the count never includes a file that
    // was not written.
    if (!writer.write(image))
        throw std::runtime_error("cannot write " + name + ": " + writer.errorString().toStdString());
    ++count;
}

// Only value, dotted and rest are set; start and duration keep their defaults, since a lone glyph
// has no place in a bar.
Element single(int value, bool dotted, bool rest)
{
    Element e;
    e.value = value;
    e.dotted = dotted;
    e.rest = rest;
    return e;
}

} // namespace

int writePictures(const OutlineFont& music, const OutlineFont& textFont, const std::filesystem::path& folder)
{
    int count = 0;
    const Engraver engraver(music);

    for (const RhythmRow& row : rhythmRows()) {
        const Bar bar = parseBar(row.beats, row.elements);
        // For example, three beats give a length of 3/4, which "4 4 4" fills and "4 4" does not.
        if (!(filled(bar) == bar.length()))
            throw std::logic_error(std::string(row.picture) + ": elements do not fill one bar");
        save(engraver.bar(bar, kPatternSize), folder, row.picture, count);
    }

    // One picture for each supported beat count: two, three and four.
    save(engraver.timeSignature(2, kSlotSize), folder, "R224Time.pict", count);
    save(engraver.timeSignature(3, kSlotSize), folder, "R234Time.pict", count);
    save(engraver.timeSignature(4, kSlotSize), folder, "R244Time.pict", count);
    struct Single { std::string_view file; int value; bool dotted; bool rest; };
    // Values use Element's code (1 whole up to 16 sixteenth), followed by the dotted and rest
    // flags.
    static constexpr Single kElements[] = {
        {"R2WholeNote.pict", 1, false, false},     {"R2HalfNote.pict", 2, false, false},
        {"R2QuarterNote.pict", 4, false, false},   {"R2EighthNote.pict", 8, false, false},
        {"R2SixteenthNote.pict", 16, false, false}, {"R2WholeRest.pict", 1, false, true},
        {"R2HalfRest.pict", 2, false, true},       {"R2QuarterRest.pict", 4, false, true},
        {"R2EighthRest.pict", 8, false, true},     {"R2SixteenthRest.pict", 16, false, true},
        {"R2DottedHalf.pict", 2, true, false},     {"R2DottedQuarter.pict", 4, true, false},
        {"R2DottedEighth.pict", 8, true, false},   {"R2DottedSixteenth.pict", 16, true, false},
    };
    for (const Single& s : kElements)
        save(engraver.element(single(s.value, s.dotted, s.rest), kSlotSize), folder, s.file, count);
    save(engraver.dotKey(kSlotSize), folder, "R2Dot.pict", count);
    save(engraver.deleteKey(kSlotSize), folder, "R2Delete.pict", count);
    save(engraver.emptySlot(kSlotSize), folder, "R2Blank.pict", count);

    save(titleBanner(textFont, music), folder, "pTitleReduced.bmp", count);
    save(earPicture(), folder, "ear33percent.pict", count);
    save(listenIcon(), folder, "ListenButton.pict", count);
    // The title banner needs both fonts; the award picture needs only the music font.
    save(awardPicture(music), folder, "pAwardGraphic.bmp", count);
    return count;
}

} // namespace mediagen
