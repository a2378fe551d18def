// Glyph outlines from a font file, looked up by glyph name or character.
#pragma once

#include <QPainterPath>

#include <filesystem>
#include <memory>
#include <string>

namespace mediagen {

class OutlineFont {
public:
    // `package` names the Debian package that installs the font, for the error message.
    OutlineFont(const std::filesystem::path& file, const std::string& package);
    ~OutlineFont();
    OutlineFont(const OutlineFont&) = delete;
    OutlineFont& operator=(const OutlineFont&) = delete;

    int unitsPerEm() const;
    bool hasGlyph(const std::string& name) const;
    // In font units, y pointing down (ready for QPainter). Throws for an unknown name.
    QPainterPath glyph(const std::string& name) const;
    QPainterPath character(char32_t c, double* advance = nullptr) const;
    // A line of text at size `pixels`, its baseline at y = 0, starting at x = 0.
    QPainterPath text(const std::u32string& s, double pixels) const;

private:
    QPainterPath outline(unsigned glyphIndex, double* advance) const;
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace mediagen
