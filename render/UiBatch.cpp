/*
 * Gathers UI shapes as triangles in one vertex list and sends them to a streamed vertex buffer
 * when the clip changes or the frame ends. A shape becomes six vertices that carry its position,
 * its place relative to the shape's centre, the half size, texture coordinates, colour and four
 * parameters, so shapes of different kinds can share a draw. begin comes first, as it empties the
 * list and sets the shader, atlas and screen size that flush reads; end sends what is left. A
 * current GL context is needed from construction to destruction.
 */
#include "render/UiBatch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "render/FontFace.h"
#include "render/ShaderProgram.h"

namespace motolane {

namespace {

const void* offset(std::size_t bytes) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes)); }

// One infinite x edge is enough; the y edges are not looked at.
bool isUnbounded(const Rect& r) { return std::isinf(r.min.x) || std::isinf(r.max.x); }

}  // namespace

UiBatch::UiBatch() {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    // The buffer has to be bound before the loop, because glVertexAttribPointer stores the buffer
    // bound at that moment in the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    const std::size_t offsets[] = {offsetof(Vertex, position), offsetof(Vertex, local),  offsetof(Vertex, half),
                                   offsetof(Vertex, uv),       offsetof(Vertex, colour), offsetof(Vertex, params)};
    const GLint sizes[] = {2, 2, 2, 2, 4, 4};
    // Attribute locations 0 to 5 follow the order of the two tables above, so a new Vertex field
    // needs an entry in both and a higher bound here.
    for (GLuint i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, offset(offsets[i]));
    }
    glBindVertexArray(0);
}

UiBatch::~UiBatch() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

void UiBatch::begin(ShaderProgram& shader, GLuint atlas, int screenWidth, int screenHeight) {
    // Kept as a pointer and used by later flushes, so the shader must live until end.
    shader_ = &shader;
    atlas_ = atlas;
    width_ = screenWidth;
    height_ = screenHeight;
    vertices_.clear();
    clip_ = Rect::unbounded();
    drawCalls_ = 0;
}

void UiBatch::setClip(const Rect& clip) {
    if (clip == clip_) return;
    // Quads already collected belong to the old clip, so they go out before it is replaced.
    flush();
    clip_ = clip;
}

// The margin m widens the quad but not the half size: a 100 x 40 rectangle with m = 1 has half
// size (50, 20) while its local x runs from -51 to 51, which leaves room outside the shape's edge.
void UiBatch::quad(const Rect& screen, float m, const float uv[4], const Colour& colour, const float params[4]) {
    const Vec2 centre = screen.centre();
    const float hx = screen.width() * 0.5f;
    const float hy = screen.height() * 0.5f;
    const float xs[2] = {screen.min.x - m, screen.max.x + m};
    const float ys[2] = {screen.min.y - m, screen.max.y + m};
    const float us[2] = {uv[0], uv[2]};
    // Swapped because y points up: the bottom edge takes the second v and the top edge the first.
    const float vs[2] = {uv[3], uv[1]};
    const int order[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (const auto& corner : order) {
        const float x = xs[corner[0]];
        const float y = ys[corner[1]];
        vertices_.push_back({{x, y},
                             {x - centre.x, y - centre.y},
                             {hx, hy},
                             {us[corner[0]], vs[corner[1]]},
                             {colour.r, colour.g, colour.b, colour.a},
                             {params[0], params[1], params[2], params[3]}});
    }
}

void UiBatch::rect(const Rect& screen, const Colour& colour, float radius, UiQuadMode mode, float extra) {
    if (screen.width() <= 0.0f || screen.height() <= 0.0f || colour.a <= 0.0f) return;
    const float uv[4] = {0, 0, 0, 0};
    const float params[4] = {radius, static_cast<float>(mode), extra, 0.0f};
    // A margin around the shape, so its smoothed edge (or a shadow's blur) is not cut.
    const float margin = 1.0f + (mode == UiQuadMode::Shadow ? extra : 0.0f);
    quad(screen, margin, uv, colour, params);
}

void UiBatch::glyph(const Rect& screen, const GlyphQuad& g, const Colour& colour, float outline, float outlineOpacity) {
    const float uv[4] = {g.u0, g.v0, g.u1, g.v1};
    const float params[4] = {0.0f, static_cast<float>(UiQuadMode::Glyph), outline, outlineOpacity};
    // No margin here, since the texture coordinates span exactly this rectangle and a wider quad
    // would stretch the glyph.
    quad(screen, 0.0f, uv, colour, params);
}

void UiBatch::line(Vec2 from, Vec2 to, float width, const Colour& colour) {
    const Vec2 d = to - from;
    const float length = d.length();
    // A zero length would also divide by zero just below.
    if (length <= 0.0f || width <= 0.0f || colour.a <= 0.0f) return;
    const Vec2 along = d / length;
    const Vec2 across{-along.y, along.x};
    const Vec2 centre = (from + to) * 0.5f;
    // The shape in its own frame (x along the bar), with a pixel's margin for the smoothed edge.
    const float hx = length * 0.5f + width * 0.5f;
    // Also passed as the corner radius, which rounds the ends. A bar 100 long and 4 wide gets hx =
    // 52 and hy = 2, so the round caps reach 2 pixels past its end points.
    const float hy = width * 0.5f;
    const float mx = hx + 1.0f;
    const float my = hy + 1.0f;
    const float corners[6][2] = {{-mx, -my}, {mx, -my}, {mx, my}, {-mx, -my}, {mx, my}, {-mx, my}};
    for (const auto& c : corners) {
        const Vec2 at = centre + along * c[0] + across * c[1];
        vertices_.push_back({{at.x, at.y},
                             {c[0], c[1]},
                             {hx, hy},
                             {0.0f, 0.0f},
                             {colour.r, colour.g, colour.b, colour.a},
                             {hy, static_cast<float>(UiQuadMode::Panel), 0.0f, 0.0f}});
    }
}

void UiBatch::end() {
    flush();
    // Scissoring also limits glClear, so leaving it on would cut later clears and draws to the
    // last clip.
    glDisable(GL_SCISSOR_TEST);
}

void UiBatch::flush() {
    if (vertices_.empty() || shader_ == nullptr) return;
    if (isUnbounded(clip_)) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        const auto x = static_cast<GLint>(std::floor(clip_.min.x));
        const auto y = static_cast<GLint>(std::floor(clip_.min.y));
        // A negative size is a GL error, so an inverted clip becomes an empty one that hides its
        // quads.
        glScissor(x, y, static_cast<GLsizei>(std::ceil(std::max(clip_.width(), 0.0f))),
                  static_cast<GLsizei>(std::ceil(std::max(clip_.height(), 0.0f))));
    }
    shader_->use();
    shader_->set("uScreen", static_cast<float>(width_), static_cast<float>(height_));
    shader_->set("uAtlas", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace motolane
