#pragma once

#include <vector>

#include "engine/graphics/Colour.h"
#include "engine/ui/Rect.h"
#include "render/Gl.h"

namespace motolane {

struct GlyphQuad;
class ShaderProgram;

// The kinds of quad the UI shader knows (its vParams.y).
enum class UiQuadMode { Panel = 0, Glyph = 1, ButtonFace = 2, Shadow = 3 };

// Quads of the UI in screen pixels, collected in drawing order and sent in as
// few draws as the clip rectangles allow.
class UiBatch {
public:
    UiBatch();
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    void begin(ShaderProgram& shader, GLuint atlas, int screenWidth, int screenHeight);
    // Quads after this are cut to the clip (an unbounded clip cuts nothing).
    void setClip(const Rect& clip);
    // radius in pixels; extra is the rim width of a button face or the blur
    // of a shadow.
    void rect(const Rect& screen, const Colour& colour, float radius, UiQuadMode mode = UiQuadMode::Panel,
              float extra = 0.0f);
    void glyph(const Rect& screen, const GlyphQuad& quad, const Colour& colour, float outline, float outlineOpacity);
    // A bar from one point to another, `width` across, with rounded ends: a
    // dial's marks and needle, at any angle.
    void line(Vec2 from, Vec2 to, float width, const Colour& colour);
    void end();

    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        float position[2];
        float local[2];
        float half[2];
        float uv[2];
        float colour[4];
        float params[4];
    };
    void quad(const Rect& screen, float margin, const float uv[4], const Colour& colour, const float params[4]);
    void flush();

    std::vector<Vertex> vertices_;
    Rect clip_ = Rect::unbounded();
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    ShaderProgram* shader_ = nullptr;
    GLuint atlas_ = 0;
    int width_ = 0;
    int height_ = 0;
    int drawCalls_ = 0;
};

}  // namespace motolane
