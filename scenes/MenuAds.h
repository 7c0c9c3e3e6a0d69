#pragma once

namespace motolane {

class GameObject;
class WidgetFactory;

// The menu's ads: the home screen's banners, its "for coins" video and the
// promotion panel; the settings' ads switch; the quit and garage hooks.
namespace MenuAds {
void home(WidgetFactory& w, GameObject& home);
// The ADS row of the settings box, at height y.
void settingsRow(WidgetFactory& w, GameObject& box, float y);
void hooks(GameObject& garage, GameObject& quit);
}  // namespace MenuAds

}  // namespace motolane
