#pragma once

#include <vector>

namespace motolane {

// A one-channel picture that glyphs are packed into, row by row: each glyph
// goes to the right of the last one, and a full row starts a new shelf.
class AtlasBitmap {
public:
    AtlasBitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<unsigned char>& pixels() const { return pixels_; }

    // Takes over pixels made before (a cached atlas); false when the size is not this one's.
    bool restore(std::vector<unsigned char> pixels);
    // Finds room for a w x h picture and copies it in; false when full.
    bool place(const unsigned char* source, int w, int h, int& x, int& y);

private:
    int width_;
    int height_;
    std::vector<unsigned char> pixels_;
    int cursorX_ = 1;
    int cursorY_ = 1;
    int shelfHeight_ = 0;
};

}  // namespace motolane
