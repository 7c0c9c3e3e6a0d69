/*
 * Keeps one colour-only copy of a framebuffer and blits it back on request. keep() makes the
 * storage on first use or when the size changes, then copies the source in; show() copies it out
 * only at exactly that size, so nothing is ever stretched.
 */
#include "render/HeldPicture.h"

namespace motolane {

HeldPicture::~HeldPicture() { release(); }

// OpenGL ignores the name 0 in these deletes, so this also works before anything has been
// allocated.
void HeldPicture::release() {
    glDeleteRenderbuffers(1, &colour_);
    glDeleteFramebuffers(1, &framebuffer_);
    colour_ = framebuffer_ = 0;
    kept_ = false;
}

void HeldPicture::keep(GLuint source, int width, int height) {
    if (width != width_ || height != height_ || framebuffer_ == 0) {
        release();
        width_ = width;
        height_ = height;
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glGenRenderbuffers(1, &colour_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Restores the caller's binding before giving up. release() zeroes framebuffer_, so
            // the next keep() tries again even at the same size.
            glBindFramebuffer(GL_FRAMEBUFFER, source);
            release();
            return;
        }
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, source);
    kept_ = true;
}

bool HeldPicture::show(GLuint output, int width, int height) const {
    if (!kept_ || width != width_ || height != height_) return false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, output);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    return true;
}

}  // namespace motolane
