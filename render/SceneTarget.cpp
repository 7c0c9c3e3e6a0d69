/*
 * Keeps an offscreen framebuffer of a chosen size and sample count, and copies its colour into the
 * output. begin() rebuilds the buffers when the request changes and binds them, the caller draws,
 * then finish() copies the picture out and leaves the output bound. The buffers live on from frame
 * to frame and nothing here clears them, so that falls to the caller. The destructor deletes GL
 * objects too, so it needs the context as much as the drawing does.
 */
#include "render/SceneTarget.h"

#include <algorithm>

namespace motolane {

namespace {

GLuint renderbuffer(GLenum format, int width, int height, int samples) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return id;
}

}  // namespace

SceneTarget::~SceneTarget() { release(); }

// Ids that were not made are 0, which GL skips on delete, so this also works before the first
// make() and without a resolve buffer.
void SceneTarget::release() {
    const GLuint renderbuffers[] = {colour_, depth_, resolveColour_};
    glDeleteRenderbuffers(3, renderbuffers);
    const GLuint framebuffers[] = {drawFramebuffer_, resolveFramebuffer_};
    glDeleteFramebuffers(2, framebuffers);
    colour_ = depth_ = resolveColour_ = drawFramebuffer_ = resolveFramebuffer_ = 0;
    complete_ = false;
}

bool SceneTarget::make(int width, int height, int samples) {
    release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    glGenFramebuffers(1, &drawFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    colour_ = renderbuffer(GL_RGBA8, width, height, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    depth_ = renderbuffer(GL_DEPTH_COMPONENT24, width, height, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Only colour gets a second buffer, since finish() copies no depth.
    if (samples > 0) {
        glGenFramebuffers(1, &resolveFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
        resolveColour_ = renderbuffer(GL_RGBA8, width, height, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColour_);
        complete_ = complete_ && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    return complete_;
}

bool SceneTarget::begin(int width, int height, int samples) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Clamped before the comparison: 16 samples asked of a driver that allows 4 become 4, which
    // matches samples_ next time and keeps the buffers. Comparing the raw 16 would rebuild them on
    // each call.
    samples = std::clamp(samples, 0, static_cast<int>(maxSamples));
    if (width != width_ || height != height_ || samples != samples_ || !complete_) {
        if (!make(width, height, samples)) return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    glViewport(0, 0, width_, height_);
    return true;
}

void SceneTarget::finish(GLuint output, int outputWidth, int outputHeight) {
    GLuint source = drawFramebuffer_;
    if (samples_ > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolveFramebuffer_;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, output);
    // At equal sizes pixels map one to one; from 1280x720 to 1920x1080 each is stretched 1.5
    // times, so neighbours are blended.
    const bool sameSize = width_ == outputWidth && height_ == outputHeight;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, outputWidth, outputHeight, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glViewport(0, 0, outputWidth, outputHeight);
}

}  // namespace motolane
