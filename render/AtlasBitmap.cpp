/*
 * Packs glyph pictures into a one-channel bitmap shelf by shelf: place() moves a cursor to the
 * right and drops below the tallest glyph of the shelf when a row is full, while restore() swaps
 * in finished pixels and closes the atlas to further packing.
 */
#include "render/AtlasBitmap.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace motolane {

AtlasBitmap::AtlasBitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), 0) {}

bool AtlasBitmap::restore(std::vector<unsigned char> pixels) {
    if (pixels.size() != pixels_.size()) return false;
    pixels_ = std::move(pixels);
    // Nothing more is packed into a restored atlas.
    cursorY_ = height_;
    return true;
}

bool AtlasBitmap::place(const unsigned char* source, int w, int h, int& x, int& y) {
    // One pixel of gap keeps linear filtering from bleeding between glyphs.
    if (w + 2 > width_) return false;
    // With a width of 64 and the cursor at 50, a glyph 13 wide still fits (50 + 13 + 1 = 64); one
    // 14 wide opens a new shelf.
    if (cursorX_ + w + 1 > width_) {
        cursorX_ = 1;
        cursorY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    if (cursorY_ + h + 1 > height_) return false;
    x = cursorX_;
    y = cursorY_;
    for (int row = 0; row < h; ++row) {
        std::memcpy(&pixels_[static_cast<std::size_t>((y + row) * width_ + x)],
                    source + static_cast<std::ptrdiff_t>(row * w), static_cast<std::size_t>(w));
    }
    cursorX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

}  // namespace motolane
