#pragma once

#include <cstdint>
#include <vector>

#include "render/Gl.h"

namespace motolane {

// A framebuffer of its own to draw into without a window surface, with
// multisampling resolved into a plain one for reading back.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height, int samples);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool complete() const { return complete_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void bind() const;
    // The picture as RGBA rows from the top down, as image files store them.
    std::vector<std::uint8_t> readPixels() const;

private:
    int width_;
    int height_;
    int samples_;
    GLuint drawFramebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    GLuint resolveFramebuffer_ = 0;
    GLuint resolveColour_ = 0;
    bool complete_ = false;
};

}  // namespace motolane
