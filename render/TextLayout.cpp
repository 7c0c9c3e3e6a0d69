/*
 * Turns UTF-8 text into positioned glyphs for a box or a point. inBox does the work: it decodes
 * the bytes, breaks the text into lines, finds the top of the block from the vertical alignment,
 * then walks down line by line, placing each by its own width. y grows upwards, so later lines
 * have smaller baselines. Measuring and placing both add advances and kerning in the same way and
 * must stay in step, or centred and right-aligned lines drift.
 */
#include "render/TextLayout.h"

#include <algorithm>

namespace motolane {

namespace {

enum class Horizontal { Left, Centre, Right };
enum class Vertical { Upper, Middle, Lower };

Horizontal horizontalOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft: return Horizontal::Left;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight: return Horizontal::Right;
        // Takes every value not listed above, so the centred column needs no cases of its own.
        default: return Horizontal::Centre;
    }
}

Vertical verticalOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCentre:
        case TextAlignment::UpperRight: return Vertical::Upper;
        case TextAlignment::LowerLeft:
        case TextAlignment::LowerCentre:
        case TextAlignment::LowerRight: return Vertical::Lower;
        default: return Vertical::Middle;
    }
}

// Splits at each single space, so "a  b" gives "a", "" and "b", and joining with spaces restores
// the double gap. An empty paragraph gives one empty word.
std::vector<std::u32string> splitWords(const std::u32string& paragraph) {
    std::vector<std::u32string> words;
    std::u32string current;
    for (char32_t c : paragraph) {
        if (c == U' ') {
            words.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    words.push_back(current);
    return words;
}

}  // namespace

namespace TextLayout {
namespace {

std::vector<std::u32string> breakLines(const std::u32string& text, const GlyphMetrics& font, float scale,
                                       float maxWidth);
float lineWidth(const std::u32string& line, const GlyphMetrics& font, float scale);

}  // namespace
}  // namespace TextLayout

// The lead byte gives the sequence length and the top bits, and each following byte adds six more:
// E2 82 AC goes 2, then 130, then 8364, which is U+20AC. Broken input never stops the decoding; it
// yields U+FFFD and goes on.
std::u32string TextLayout::decodeUtf8(std::string_view utf8) {
    std::u32string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1F;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0F;
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07;
            extra = 3;
        } else {
            // A continuation byte with no lead, or a byte from F8 up, cannot start a sequence.
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The last byte of the sequence must lie inside the text, which keeps the loop below from
        // reading past the end.
        bool valid = i + static_cast<std::size_t>(extra) < utf8.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
            } else {
                cp = (cp << 6) | (next & 0x3F);
            }
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Steps over the lead only, so a valid character right after a broken sequence is
            // still found. A text ending in E2 82 gives two U+FFFD, one for each byte.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

namespace TextLayout {
namespace {

float lineWidth(const std::u32string& line, const GlyphMetrics& font, float scale) {
    float width = 0.0f;
    for (std::size_t i = 0; i < line.size(); ++i) {
        width += font.advance(line[i]);
        // Kerning belongs to a pair, so the last glyph adds none.
        if (i + 1 < line.size()) width += font.kerning(line[i], line[i + 1]);
    }
    return width * scale;
}

// Returns at least one line, even for empty text. Each newline ends a paragraph, and each
// paragraph is filled greedily, word by word.
std::vector<std::u32string> breakLines(const std::u32string& text, const GlyphMetrics& font, float scale,
                                       float maxWidth) {
    std::vector<std::u32string> lines;
    std::u32string paragraph;
    auto flushParagraph = [&] {
        // A limit of zero or less turns wrapping off and keeps the paragraph as it is, spaces
        // included.
        if (maxWidth <= 0.0f) {
            lines.push_back(paragraph);
            return;
        }
        std::u32string line;
        for (const std::u32string& word : splitWords(paragraph)) {
            const std::u32string candidate = line.empty() ? word : line + U' ' + word;
            // The first word of a line is taken whatever its width, so a word wider than the limit
            // overruns it and is not split. With a limit of 100, words of 60 and 50 cannot share a
            // line.
            if (!line.empty() && lineWidth(candidate, font, scale) > maxWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // Also runs for an empty paragraph, so a blank line in the text keeps its height.
        lines.push_back(line);
    };
    for (char32_t c : text) {
        if (c == U'\n') {
            flushParagraph();
            paragraph.clear();
        } else if (c != U'\r') {
            paragraph.push_back(c);
        }
    }
    // The last paragraph has no newline to flush it; text that ends in a newline gets an empty
    // last line here.
    flushParagraph();
    return lines;
}

}  // namespace
}  // namespace TextLayout

TextBlock TextLayout::inBox(std::string_view utf8, const GlyphMetrics& font, float pixelSize, const Rect& box,
                            TextAlignment alignment, bool wrap) {
    TextBlock block;
    // Returns an empty block, and keeps the division below from a zero base size.
    if (font.basePixels() <= 0.0f || pixelSize <= 0.0f) return block;
    block.scale = pixelSize / font.basePixels();
    const std::u32string text = decodeUtf8(utf8);
    // A hair of slack so a line measured to fit exactly is not broken by rounding.
    const auto lines = breakLines(text, font, block.scale, wrap ? box.width() + 0.5f : 0.0f);
    const float lineHeight = font.lineHeight() * block.scale;
    block.height = lineHeight * static_cast<float>(lines.size());
    float top = box.max.y;
    switch (verticalOf(alignment)) {
        case Vertical::Upper: break;
        // For a box from 0 to 100 and two lines of 20, the block is 40 high and its top sits at 50
        // + 20 = 70.
        case Vertical::Middle: top = box.centre().y + block.height * 0.5f; break;
        case Vertical::Lower: top = box.min.y + block.height; break;
    }
    // Half the line gap goes above the first line, then the ascent leads down to its baseline.
    float baseline = top - font.ascent() * block.scale - font.lineGap() * block.scale * 0.5f;
    for (const std::u32string& line : lines) {
        const float width = lineWidth(line, font, block.scale);
        block.lineWidths.push_back(width);
        block.width = std::max(block.width, width);
        float x = box.min.x;
        switch (horizontalOf(alignment)) {
            case Horizontal::Left: break;
            case Horizontal::Centre: x = box.centre().x - width * 0.5f; break;
            case Horizontal::Right: x = box.max.x - width; break;
        }
        for (std::size_t i = 0; i < line.size(); ++i) {
            // A space gets no glyph but still moves x on below.
            if (line[i] != U' ') block.glyphs.push_back({line[i], x, baseline});
            x += font.advance(line[i]) * block.scale;
            if (i + 1 < line.size()) x += font.kerning(line[i], line[i + 1]) * block.scale;
        }
        baseline -= lineHeight;
    }
    return block;
}

// Wrapping stays off because the box has no width: the limit would be just the 0.5 of slack,
// breaking the text at nearly every space.
TextBlock TextLayout::atPoint(std::string_view utf8, const GlyphMetrics& font, float pixelSize, Vec2 point,
                              TextAlignment alignment) {
    // In a box of no size the alignment hangs the block off the point: left
    // text starts there, upper text hangs below it, and so on.
    return inBox(utf8, font, pixelSize, Rect{point, point}, alignment, false);
}

}  // namespace motolane
