/*
 * Paints the program's fixed pictures with QPainter, each at a fixed pixel size: a banner with
 * title and emblem, an ear, a speaker icon and an award rosette. Shapes are hand-placed paths and
 * gradients. Music glyphs come in only through musicGlyph, which scales them so an em is four
 * staff spaces, and eighthPair, which builds a small beamed pair from them. The banner and the
 * award are opaque images on white, while the ear and the icon are drawn on a transparent
 * background.
 */
#include "InterfacePictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace mediagen {

namespace {

// Opens the painter on the image with antialiasing; it stays active until the caller's painter is
// destroyed.
QPainter* begin(QImage& image, QPainter& painter)
{
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    return &painter;
}

QPainterPath musicGlyph(const OutlineFont& music, const char* name, double staffSpace, QPointF at)
{
    // The same scaling as the engraver uses: with a staffSpace of 6.5 the em is 26 px.
    const double scale = 4.0 * staffSpace / music.unitsPerEm();
    return QTransform(scale, 0, 0, scale, at.x(), at.y()).map(music.glyph(name));
}

// Two eighth notes under one beam, the program's little emblem.
QPainterPath eighthPair(const OutlineFont& music, double sp, QPointF head)
{
    QPainterPath p;
    const QPainterPath h1 = musicGlyph(music, "noteheads.s2", sp, head);
    // The second head sits 2.6 spaces right and half a space higher, so the pair rises from left
    // to right.
    const QPainterPath h2 = musicGlyph(music, "noteheads.s2", sp, head + QPointF(2.6 * sp, -0.5 * sp));
    p.addPath(h1);
    p.addPath(h2);
    const double stem = 0.14 * sp, top = head.y() - 3.6 * sp;
    // Each stem stands just inside its head's right edge.
    const double x1 = h1.boundingRect().right() - stem, x2 = h2.boundingRect().right() - stem;
    p.addRect(QRectF(x1, top + 0.1 * sp, stem, head.y() - top - 0.3 * sp));
    // The second stem starts half a space higher to match its raised head, and stops 0.3 spaces
    // above that head's origin.
    p.addRect(QRectF(x2, top - 0.4 * sp, stem, head.y() - 0.5 * sp - top + 0.1 * sp));
    QPainterPath beam;
    // The beam is a parallelogram 0.6 spaces thick whose ends rest on the two stem tops, so it
    // rises half a space like the heads.
    beam.moveTo(x1, top + 0.1 * sp);
    beam.lineTo(x2 + stem, top - 0.4 * sp);
    beam.lineTo(x2 + stem, top + 0.2 * sp);
    beam.lineTo(x1, top + 0.7 * sp);
    beam.closeSubpath();
    p.addPath(beam);
    return p;
}

} // namespace

QImage titleBanner(const OutlineFont& textFont, const OutlineFont& music)
{
    QImage image(474, 63, QImage::Format_RGB32);
    QPainter painter;
    begin(image, painter);
    // The band stops short of the bottom: the chooser sets its red version label
    // on the white strip below it.
    image.fill(Qt::white);
    QLinearGradient sky(0, 0, 474, 47);
    sky.setColorAt(0, QColor(22, 43, 94));
    sky.setColorAt(1, QColor(24, 110, 128));
    painter.fillRect(QRectF(0, 0, 474, 46), sky);
    // A 3 px gold stripe under the band covers rows 46 to 48; rows 49 to 62 stay white.
    painter.fillRect(QRectF(0, 46, 474, 3), QColor(212, 170, 64));

    // Staff space 6.5 px, first head origin at (24, 36), to the left of the title's area.
    const QPainterPath emblem = eighthPair(music, 6.5, {24, 36});
    painter.fillPath(emblem, QColor(240, 200, 90));

    QPainterPath title = textFont.text(U"Quavina Ear Training", 29);
    const QRectF box = title.boundingRect();
    // Centres the title between x = 64 and 12 px short of the right edge; subtracting box.left()
    // allows for ink that starts off the origin. A 300 px wide title with left 0 starts at 64 + 49
    // = 113.
    const double x = 64 + (474 - 64 - 12 - box.width()) / 2 - box.left();
    // Baseline at y = 34, inside the 46 px band.
    title.translate(x, 34);
    // The shadow is drawn first, 1.5 px down and right in translucent black, so the white title
    // covers all of it except the offset edge.
    painter.fillPath(title.translated(1.5, 1.5), QColor(0, 0, 0, 110));
    painter.fillPath(title, Qt::white);
    return image;
}

