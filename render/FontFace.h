#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "render/AtlasBitmap.h"
#include "render/GlyphMetrics.h"

namespace motolane {

// Where a glyph's distance field lies in the atlas and how its quad sits
// around the pen position, in pixels of the base size (y down from the pen,
// as the font tables have it).
struct GlyphQuad {
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
};

// One TrueType face read with stb_truetype, its glyphs rendered as signed
// distance fields into a shared atlas, so one bitmap serves every text size
// with crisp edges and an outline.
class FontFace : public GlyphMetrics {
public:
    static constexpr float sdfPadding = 5.0f;
    // Distance field value (0-1) at the glyph's edge.
    static constexpr float edgeValue = 128.0f / 255.0f;

    // An unreadable file gives a face that is not loaded() and measures nothing.
    FontFace(const std::string& path, float basePixels);
    ~FontFace() override;
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool loaded() const { return loaded_; }
    const std::string& path() const { return path_; }
    // Renders the glyphs into the atlas; glyphs that do not fit are left out.
    void bake(AtlasBitmap& atlas, const std::vector<char32_t>& codepoints);

    // What bake() found, to keep in a cache and give back to a face of the
    // same font later instead of baking again.
    struct Baked {
        std::vector<std::pair<char32_t, GlyphQuad>> quads;
        std::vector<std::pair<char32_t, float>> advances;
    };
    Baked baked() const;
    void restore(const Baked& baked);
    // The font file's bytes.
    const std::vector<unsigned char>& data() const { return data_; }
    // The baked glyph, or the one drawn instead of a missing glyph ('?').
    const GlyphQuad* quad(char32_t codepoint) const;

    float basePixels() const override { return basePixels_; }
    float advance(char32_t codepoint) const override;
    float kerning(char32_t left, char32_t right) const override;
    float ascent() const override { return ascent_; }
    float descent() const override { return descent_; }
    float lineGap() const override { return lineGap_; }

private:
    struct Info;
    float rawAdvance(int codepoint) const;
    std::string path_;
    std::vector<unsigned char> data_;
    std::unique_ptr<Info> info_;
    bool loaded_ = false;
    float basePixels_;
    float scale_ = 0.0f;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
    std::unordered_map<char32_t, GlyphQuad> quads_;
    std::unordered_map<char32_t, float> advances_;
    mutable std::unordered_map<std::uint64_t, float> kerning_;
};

}  // namespace motolane
