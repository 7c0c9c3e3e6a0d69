/*
 * Adds a SETTINGS button to the pause box, which opens the controls dialog, and puts the stored
 * settings into effect on the ride. build() ties the dialog's change callback to apply(), so a new
 * choice shows on the ride at once. apply() reads the preferences afresh each time and takes
 * nothing from the dialog, so it can be repeated or called on its own.
 */
#include "scenes/RideSettings.h"

#include <string>
#include <utility>

#include "engine/core/PresentationScope.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceServices.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/frontend/SettingKeys.h"
#include "game/frontend/SettingsPanel.h"
#include "game/frontend/SteeringSettings.h"
#include "game/race/GamePlayController.h"
#include "game/race/RaceLists.h"
#include "game/rider/SteeringPad.h"
#include "game/state/SceneNames.h"
#include "scenes/HudFactory.h"
#include "scenes/HudLayout.h"
#include "scenes/SettingsDialog.h"
#include "scenes/WidgetFactory.h"

namespace motolane {

namespace {

// Null when the ride has no panel at that index, so callers check the result.
GameObject* panel(GamePlayController& race, RacePanel entry) {
    const auto index = static_cast<std::size_t>(entry);
    return index < race.menues.size() ? race.menues[index] : nullptr;
}

}  // namespace

void RideSettings::build(Runtime& runtime, GamePlayController& race) {
    GameObject* pause = panel(race, RacePanel::pause);
    GameObject* box = pause != nullptr ? pause->findChild("pause box") : nullptr;
    // With no pause box there is nowhere to put the button, so no dialog is made either.
    if (box == nullptr) return;
    PresentationScope dressing(runtime);
    WidgetFactory w(runtime, {});
    GameObject& dialog = SettingsDialog::build(w, runtime.services().device().ownWindow());
    w.ui().button(*box, "ridesettings", RectLayout::anchored({0.5f, 0.5f}, {0.0f, -130.0f}, {320.0f, 72.0f}),
                  "SETTINGS", UiFactory::neutral, [&dialog](const std::string&) { dialog.setActive(true); });
    if (auto* settings = dialog.getComponent<SettingsPanel>()) {
        // The callback holds references to the runtime and the ride, so both must outlive the
        // dialog.
        settings->onChange = [&runtime, &race] { apply(runtime, race); };
    }
}

void RideSettings::apply(Runtime& runtime, GamePlayController& race) {
    PreferenceStore& prefs = runtime.services().prefs();
    const HudLayout places(prefs.getString(SettingKeys::leftHanded) == SettingKeys::on);
    const std::pair<const char*, HudSlot> thumbs[] = {
        {ButtonName::throttle, HudSlot::gas}, {ButtonName::brake, HudSlot::brake}, {ButtonName::horn, HudSlot::horn}};
    // A group without one of these controls is skipped, but a control that is found must carry a
    // UIElement.
    for (GameObject* group : race.canvas) {
        for (const auto& [name, slot] : thumbs) {
            if (GameObject* control = group->findChild(name))
                control->getComponent<UIElement>()->rect = places.rect(slot);
        }
    }
    const SteeringSettings steering = SteeringSettings::read(prefs, runtime.services().input());
    GameObject* hud = panel(race, RacePanel::ridingHud);
    GameObject* pad = hud != nullptr ? hud->findChild("steering pad") : nullptr;
    // The pad is made only once touch steering is wanted. It is built with the current places and
    // gain, so nothing is left to update.
    if (pad == nullptr) {
        if (steering.touch && hud != nullptr) HudFactory::steeringPad(runtime, race, places, steering.gain);
        return;
    }
    // Going back to tilt hides the pad and keeps it; its gain and halves are still brought up to
    // date.
    pad->setActive(steering.touch);
    if (auto* halves = pad->getComponent<SteeringPad>()) {
        halves->gain = steering.gain;
        if (halves->left != nullptr) halves->left->rect = places.rect(HudSlot::steerLeft);
        if (halves->right != nullptr) halves->right->rect = places.rect(HudSlot::steerRight);
    }
}

}  // namespace motolane
