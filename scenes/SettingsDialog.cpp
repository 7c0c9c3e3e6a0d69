/*
 * Lays out the controls dialog as rows, each a caption with option buttons or a slider, and ties
 * them to one SettingsPanel component. A pressed option reaches that component as a key and a
 * value. In return the component is given every choice with its highlight, the slider and the
 * calibration label. It sits on the panel that encloses the buttons, which is why their callbacks
 * can hold a plain reference to it. The panel is returned hidden, for the caller to activate.
 */
#include "scenes/SettingsDialog.h"

#include <string>
#include <vector>

#include "engine/ads/HouseAdOverlay.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/SettingKeys.h"
#include "game/frontend/SettingsPanel.h"
#include "scenes/HudLayout.h"
#include "scenes/WidgetFactory.h"

namespace motolane {

namespace {

using W = WidgetFactory;

// One button of a row. The button's name also names its highlight, and the value is what a press
// passes on. The text is only referred to, not owned.
struct Option {
    const char* button;
    const char* caption;
    std::string_view value;
    bool isDefault;
};

// Row 0 is at 170 and row 5, the last, at 170 - 5 * 80 = -230. Options stand at -60, 100 and 260;
// being 146 wide, they leave gaps of 14.
constexpr float rowPitch = 80.0f;
constexpr float firstRow = 170.0f;
constexpr float captionX = -290.0f;
constexpr float firstOptionX = -60.0f;
constexpr float optionPitch = 160.0f;
constexpr Vec2 optionSize{146.0f, HudLayout::minimumControl};

float rowY(int row) { return firstRow - rowPitch * static_cast<float>(row); }

}  // namespace

GameObject& SettingsDialog::build(WidgetFactory& w, bool desktop) {
    // The house-ad banners sit in the top corners, where a dialog this wide reaches on a phone.
    GameObject& canvas = w.ui().canvas("controls canvas", HouseAdOverlay::sortOrder + 1);
    GameObject& box = w.dialog(canvas, "controls panel", {900.0f, 600.0f}, "CONTROLS", "");
    // The box's parent is the object that is shown and hidden as a whole, so the settings
    // component goes there.
    GameObject& panel = *box.parent();
    UiFactory& ui = w.ui();
    auto& settings = panel.addComponent<SettingsPanel>();

    auto caption = [&](int row, const char* text) {
        ui.label(box, std::string(text) + " caption", W::centred({captionX, rowY(row)}, {260.0f, 50.0f}), text, 26,
                 TextAlignment::MiddleLeft);
    };
    auto options = [&](int row, std::string_view key, const std::vector<Option>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Option& o = list[i];
            const Vec2 at{firstOptionX + optionPitch * static_cast<float>(i), rowY(row)};
            // The highlight shares the button's centre but is 12 wider and 10 higher, leaving a
            // gold rim of 6 at the sides and 5 above and below. It ignores raycasts, so it cannot
            // take a press meant for the button.
            Image& mark = ui.panel(box, std::string(o.button) + " mark",
                                   W::centred(at, optionSize + Vec2{12.0f, 10.0f}), W::gold);
            mark.sprite = "rounded";
            mark.raycastTarget = false;
            // Copied into strings because the callback lives on after the list and its views are
            // gone.
            const std::string value(o.value);
            const std::string keyName(key);
            Button& b = ui.button(box, o.button, W::centred(at, optionSize), o.caption, W::subtle,
                                  [&settings, keyName, value](const std::string&) { settings.choose(keyName, value); });
            b.sprite = "rounded";
            settings.choices.push_back({keyName, value, o.isDefault, &mark.gameObject()});
        }
    };

    caption(0, "STEERING");
    // Neither steering choice is flagged as the default here, unlike in the other option rows.
    options(0, SettingKeys::steering,
            {{"steertilt", "TILT", SettingKeys::tilt, false}, {"steertouch", "TOUCH", SettingKeys::touch, false}});
    // The level and the slider's response only matter to tilt; CALIBRATE sits beside TOUCH.
    Button& calibrate =
        ui.button(box, "calibrate",
                  W::centred({firstOptionX + optionPitch * 2.0f + 40.0f, rowY(0)}, {226.0f, HudLayout::minimumControl}),
                  "CALIBRATE", W::play, [&settings](const std::string&) { settings.calibrate(); });
    calibrate.sprite = "rounded";

    caption(1, "SENSITIVITY");
    auto& slider = w.runtime().createObject("sensitivity", &box).addComponent<Slider>();
    // Centred on the second option and 3 * 160 - 14 = 466 wide, the slider runs from -133 to 333,
    // the same span as three options.
    slider.rect =
        W::centred({firstOptionX + optionPitch, rowY(1)}, {3.0f * optionPitch - 14.0f, HudLayout::minimumControl});
    slider.setRange(0.0f, 100.0f);
    slider.setWholeNumbers(true);
    slider.trackColour = {0.22f, 0.25f, 0.33f, 1.0f};
    slider.fillColour = W::gold;
    // Connected after the range and whole steps are set, so that setup cannot arrive as a change
    // made by the player.
    slider.onValueChanged(settings, [&settings](float v) { settings.sensitivityChanged(v); });
    settings.sensitivity = &slider;
    settings.calibration =
        &ui.label(box, "calibration", W::centred({firstOptionX + optionPitch * 2.6f, rowY(1)}, {200.0f, 50.0f}), "", 20,
                  TextAlignment::MiddleLeft, W::muted);

    caption(2, "LEFT-HANDED");
    options(2, SettingKeys::leftHanded,
            {{"lefthandedon", "ON", SettingKeys::on, false}, {"lefthandedoff", "OFF", SettingKeys::off, true}});
    caption(3, "HAPTICS");
    options(3, SettingKeys::haptics,
            {{"hapticson", "ON", SettingKeys::on, true}, {"hapticsoff", "OFF", SettingKeys::off, false}});
    caption(4, "GRAPHICS");
    options(4, SettingKeys::graphics,
            {{"graphicsauto", "AUTO", SettingKeys::graphicsAuto, true},
             {"graphicslow", "LOW", SettingKeys::graphicsLow, false},
             {"graphicshigh", "HIGH", SettingKeys::graphicsHigh, false}});
    // Elsewhere the row is left out entirely, so the component gets no full-screen choices.
    if (desktop) {
        caption(5, "FULL SCREEN");
        options(5, SettingKeys::fullScreen,
                {{"fullscreenon", "ON", SettingKeys::on, false}, {"fullscreenoff", "OFF", SettingKeys::off, true}});
    }
    GameObject* shade = &panel;
    Button& done =
        ui.button(box, "controlsdone", W::at({1.0f, 0.0f}, {-30.0f, 24.0f}, {200.0f, HudLayout::minimumControl}),
                  "DONE", W::play, [shade](const std::string&) { shade->setActive(false); });
    done.sprite = "rounded";
    panel.setActive(false);
    return panel;
}

}  // namespace motolane
