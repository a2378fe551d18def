/*
 * Loads a font with FreeType and turns glyph outlines into QPainterPaths in unscaled font units,
 * with y pointing down. The constructor opens the face once and Impl keeps it until destruction.
 * glyph and character differ only in how they find the glyph index; both go through outline, which
 * loads the glyph and walks its contours into a path. text sets characters side by side using
 * their advances.
 */
#include "OutlineFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <QTransform>

#include <stdexcept>

namespace mediagen {

struct OutlineFont::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::string file;
};

OutlineFont::OutlineFont(const std::filesystem::path& file, const std::string& package)
    : d(std::make_unique<Impl>())
{
    d->file = file.string();
    // The file is checked first so that a missing font gets its own message, naming the package to
    // install.
    if (!std::filesystem::is_regular_file(file))
        throw std::runtime_error("font not found: " + d->file + " (install the Debian package " + package + ")");
    if (FT_Init_FreeType(&d->library) || FT_New_Face(d->library, d->file.c_str(), 0, &d->face))
        throw std::runtime_error("cannot read font " + d->file + " (reinstall the Debian package " + package + ")");
}

OutlineFont::~OutlineFont()
{
    // The face is freed before the library that created it.
    if (d->face) FT_Done_Face(d->face);
    if (d->library) FT_Done_FreeType(d->library);
}

int OutlineFont::unitsPerEm() const { return d->face->units_per_EM; }

bool OutlineFont::hasGlyph(const std::string& name) const
{
    // Lookup by name needs a font that carries glyph names; index 0 means the name was not found.
    return FT_HAS_GLYPH_NAMES(d->face) && FT_Get_Name_Index(d->face, name.c_str()) != 0;
}

QPainterPath OutlineFont::glyph(const std::string& name) const
{
    if (!hasGlyph(name)) throw std::runtime_error("glyph " + name + " missing from " + d->file);
    return outline(FT_Get_Name_Index(d->face, name.c_str()), nullptr);
}

QPainterPath OutlineFont::character(char32_t c, double* advance) const
{
    const FT_UInt index = FT_Get_Char_Index(d->face, c);
    // Index 0 means the font maps no glyph to c.
    if (index == 0) throw std::runtime_error("character missing from " + d->file);
    return outline(index, advance);
}

QPainterPath OutlineFont::text(const std::u32string& s, double pixels) const
{
    QPainterPath path;
    double x = 0;
    const double scale = pixels / unitsPerEm();
    for (char32_t c : s) {
        double advance = 0;
        const QPainterPath g = character(c, &advance);
        path.addPath(QTransform(scale, 0, 0, scale, x, 0).map(g));
        // Advances are in font units, so they are scaled like the outlines: at 29 px with a
        // 1000-unit em, a 600-unit advance moves 17.4 px. No kerning is applied.
        x += advance * scale;
    }
    return path;
}

namespace {
struct Walker {
    QPainterPath path;
    // FreeType's y grows upward and Qt's downward, so each point's y is negated.
    static QPointF p(const FT_Vector* v) { return {double(v->x), -double(v->y)}; }
    static int moveTo(const FT_Vector* to, void* u) { static_cast<Walker*>(u)->path.moveTo(p(to)); return 0; }
    static int lineTo(const FT_Vector* to, void* u) { static_cast<Walker*>(u)->path.lineTo(p(to)); return 0; }
    static int conicTo(const FT_Vector* c, const FT_Vector* to, void* u)
    {
        // A conic segment is quadratic, so it maps straight onto quadTo; returning 0 lets the walk
        // continue.
        static_cast<Walker*>(u)->path.quadTo(p(c), p(to));
        return 0;
    }
    static int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* u)
    {
        static_cast<Walker*>(u)->path.cubicTo(p(c1), p(c2), p(to));
        return 0;
    }
};
}

QPainterPath OutlineFont::outline(unsigned glyphIndex, double* advance) const
{
    // NO_SCALE keeps coordinates in font units, and NO_HINTING leaves the outline free of grid
    // fitting.
    if (FT_Load_Glyph(d->face, glyphIndex, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING))
        throw std::runtime_error("cannot load a glyph of " + d->file);
    if (advance) *advance = double(d->face->glyph->advance.x);
    // A shift and a delta of 0 pass coordinates through unchanged.
    const FT_Outline_Funcs funcs{&Walker::moveTo, &Walker::lineTo, &Walker::conicTo, &Walker::cubicTo, 0, 0};
    Walker walker;
    // Winding fill makes overlapping contours of one glyph fill together instead of cancelling.
    walker.path.setFillRule(Qt::WindingFill);
    FT_Outline_Decompose(&d->face->glyph->outline, &funcs, &walker);
    walker.path.closeSubpath();
    return walker.path;
}

} // namespace mediagen
