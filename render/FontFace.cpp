/*
 * Reads a TrueType font and turns its glyphs into distance fields in an atlas shared with other
 * faces, keeping a quad and an advance per code point in pixels of the base size. The constructor
 * parses the file; after that either bake() fills the two maps or restore() puts back what an
 * earlier baked() returned. Text layout then reads them through quad() and advance(), while
 * kerning is looked up on demand and remembered.
 */
#include "render/FontFace.h"

#include <fstream>
#include <iterator>

#include <stb_truetype.h>

namespace motolane {

// Defined here so that stb_truetype's types stay out of the header.
struct FontFace::Info {
    stbtt_fontinfo font{};
};

// Each early return leaves loaded_ false and the metrics at zero, which the measuring methods rely
// on.
FontFace::FontFace(const std::string& path, float basePixels)
    : path_(path), info_(std::make_unique<Info>()), basePixels_(basePixels) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return;
    data_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (data_.empty()) return;
    // stb_truetype keeps a pointer into data_ rather than a copy, so the bytes must stay unchanged
    // for as long as the face is used.
    const int offset = stbtt_GetFontOffsetForIndex(data_.data(), 0);
    if (offset < 0 || stbtt_InitFont(&info_->font, data_.data(), offset) == 0) return;
    // The scale makes ascent minus descent equal the base size: with 1900 and -500 font units at
    // 40 pixels it is 1/60, giving an ascent of about 31.7 and a descent of about -8.3.
    scale_ = stbtt_ScaleForPixelHeight(&info_->font, basePixels_);
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale_;
    descent_ = static_cast<float>(descent) * scale_;
    lineGap_ = static_cast<float>(gap) * scale_;
    loaded_ = true;
}

// The unique_ptr needs the complete Info to delete it, so the destructor cannot be defaulted in
// the header.
FontFace::~FontFace() = default;

void FontFace::bake(AtlasBitmap& atlas, const std::vector<char32_t>& codepoints) {
    if (!loaded_) return;
    constexpr auto onEdge = static_cast<unsigned char>(128);
    // A pixel of distance is 128 / 5 = 25.6 steps, so the field falls from 128 at the edge to 0 at
    // 5 pixels outside, just where the padding ends.
    constexpr float distanceScale = 128.0f / sdfPadding;
    for (char32_t cp : codepoints) {
        const int codepoint = static_cast<int>(cp);
        // Index 0 means the font lacks the character; it gets no entry, so quad() falls back to
        // '?'. The '?' itself is let through regardless, to keep that fallback present.
        if (stbtt_FindGlyphIndex(&info_->font, codepoint) == 0 && cp != U'?') continue;
        advances_[cp] = rawAdvance(codepoint);
        int w = 0;
        int h = 0;
        int xoff = 0;
        int yoff = 0;
        unsigned char* sdf = stbtt_GetCodepointSDF(&info_->font, scale_, codepoint, static_cast<int>(sdfPadding),
                                                   onEdge, distanceScale, &w, &h, &xoff, &yoff);
        GlyphQuad q;
        if (sdf != nullptr) {
            int x = 0;
            int y = 0;
            if (atlas.place(sdf, w, h, x, y)) {
                // Texture coordinates are shares of the atlas size: x = 256 in an atlas 1024 wide
                // gives u0 = 0.25. If the atlas has no room, the quad stays empty but is still
                // stored.
                q = {static_cast<float>(xoff),
                     static_cast<float>(yoff),
                     static_cast<float>(w),
                     static_cast<float>(h),
                     static_cast<float>(x) / static_cast<float>(atlas.width()),
                     static_cast<float>(y) / static_cast<float>(atlas.height()),
                     static_cast<float>(x + w) / static_cast<float>(atlas.width()),
                     static_cast<float>(y + h) / static_cast<float>(atlas.height())};
            }
            stbtt_FreeSDF(sdf, nullptr);
        }
        // A glyph without ink (a space) keeps an empty quad and still advances.
        quads_[cp] = q;
    }
}

FontFace::Baked FontFace::baked() const {
    Baked out;
    out.quads.assign(quads_.begin(), quads_.end());
    out.advances.assign(advances_.begin(), advances_.end());
    return out;
}

// Replaces both maps, so pointers handed out by quad() before this call are no longer valid.
void FontFace::restore(const Baked& baked) {
    quads_ = {baked.quads.begin(), baked.quads.end()};
    advances_ = {baked.advances.begin(), baked.advances.end()};
}

// Null only when neither the character nor '?' has been baked.
const GlyphQuad* FontFace::quad(char32_t codepoint) const {
    auto it = quads_.find(codepoint);
    if (it == quads_.end()) it = quads_.find(U'?');
    return it != quads_.end() ? &it->second : nullptr;
}

float FontFace::advance(char32_t codepoint) const {
    // Before baking, quads_ is empty and the character's own width is measured instead of that of
    // '?'.
    if (!loaded_) return 0.0f;
    const auto cached = advances_.find(codepoint);
    if (cached != advances_.end()) return cached->second;
    // Glyphs outside the atlas are drawn as '?', so they take its width.
    const bool missing = !quads_.empty() && quads_.find(codepoint) == quads_.end();
    return rawAdvance(missing ? static_cast<int>(U'?') : static_cast<int>(codepoint));
}

float FontFace::rawAdvance(int codepoint) const {
    int advanceWidth = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&info_->font, codepoint, &advanceWidth, &bearing);
    return static_cast<float>(advanceWidth) * scale_;
}

float FontFace::kerning(char32_t left, char32_t right) const {
    if (!loaded_) return 0.0f;
    // The left character fills the high 32 bits, so "AV" and "VA" have different keys.
    const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | right;
    const auto cached = kerning_.find(key);
    if (cached != kerning_.end()) return cached->second;
    const float k = static_cast<float>(
                        stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(left), static_cast<int>(right))) *
                    scale_;
    kerning_.emplace(key, k);
    return k;
}

}  // namespace motolane
