/*
 * Fills a ControlBindings with the game's button names, so that each control leads to the button
 * of the same purpose.
 */
#include "app/ControlTable.h"

#include "game/state/SceneNames.h"

namespace motolane {

ControlBindings controlTable() {
    ControlBindings table;
    table.throttle = ButtonName::throttle;
    table.brake = ButtonName::brake;
    table.horn = ButtonName::horn;
    table.view = ButtonName::view;
    table.pause = ButtonName::pause;
    table.resume = ButtonName::resume;
    return table;
}

}  // namespace motolane
