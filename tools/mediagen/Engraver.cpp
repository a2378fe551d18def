/*
 * Draws rhythm notation as images: either a whole bar, or single pieces for a dictation palette,
 * each on a one-line staff. Notation marks are QPainterPaths, either font glyphs placed by glyphAt
 * or plain rectangles, gathered in an Ink list and filled black on white by paint. bar() first
 * places the time signature, barline and staff line, then spreads the elements proportionally over
 * the room left. It draws each element with a stem that stops at a shared beam height wherever
 * beamGroups puts it in a group of two or more, and draws the beams last. The palette pictures put
 * their figure on the line slotLineY gives and centre it horizontally.
 */
#include "Engraver.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace mediagen {

namespace {

// Sizes in staff spaces; one staff space is 8 pixels, a quarter of the font's em.
constexpr double kSpace = 8.0;
constexpr double kLine = 1.0;  // one crisp pixel
constexpr double kStem = 1.3;
// Stems of unbeamed notes top out 3.5 spaces (28 px) above the staff line.
constexpr double kStemLength = 3.5 * kSpace;
constexpr double kBeam = 0.48 * kSpace;
// Second beams sit 6 px below the first, leaving about 2 px of white between two 3.84 px beams.
constexpr double kBeamGap = 0.75 * kSpace;
constexpr double kStemAttach = 0.2 * kSpace;

// Value 1 gets the whole-note head, 2 the half-note head, and every other value the filled head.
std::string headName(const Element& e) { return e.value == 1 ? "noteheads.s0" : e.value == 2 ? "noteheads.s1" : "noteheads.s2"; }
std::string restName(const Element& e)
{
    switch (e.value) {
    case 1: return "rests.0";
    case 2: return "rests.1";
    case 4: return "rests.2";
    case 8: return "rests.3";
    // Sixteenths and any value not listed share this rest.
    default: return "rests.4";
    }
}
// Any value other than 8 gets the sixteenth flag; element() asks for a flag only for values of 8
// and above.
std::string flagName(const Element& e) { return e.value == 8 ? "flags.u3" : "flags.u4"; }

QPainterPath rect(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(QRectF(x, y, w, h));
    return p;
}

// The rectangle is centred on lineY, so a lineY of 58.5 fills pixel row 58 only.
QPainterPath staffLine(double x0, double x1, double lineY) { return rect(x0, lineY - kLine / 2, x1 - x0, kLine); }

QRectF bounds(const Ink& ink)
{
    QRectF r;
    for (const QPainterPath& p : ink) r = r.united(p.boundingRect());
    return r;
}

void append(Ink& to, const Ink& from) { to.insert(to.end(), from.begin(), from.end()); }

QImage paint(QSize size, const Ink& ink, QPointF offset = {})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(offset);
    for (const QPainterPath& p : ink) painter.fillPath(p, Qt::black);
    return image;
}

// Horizontal room of an element: grows with its length, but slower, as engravers space.
double spacingWeight(const Element& e) { return std::pow(e.duration.value() * 16.0, 0.55); }

} // namespace

// Built on the first call and kept for the rest of the run, so callers may hold the returned
// reference.
const std::vector<std::string>& engraverGlyphNames()
{
    static const std::vector<std::string> names = {
        "noteheads.s0", "noteheads.s1", "noteheads.s2", "rests.0", "rests.1", "rests.2", "rests.3", "rests.4",
        "flags.u3",     "flags.u4",     "dots.dot",     "two",     "three",   "four"};
    return names;
}

QPainterPath Engraver::glyphAt(const std::string& name, QPointF origin) const
{
    // The font's em becomes four staff spaces (32 px) whatever its unitsPerEm; with 1000 units per
    // em, each unit is 0.032 px.
    const double scale = 4.0 * kSpace / font.unitsPerEm();
    return QTransform(scale, 0, 0, scale, origin.x(), origin.y()).map(font.glyph(name));
}

