/*
 * Turns one display refresh into the game frames the clock owes and runs each at the same fixed
 * length. The controls and the caller's hook come before the tick, so the tick already sees what
 * they set.
 */
#include "platform/common/FrameStep.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Runtime.h"
#include "game/frontend/SteeringSettings.h"
#include "platform/common/GameClock.h"
#include "platform/common/KeyboardControls.h"

namespace motolane {

void FrameStep::run(Runtime& runtime, KeyboardControls& controls, const BeforeFrame& beforeFrame, double seconds,
                    double& played) {
    const Services& services = runtime.services();
    // The steering settings are read anew each frame, so a change takes effect on the next one.
    controls.update(seconds, SteeringSettings::read(services.prefs(), services.input()));
    if (beforeFrame) beforeFrame(played);
    runtime.tick(seconds);
    services.audio().advance(seconds);
    played += seconds;
}

bool FrameStep::refresh(Runtime& runtime, KeyboardControls& controls, GameClock& clock, const BeforeFrame& beforeFrame,
                        const AfterFrame& afterFrame, double realSeconds, double& played) {
    const int frames = clock.framesFor(realSeconds);
    for (int i = 0; i < frames; ++i) {
        run(runtime, controls, beforeFrame, GameClock::frameSeconds, played);
        // The frame just run is already counted in played.
        if (afterFrame && !afterFrame()) return false;
    }
    return true;
}

}  // namespace motolane
