/*
 * Maps the stored graphics setting to a scene scale; text that is neither the low nor the high
 * value gives none.
 */
#include "platform/common/GraphicsChoice.h"

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/frontend/SettingKeys.h"

namespace motolane {

std::optional<float> GraphicsChoice::sceneScale(PreferenceStore& prefs) {
    const std::string choice = prefs.getString(SettingKeys::graphics);
    if (choice == SettingKeys::graphicsLow) return lowSceneScale;
    if (choice == SettingKeys::graphicsHigh) return 1.0f;
    return std::nullopt;
}

}  // namespace motolane
