#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/TextAlignment.h"
#include "render/GlyphMetrics.h"

namespace motolane {

// A glyph at its pen position on the baseline, in screen pixels (y up).
struct PlacedGlyph {
    char32_t codepoint;
    float x;
    float y;
};

// Laid-out text: the glyphs, the scale from the font's base size to the
// wanted size, and the size of the block.
struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    float scale = 1.0f;
    std::vector<float> lineWidths;
    float width = 0.0f;
    float height = 0.0f;
};

// Places text the way a label does: broken at newlines and, when asked, at
// spaces to fit the width of its box, then aligned inside the box. Text that
// does not fit runs over the box rather than being cut.
namespace TextLayout {
TextBlock inBox(std::string_view utf8, const GlyphMetrics& font, float pixelSize, const Rect& box,
                TextAlignment alignment, bool wrap = true);
// Around a point, as a label standing in the world: the alignment says
// which part of the block sits on the point.
TextBlock atPoint(std::string_view utf8, const GlyphMetrics& font, float pixelSize, Vec2 point,
                  TextAlignment alignment);
// Invalid bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);
}  // namespace TextLayout

}  // namespace motolane
