/*
 * Runs the renderer's scene collection for one picture and reports where it puts the bike and the
 * last camera. Both places stay at zero when there is no camera or no object tagged as the player.
 */
#include "tests/render/DrawnPlaces.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/state/SceneNames.h"
#include "render/FrameEasing.h"
#include "render/SceneCollector.h"

namespace motolane::testing {

DrawnPlaces drawnPlaces(Runtime& runtime, FrameEasing* easing, float share) {
    SceneCollector collector;
    collector.setEasing(easing);
    if (easing != nullptr) easing->begin(runtime, share);
    const auto views = SceneCollector::cameras(runtime, 16.0f / 9.0f, easing);
    DrawnPlaces drawn{runtime.frameCount(), {}, {}, share};
    const GameObject* bike = runtime.findWithTag(Tag::Player);
    if (views.empty() || bike == nullptr) return drawn;
    SceneDrawList list;
    collector.collect(runtime, views.back(), list);
    drawn.bike = collector.worldMatrix(*bike).transformPoint({0, 0, 0});
    drawn.camera = views.back().position;
    return drawn;
}

float alongSegment(Vec3 now, Vec3 before, Vec3 last) {
    // Projects onto the segment: from z 10 to z 12, a place at z 11 gives 0.5. The two ends must
    // differ.
    const Vec3 step = last - before;
    return (now - before).dot(step) / step.dot(step);
}

}  // namespace motolane::testing
