#pragma once

#include "render/Gl.h"

namespace motolane {

// A copy of the world's picture (before the UI is drawn over it), kept so a
// ride's end can show the moment it ended while the world behind it moves on.
class HeldPicture {
public:
    HeldPicture() = default;
    ~HeldPicture();
    HeldPicture(const HeldPicture&) = delete;
    HeldPicture& operator=(const HeldPicture&) = delete;

    // Copies what `source` shows, width x height, and keeps it.
    void keep(GLuint source, int width, int height);
    // Draws the kept copy into `output`; false when none of that size is kept.
    bool show(GLuint output, int width, int height) const;
    void forget() { kept_ = false; }

private:
    void release();

    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool kept_ = false;
};

}  // namespace motolane
