#include "app/RunSummary.h"

#include "engine/core/Runtime.h"

namespace motolane {

nlohmann::json RunSummary::of(Runtime& runtime) {
    nlohmann::json summary;
    summary["frames"] = runtime.frameCount();
    summary["gameSeconds"] = runtime.preciseTime();
    summary["timeScale"] = runtime.timeScale();
    summary["scene"] = runtime.scenes().activeIndex();
    return summary;
}

}  // namespace motolane
