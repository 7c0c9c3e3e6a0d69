#pragma once

namespace motolane {

class GameObject;
class WidgetFactory;

// The menu's ads: the home screen's banners, its "for coins" video and the
// promotion panel; the settings' ads switch; the quit and garage hooks.
class MenuAds {
public:
    static void home(WidgetFactory& w, GameObject& home);
    // The ADS row of the settings box, at height y.
    static void settingsRow(WidgetFactory& w, GameObject& box, float y);
    static void hooks(GameObject& garage, GameObject& quit);

private:
    static void promotion(WidgetFactory& w, GameObject& home);
};

}  // namespace motolane