QImage earPicture()
{
    // Transparent background; only the ear's own pixels become opaque.
    QImage image(160, 248, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter;
    begin(image, painter);

    // The right ear seen from the side: rim (helix) at the back, lobe below,
    // the opening of the canal in front behind the tragus.
    QPainterPath outer;
    outer.moveTo(52, 70);
    outer.cubicTo(54, 28, 96, 6, 124, 22);
    outer.cubicTo(152, 38, 156, 88, 144, 122);
    outer.cubicTo(134, 150, 114, 164, 108, 188);
    outer.cubicTo(104, 216, 96, 240, 74, 238);
    outer.cubicTo(54, 236, 48, 214, 50, 196);
    outer.cubicTo(52, 170, 44, 150, 46, 128);
    outer.cubicTo(47, 108, 50, 90, 52, 70);
    outer.closeSubpath();
    // Lighter at (96, 100) inside the ear, darkening toward 130 px out.
    QRadialGradient skin(QPointF(96, 100), 130);
    skin.setColorAt(0, QColor(248, 214, 180));
    skin.setColorAt(1, QColor(226, 170, 128));
    painter.setPen(QPen(QColor(150, 92, 58), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(skin);
    // Filled and outlined in one call; the inner features below are painted over it.
    painter.drawPath(outer);

    QPainterPath concha;
    concha.moveTo(72, 96);
    concha.cubicTo(90, 84, 112, 96, 108, 122);
    concha.cubicTo(104, 148, 86, 164, 70, 156);
    concha.cubicTo(60, 150, 60, 104, 72, 96);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 150, 112));
    // The concha is filled without an outline; the dark ellipse inside it is the canal opening.
    painter.drawPath(concha);
    painter.setBrush(QColor(120, 66, 46));
    painter.drawEllipse(QPointF(72, 128), 7, 10);

    // The remaining features are strokes only, in the outline's colour and width.
    QPen line(QColor(150, 92, 58), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    QPainterPath helix; // inner edge of the rim
    helix.moveTo(66, 62);
    helix.cubicTo(74, 36, 108, 28, 124, 44);
    helix.cubicTo(140, 62, 138, 102, 124, 128);
    helix.cubicTo(114, 146, 104, 160, 96, 176);
    painter.drawPath(helix);
    QPainterPath antihelix;
    antihelix.moveTo(84, 60);
    antihelix.cubicTo(100, 62, 118, 78, 116, 104);
    antihelix.cubicTo(114, 134, 96, 160, 84, 172);
    painter.drawPath(antihelix);
    QPainterPath tragus;
    tragus.moveTo(58, 118);
    tragus.cubicTo(66, 116, 68, 140, 58, 144);
    painter.drawPath(tragus);
    QPainterPath lobe;
    lobe.moveTo(80, 184);
    lobe.cubicTo(90, 196, 92, 214, 80, 222);
    // The lobe crease is lighter and thinner than the other lines.
    painter.setPen(QPen(QColor(186, 122, 86), 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(lobe);
    return image;
}

QImage listenIcon()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter;
    begin(image, painter);
    QPainterPath speaker;
    speaker.moveTo(8, 24);
    speaker.lineTo(18, 24);
    speaker.lineTo(32, 11);
    speaker.lineTo(32, 53);
    speaker.lineTo(18, 40);
    speaker.lineTo(8, 40);
    speaker.closeSubpath();
    painter.setPen(QPen(QColor(30, 30, 30), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(60, 60, 66));
    painter.drawPath(speaker);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // Three arcs of radius 8, 16 and 24 px, all centred at (32, 32) on the speaker's front
        // edge.
        const double r = 8.0 + 8.0 * i;
        painter.setPen(QPen(QColor(28, 96, 190), 3.5, Qt::SolidLine, Qt::RoundCap));
        // Qt angles are in sixteenths of a degree: each arc starts at -45° and spans 90°, a
        // quarter circle opening to the right.
        painter.drawArc(QRectF(32 - r, 32 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    return image;
}

QImage awardPicture(const OutlineFont& music)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter;
    begin(image, painter);
    const QPointF c(100, 84);

    // Two ribbon tails with notched ends behind the rosette.
    for (int side : {-1, 1}) {
        // side is -1 for the left tail and +1 for its mirror; both are painted before the rosette
        // so it covers their tops.
        QPainterPath tail;
        tail.moveTo(c.x() + side * 10, c.y() + 30);
        tail.lineTo(c.x() + side * 44, c.y() + 108);
        tail.lineTo(c.x() + side * 30, c.y() + 100);
        tail.lineTo(c.x() + side * 20, c.y() + 114);
        tail.lineTo(c.x() - side * 14, c.y() + 36);
        tail.closeSubpath();
        painter.setPen(QPen(QColor(110, 16, 28), 1.5));
        painter.setBrush(side < 0 ? QColor(196, 32, 48) : QColor(28, 64, 156));
        painter.drawPath(tail);
    }

    QPainterPath rosette; // a scalloped rim of 24 petals
    const int petals = 24;
    // Eight points per petal, 193 in all; the last one repeats the first because its angle is a
    // full turn.
    for (int i = 0; i <= petals * 8; ++i) {
        const double a = 2 * std::numbers::pi * i / (petals * 8);
        // The radius swings between 61 and 71 px, once per petal.
        const double r = 66 + 5 * std::cos(petals * a);
        const QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0) rosette.moveTo(p);
        else rosette.lineTo(p);
    }
    rosette.closeSubpath();
    QRadialGradient gold(c - QPointF(20, 20), 90);
    gold.setColorAt(0, QColor(255, 232, 140));
    gold.setColorAt(1, QColor(196, 142, 36));
    painter.setPen(QPen(QColor(140, 96, 20), 2));
    painter.setBrush(gold);
    painter.drawPath(rosette);
    painter.setBrush(QColor(250, 244, 220));
    // A cream disc of radius 48 in the gold pen set above, then a ring of radius 42 inside it.
    painter.drawEllipse(c, 48, 48);
    painter.setPen(QPen(QColor(196, 142, 36), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, 42, 42);

    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36° apart, starting straight up: even i are the 32 px tips, odd i the 13 px
        // inner corners.
        const double a = -std::numbers::pi / 2 + std::numbers::pi * i / 5;
        const double r = i % 2 ? 13 : 32;
        const QPointF p(c.x() + r * std::cos(a), c.y() + 2 + r * std::sin(a));
        if (i == 0) star.moveTo(p);
        else star.lineTo(p);
    }
    star.closeSubpath();
    painter.fillPath(star, QColor(214, 160, 40));
    // The emblem at a smaller size, its first head origin 9 px left of the centre and 12 px below
    // it, over the star.
    painter.fillPath(eighthPair(music, 4.5, {c.x() - 9, c.y() + 12}), QColor(70, 40, 10));
    return image;
}

} // namespace mediagen
