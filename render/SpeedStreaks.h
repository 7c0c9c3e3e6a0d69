#pragma once

#include <memory>
#include <vector>

#include "render/Gl.h"
#include "render/SceneDrawList.h"
#include "render/ShaderProgram.h"

namespace motolane {

class Runtime;

// Thin lines of light that stream past the screen's left and right edges
// towards the viewer, more, longer and brighter the faster the bike goes:
// none at the starting pace, plain near the top. They come from the bike's
// forward motion and the camera's drawn pose only, so they change nothing in
// the scene and draw on no random numbers of the game.
class SpeedStreaks {
public:
    static constexpr int maxStreaks = 40;
    // Forward speeds in world units a second: the start (carSpeed 2.5 x
    // turnSpeed 25 is 62.5) stays clear; near the top the streaks are full.
    static constexpr float calmSpeed = 75.0f;
    static constexpr float fullSpeed = 205.0f;
    // No streak comes nearer the vanishing point than this share of the
    // screen's half-width, so the road ahead and the bike stay clear.
    static constexpr float innerReach = 0.55f;
    // Three points a streak (head left, head right, tail); x, y, alpha each.
    static constexpr int floatsPerStreak = 9;

    SpeedStreaks();
    ~SpeedStreaks();
    SpeedStreaks(const SpeedStreaks&) = delete;
    SpeedStreaks& operator=(const SpeedStreaks&) = delete;

    bool valid() const { return program_ && program_->valid(); }

    // 0 up to calmSpeed, 1 from fullSpeed.
    static float paceOf(float forwardSpeed);
    // The speed of the scene's pace source (the bike) along the camera's
    // view, 0 when there is none.
    static float forwardSpeedOf(const Runtime& runtime, const CameraView& camera);
    // The streaks' triangles in clip space for a pace at a moment; empty at 0.
    static void build(const CameraView& camera, float pace, float time, std::vector<float>& out);

    // Draws over the bound framebuffer (viewport already set); returns how
    // many streaks it drew.
    int draw(const Runtime& runtime, const CameraView& camera, float time);
    void warmUp();

private:
    void submit();

    std::unique_ptr<ShaderProgram> program_;
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    std::vector<float> points_;
};

}  // namespace motolane