Ink Engraver::timeSignature(int beats, double x, double lineY) const
{
    // beats indexes these five names directly, so it must lie in 0..4; the bottom figure is always
    // four.
    static const std::string digits[] = {"zero", "one", "two", "three", "four"};
    const QPainterPath top = glyphAt(digits[beats], {0, 0});
    const QPainterPath bottom = glyphAt("four", {0, 0});
    // Both digits are centred within the width of the wider one, the top one at the staff line and
    // the bottom one two spaces (16 px) lower.
    const double width = std::max(top.boundingRect().width(), bottom.boundingRect().width());
    return {top.translated(x + (width - top.boundingRect().width()) / 2, lineY),
            bottom.translated(x + (width - bottom.boundingRect().width()) / 2, lineY + 2 * kSpace)};
}

Ink Engraver::element(const Element& e, double x, double lineY, bool flagged, double stemTop) const
{
    if (e.rest) return {glyphAt(restName(e), {x, lineY})};
    Ink ink{glyphAt(headName(e), {x, lineY})};
    const double right = ink.front().boundingRect().right();
    // The stem is set flush inside the head's right edge and snapped to a whole pixel so its edges
    // stay sharp.
    const double stemX = std::round(right - kStem);
    if (e.value > 1) {
        ink.push_back(rect(stemX, stemTop, kStem, lineY - kStemAttach - stemTop));
        // bar() passes flagged false for beamed notes, so only free eighths and shorter get a
        // flag, hung from the stem's top.
        if (flagged && e.value >= 8) ink.push_back(glyphAt(flagName(e), {stemX, stemTop}));
    }
    if (e.dotted)
        ink.push_back(glyphAt("dots.dot", {right + (flagged && e.value >= 8 ? 0.9 : 0.35) * kSpace, lineY - 0.5 * kSpace}));
    return ink;
}

QImage Engraver::bar(const Bar& bar, QSize size) const
{
    // The line sits 22 px above the bottom edge, floored and then moved half a pixel so the 1 px
    // line fills one pixel row: a height of 80 gives 58.5.
    const double lineY = std::floor(size.height() - 2.75 * kSpace) + 0.5;
    Ink ink = timeSignature(bar.beats, 0.75 * kSpace, lineY);
    const double x0 = bounds(ink).right() + 1.2 * kSpace;

    // Final barline: thin, then thick, reaching one space above and below the line.
    const double thick = 0.5 * kSpace, thin = 0.16 * kSpace;
    const double end = size.width() - 0.5 * kSpace;
    ink.push_back(rect(end - thick, lineY - kSpace, thick, 2 * kSpace));
    ink.push_back(rect(end - thick - 0.6 * kSpace - thin, lineY - kSpace, thin, 2 * kSpace));
    ink.push_back(staffLine(0.25 * kSpace, end, lineY));

    // Proportional spacing between the time signature and the barline.
    const double x1 = end - thick - 1.6 * kSpace;
    // Each element's room is its weight's share of the span; the shares add up to x1 - x0 plus one
    // notehead width, so the running x ends one head past x1.
    double total = 0;
    for (const Element& e : bar.elements) total += spacingWeight(e);
    const double headWidth = glyphAt("noteheads.s2", {0, 0}).boundingRect().width();
    std::vector<double> xs;
    double x = x0;
    for (const Element& e : bar.elements) {
        xs.push_back(std::round(x));
        // Quarter, eighth, eighth, half weigh about 2.14, 1.46, 1.46 and 3.14, out of 8.2, so the
        // quarter gets about 26% of the span and each eighth 18%.
        x += (x1 - x0 + headWidth) * spacingWeight(e) / total;
    }

    // Groups of one are left out of beamed, so such an element keeps its flag like a free note.
    const auto groups = beamGroups(bar);
    std::vector<bool> beamed(bar.elements.size(), false);
    for (const auto& g : groups)
        if (g.size() > 1)
            for (size_t i : g) beamed[i] = true;

    const double stemTop = lineY - kStemLength;
    // Beamed stems rise 2 px above stemTop to reach the beam's top edge.
    const double beamTop = lineY - kStemLength - 0.25 * kSpace;
    for (size_t i = 0; i < bar.elements.size(); ++i)
        append(ink, element(bar.elements[i], xs[i], lineY, !beamed[i], beamed[i] ? beamTop : stemTop));

    // Repeats element()'s stem placement using the filled notehead's width, so the beams meet the
    // stems drawn above.
    auto stemX = [&](size_t i) { return std::round(xs[i] + headWidth - kStem); };
    for (const auto& g : groups) {
        if (g.size() < 2) continue;
        ink.push_back(rect(stemX(g.front()), beamTop, stemX(g.back()) + kStem - stemX(g.front()), kBeam));
        // Second beams over runs of sixteenths; a lone sixteenth gets a stub toward its neighbour.
        for (size_t k = 0; k < g.size(); ++k) {
            // An eighth (one beam level) ends a run of second beams.
            if (bar.elements[g[k]].beamLevels() < 2) continue;
            size_t last = k;
            while (last + 1 < g.size() && bar.elements[g[last + 1]].beamLevels() >= 2) ++last;
            // A run from k to last gets one second beam spanning its stems.
            double left = stemX(g[k]), right = stemX(g[last]) + kStem;
            if (last == k) {
                // A lone sixteenth with a later group member gets a one-space stub to the right;
                // as the last member, its stub points left and ends at its stem's right edge.
                if (k + 1 < g.size()) right = left + kSpace;
                else left = right - kSpace;
            }
            ink.push_back(rect(left, beamTop + kBeamGap, right - left, kBeam));
            // Skips past the run just drawn; the loop's ++k resumes after it.
            k = last;
        }
    }
    return paint(size, ink);
}

