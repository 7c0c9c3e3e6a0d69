#pragma once

#include <memory>

namespace motolane {

class GameObject;
class WidgetFactory;
class Runtime;
class SoundBank;
class mainmenu;

// The "mainmenu" scene, built in code: the menu controller with its music and
// click, the garage's stage, and every panel of the menu's canvas.
class MenuScene {
public:
    static void build(Runtime& runtime, const SoundBank& sounds);

private:
    // The settings' indicators, which the menu switches by index.
    struct Marks {
        GameObject* soundOn = nullptr;
        GameObject* soundOff = nullptr;
        GameObject* musicOn = nullptr;
        GameObject* musicOff = nullptr;
        GameObject* musicBadge = nullptr;
        // The controls dialog, built over everything else once the settings panel's CONTROLS button is there.
        std::shared_ptr<GameObject*> controls = std::make_shared<GameObject*>(nullptr);
    };

    static GameObject& home(WidgetFactory& w, GameObject& canvas);
    static void road(WidgetFactory& w, GameObject& home);
    static GameObject& modePanel(WidgetFactory& w, GameObject& canvas, mainmenu& menu);
    static GameObject& freeRidePanel(WidgetFactory& w, GameObject& canvas);
    static GameObject& settingsPanel(WidgetFactory& w, GameObject& canvas, Marks& marks);
    static GameObject& coinBar(WidgetFactory& w, GameObject& canvas, mainmenu& menu, Marks& marks);
    static GameObject& quitPanel(WidgetFactory& w, GameObject& canvas);
    static GameObject& notice(WidgetFactory& w, GameObject& canvas);
    static GameObject& loading(WidgetFactory& w, GameObject& canvas);
};

}  // namespace motolane
