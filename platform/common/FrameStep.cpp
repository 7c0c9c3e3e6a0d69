/*
 * Advances one frame in a fixed order, so the tick already sees this frame's controls and whatever
 * the hook changed.
 */
#include "platform/common/FrameStep.h"

#include "engine/audio/NullAudioService.h"
#include "engine/core/Runtime.h"
#include "platform/desktop/DesktopControls.h"

namespace motolane {

void FrameStep::run(Runtime& runtime, DesktopControls& controls, const BeforeFrame& beforeFrame, double seconds,
                    double& played) {
    controls.update(seconds);
    if (beforeFrame) beforeFrame(played);
    runtime.tick(seconds);
    if (auto* silent = dynamic_cast<NullAudioService*>(runtime.services().audio)) silent->advance(seconds);
    // Added last, so the hook receives the time before this frame.
    played += seconds;
}

}  // namespace motolane
