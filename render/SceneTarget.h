#pragma once

#include "render/Gl.h"

namespace motolane {

// Where the 3D scene is drawn when it is not drawn straight into the output:
// at an internal size below the output's (a slow renderer draws fewer pixels)
// and or multisampled. finish() resolves it and scales it up into the output
// framebuffer, which the UI is then drawn into at full size, sharp.
class SceneTarget {
public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Makes (or keeps) buffers of that size and sampling and binds them for
    // drawing; false when the driver refuses them.
    bool begin(int width, int height, int samples);
    // Copies the scene into the output framebuffer, stretched over width x height.
    void finish(GLuint output, int outputWidth, int outputHeight);

private:
    void release();
    bool make(int width, int height, int samples);

    int width_ = 0;
    int height_ = 0;
    int samples_ = -1;
    GLuint drawFramebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    // Multisampled buffers resolve here first: GLES 3 blits them only at their own size.
    GLuint resolveFramebuffer_ = 0;
    GLuint resolveColour_ = 0;
    bool complete_ = false;
};

}  // namespace motolane
