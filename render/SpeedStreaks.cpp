/*
 * Turns the camera's pose and the pace source's speed into additive triangles that radiate from
 * the vanishing point. Each frame draw chains forwardSpeedOf, paceOf and build, which refills
 * points_, and submit then uploads that vector for a single draw call. The geometry follows from
 * camera, pace and time alone, so no streak has state to carry from frame to frame. Construction,
 * destruction, draw and warmUp call GL and need a current context.
 */
#include "render/SpeedStreaks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/PaceSource.h"
#include "render/Shaders.h"

namespace motolane {

namespace {

constexpr float pi = 3.14159265f;

// A fixed scatter for streak i's traits, in [0, 1): the same every frame, and
// no draw on the game's random generator.
float scatter(int i, std::uint32_t salt) {
    // The salt picks a separate trait of the same streak: build uses 1 for angle, 2 for speed, 3
    // for phase and 4 for length.
    std::uint32_t h = static_cast<std::uint32_t>(i) * 0x9E3779B1u + salt * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // A float holds the remaining 24 bits exactly, so the largest result is 16777215 / 16777216
    // and never rounds up to 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

// Where the road runs to: the camera's level forward direction on screen, in
// units of half the screen's height (x widened by the aspect).
bool vanishingPoint(const CameraView& camera, float& x, float& y) {
    Vec3 ahead = camera.rotation * Vec3::forward();
    // Dropping the pitch keeps the point on the horizon when the camera tilts.
    ahead.y = 0.0f;
    const float length = std::sqrt(ahead.x * ahead.x + ahead.z * ahead.z);
    // Looking straight up or down leaves no level direction to scale.
    if (length < 1e-4f) return false;
    const Vec3 far = camera.position + ahead * (500.0f / length);
    const auto clip = camera.viewProjection.transformHomogeneous(far);
    // At or below zero w the point is not in front of the camera, and the divisions below would
    // mirror it or blow up.
    if (clip[3] <= 1e-4f) return false;
    x = clip[0] / clip[3] * camera.aspect;
    y = clip[1] / clip[3];
    return std::abs(x) < camera.aspect * 2.0f && std::abs(y) < 2.0f;
}

}  // namespace

SpeedStreaks::SpeedStreaks() {
    program_ = std::make_unique<ShaderProgram>("streaks", Shaders::streakVertex, Shaders::streakFragment);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Room for 40 x 9 floats, allocated once. submit only overwrites the front of it, so points_
    // must never outgrow maxStreaks streaks.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(float) * maxStreaks * floatsPerStreak), nullptr,
                 GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);
    points_.reserve(static_cast<std::size_t>(maxStreaks * floatsPerStreak));
}

SpeedStreaks::~SpeedStreaks() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

// Linear between the two limits: 140 gives (140 - 75) / 130 = 0.5. Reversing gives a negative
// speed, which clamps to 0.
float SpeedStreaks::paceOf(float forwardSpeed) {
    return std::clamp((forwardSpeed - calmSpeed) / (fullSpeed - calmSpeed), 0.0f, 1.0f);
}

float SpeedStreaks::forwardSpeedOf(const Runtime& runtime, const CameraView& camera) {
    const PaceSource* source = PaceSource::active(runtime);
    if (source == nullptr) return 0.0f;
    const Rigidbody* body = source->gameObject().getComponent<Rigidbody>();
    if (body == nullptr) return 0.0f;
    const Vec3 ahead = camera.rotation * Vec3::forward();
    return body->velocity.x * ahead.x + body->velocity.z * ahead.z;
}

void SpeedStreaks::build(const CameraView& camera, float pace, float time, std::vector<float>& out) {
    out.clear();
    float vx = 0.0f;
    float vy = 0.0f;
    if (pace <= 0.0f || !vanishingPoint(camera, vx, vy)) return;
    const float aspect = camera.aspect;
    const float inner = innerReach * aspect;
    const float outer = 2.6f * aspect;
    // Streaks fade in one after another as the pace grows, never popping in.
    const float shown = pace * static_cast<float>(maxStreaks);
    const float rate = 0.55f + 1.1f * pace;
    // At pace 0.26 shown is 10.4, so streaks 0 to 9 have full presence and streak 10 has 0.4.
    for (int i = 0; i < maxStreaks && static_cast<float>(i) < shown; ++i) {
        const float presence = std::min(1.0f, shown - static_cast<float>(i));
        // Alternate sides; each keeps to the roadside, from a little above
        // the horizon to well below it.
        const float side = (i % 2 == 0) ? 1.0f : -1.0f;
        const float angle = (-34.0f + 46.0f * scatter(i, 1)) * pi / 180.0f;
        const float dx = std::cos(angle) * side;
        const float dy = std::sin(angle);
        const float speed = rate * (0.75f + 0.5f * scatter(i, 2));
        const float cycle = time * speed + scatter(i, 3);
        // The fraction of the cycle is the streak's progress from inner to outer, after which it
        // starts again.
        const float u = cycle - std::floor(cycle);
        // Quicker as it nears, as a post by the road does.
        const float head = inner + (outer - inner) * u * u;
        const float length = (0.15f + 0.7f * pace) * (0.35f + u) * (0.8f + 0.4f * scatter(i, 4));
        const float tail = std::max(inner * 0.9f, head - length);
        // The sine is zero at both ends of the cycle, which hides the jump from outer back to
        // inner.
        const float alpha = presence * (0.3f + 0.5f * pace) * std::sin(pi * u);
        const float halfWidth = 0.003f + 0.005f * u;
        // (-dy, dx) is the direction turned a quarter, so the head is 2 x halfWidth wide; the tail
        // is one point with zero alpha, and the streak fades out along its length.
        const float points[3][3] = {
            {vx + dx * head - dy * halfWidth, vy + dy * head + dx * halfWidth, alpha},
            {vx + dx * head + dy * halfWidth, vy + dy * head - dx * halfWidth, alpha},
            {vx + dx * tail, vy + dy * tail, 0.0f},
        };
        for (const auto& p : points) {
            // Undoes the widening by aspect from vanishingPoint, giving clip space x; y needs no
            // change.
            out.push_back(p[0] / aspect);
            out.push_back(p[1]);
            out.push_back(p[2]);
        }
    }
}

int SpeedStreaks::draw(const Runtime& runtime, const CameraView& camera, float time) {
    if (!valid()) return 0;
    build(camera, paceOf(forwardSpeedOf(runtime, camera)), time, points_);
    if (points_.empty()) return 0;
    submit();
    return static_cast<int>(points_.size() / floatsPerStreak);
}

// Nine zeros make one triangle with all corners in the same place: it covers no pixels, yet takes
// the program, buffer and blend state through a real draw call ahead of the first streaks.
void SpeedStreaks::warmUp() {
    if (!valid()) return;
    points_.assign(floatsPerStreak, 0.0f);
    submit();
    points_.clear();
}

// Expects points_ to hold whole triangles. The state at the end is set to fixed values, not to
// what was found: blending off with the usual alpha function, depth test and depth writes on.
void SpeedStreaks::submit() {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Light added to the picture: bright on dark roadsides, soft on bright ones.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    program_->use();
    program_->set("uColour", 1.0f, 0.97f, 0.9f);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(points_.size() * sizeof(float)), points_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(points_.size() / 3));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace motolane
