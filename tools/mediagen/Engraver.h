// Rhythm notation on a one-line staff, drawn with the Emmentaler music font.
#pragma once

#include "OutlineFont.h"
#include "Rhythm.h"

#include <QImage>
#include <QPainterPath>

#include <string>
#include <vector>

namespace mediagen {

// The Emmentaler glyphs the engraver uses, by their names in the font.
const std::vector<std::string>& engraverGlyphNames();

// Shapes filled one by one, so overlapping parts (a flag on its stem) never cancel out.
using Ink = std::vector<QPainterPath>;

class Engraver {
public:
    explicit Engraver(const OutlineFont& music) : font(music) {}

    // A whole bar: time signature, elements, final barline.
    QImage bar(const Bar& bar, QSize size) const;

    // One element of the dictation palette on its slot's staff line.
    QImage element(const Element& e, QSize size) const;
    QImage timeSignature(int beats, QSize size) const;
    QImage emptySlot(QSize size) const;
    QImage dotKey(QSize size) const;
    QImage deleteKey(QSize size) const;

private:
    QPainterPath glyphAt(const std::string& name, QPointF origin) const;
    Ink timeSignature(int beats, double x, double lineY) const;
    // A note or rest whose notehead's left edge is at x; stems up to stemTop, no flag when beamed.
    Ink element(const Element& e, double x, double lineY, bool flagged, double stemTop) const;

    const OutlineFont& font;
};

} // namespace mediagen
