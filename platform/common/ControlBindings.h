#pragma once

#include <string>

namespace motolane {

// The on-screen buttons the keyboard, a gamepad and the page press for the
// player, by the names the scenes give them. The app fills it in, so the
// platform knows the controls it drives but not what the game calls them.
struct ControlBindings {
    // Held while their key, trigger or button is down.
    std::string throttle;
    std::string brake;
    std::string horn;
    // Clicked once a press: C or a gamepad's Y.
    std::string view;
    // Escape or a gamepad's Start clicks resume while it shows, else pause;
    // a hidden page clicks pause only.
    std::string pause;
    std::string resume;
};

}  // namespace motolane
