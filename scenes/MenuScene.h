#pragma once

#include <memory>

namespace motolane {

class GameObject;
class MenuWidgets;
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

    static GameObject& home(MenuWidgets& w, GameObject& canvas);
    static void road(MenuWidgets& w, GameObject& home);
    static GameObject& modePanel(MenuWidgets& w, GameObject& canvas, mainmenu& menu);
    static GameObject& freeRidePanel(MenuWidgets& w, GameObject& canvas);
    static GameObject& settingsPanel(MenuWidgets& w, GameObject& canvas, Marks& marks);
    static GameObject& coinBar(MenuWidgets& w, GameObject& canvas, mainmenu& menu, Marks& marks);
    static GameObject& quitPanel(MenuWidgets& w, GameObject& canvas);
    static GameObject& notice(MenuWidgets& w, GameObject& canvas);
    static GameObject& loading(MenuWidgets& w, GameObject& canvas);
};

}  // namespace motolane
