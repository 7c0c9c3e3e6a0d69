#pragma once

namespace motolane {

// How wide glyphs are and how lines stack, in pixels of a font's base size;
// what text layout needs from a font.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    virtual float basePixels() const = 0;
    virtual float advance(char32_t codepoint) const = 0;
    virtual float kerning(char32_t left, char32_t right) const = 0;
    // Above the baseline (positive) and below it (negative).
    virtual float ascent() const = 0;
    virtual float descent() const = 0;
    virtual float lineGap() const = 0;
    float lineHeight() const { return ascent() - descent() + lineGap(); }

protected:
    GlyphMetrics() = default;
    GlyphMetrics(const GlyphMetrics&) = default;
    GlyphMetrics& operator=(const GlyphMetrics&) = default;
};

}  // namespace motolane