namespace {
// Element pictures share one staff line height, so a row of slots reads as one staff.
double slotLineY(QSize size) { return std::floor(size.height() - 3.5 * kSpace) + 0.5; }

// Draws the staff line across the full width and moves the figure only sideways, by a whole number
// of pixels, to centre its box; an empty figure leaves just the line.
QImage centred(QSize size, const Ink& figure)
{
    const QRectF box = bounds(figure);
    Ink ink{staffLine(0, size.width(), slotLineY(size))};
    const double dx = std::round((size.width() - box.width()) / 2 - box.left());
    for (const QPainterPath& p : figure) ink.push_back(p.translated(dx, 0));
    return paint(size, ink);
}
}

QImage Engraver::element(const Element& e, QSize size) const
{
    const double lineY = slotLineY(size);
    // Palette notes always carry their flags and the standard stem height, since no beam joins
    // them.
    return centred(size, element(e, 0, lineY, true, lineY - kStemLength));
}

QImage Engraver::timeSignature(int beats, QSize size) const { return centred(size, timeSignature(beats, 0, slotLineY(size))); }

QImage Engraver::emptySlot(QSize size) const { return centred(size, {}); }

QImage Engraver::dotKey(QSize size) const
{
    QPainterPath dot;
    // A filled dot of radius 6.4 px, half a space above the slot line, with no staff line under
    // it.
    dot.addEllipse(QPointF(size.width() / 2.0, slotLineY(size) - 0.5 * kSpace), 0.8 * kSpace, 0.8 * kSpace);
    return paint(size, {dot});
}

QImage Engraver::deleteKey(QSize size) const
{
    // A key cap holding a left-pointing tag with a cross: the usual "delete backwards" key.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The cap is 40 px tall, centred vertically and inset 3.5 px from each side; the tag and the
    // cross are placed about its centre.
    const QRectF cap(3.5, size.height() / 2.0 - 20, size.width() - 7, 40);
    painter.setPen(QPen(QColor(90, 90, 90), 1.5));
    painter.setBrush(QColor(236, 236, 236));
    painter.drawRoundedRect(cap, 6, 6);
    const QPointF c = cap.center();
    QPainterPath tag;
    // The tag outline has five sides, is 30 px wide and 18 px tall, and comes to a point at the
    // left.
    tag.moveTo(c.x() - 15, c.y());
    tag.lineTo(c.x() - 7, c.y() - 9);
    tag.lineTo(c.x() + 15, c.y() - 9);
    tag.lineTo(c.x() + 15, c.y() + 9);
    tag.lineTo(c.x() - 7, c.y() + 9);
    tag.closeSubpath();
    painter.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tag);
    painter.drawLine(QPointF(c.x() - 1, c.y() - 4.5), QPointF(c.x() + 8, c.y() + 4.5));
    painter.drawLine(QPointF(c.x() - 1, c.y() + 4.5), QPointF(c.x() + 8, c.y() - 4.5));
    return image;
}

} // namespace mediagen
