#pragma once

#include <string>

#include "engine/ui/Image.h"

namespace motolane {

// A pressable panel. Its name is its object's name, which is what the click
// handlers receive. While not interactable it takes no press, release or click,
// yet still blocks the pointer from whatever lies beneath it.
class Button : public Image {
public:
    bool interactable = true;

    const std::string& name() const;
    // Held by a pointer that pressed it and has not been released.
    bool isPressed() const { return pressed_; }

    void onClick(Listeners<const std::string&>::Handler handler) { click_.add(std::move(handler)); }
    void onClick(const Component& owner, Listeners<const std::string&>::Handler handler) {
        click_.add(owner, std::move(handler));
    }
    // A click from code, as if pressed and released; ignored while not interactable or inactive.
    void click();

    bool takesPress() const override { return true; }
    void pointerDown(const PointerEvent& event) override;
    void pointerUp(const PointerEvent& event) override;
    void pointerClick(const PointerEvent& event) override;

protected:
    void onDisable() override { pressed_ = false; }

private:
    bool accepts() const { return interactable && isActiveAndEnabled(); }

    Listeners<const std::string&> click_;
    bool pressed_ = false;
};

}  // namespace motolane
