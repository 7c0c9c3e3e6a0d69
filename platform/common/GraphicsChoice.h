#pragma once

#include <optional>

namespace motolane {

class PreferenceStore;

// The settings' graphics choice as a share of the screen the scene is drawn
// at: low and high are fixed; auto (and unset) gives none, so the platform's
// own choice holds (the desktop's adaptive scaler, the page's full size).
namespace GraphicsChoice {
inline constexpr float lowSceneScale = 0.6f;
std::optional<float> sceneScale(PreferenceStore& prefs);
}  // namespace GraphicsChoice

}  // namespace motolane
