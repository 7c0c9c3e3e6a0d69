#pragma once

namespace motolane {

class GameObject;
class WidgetFactory;
class Runtime;
class mainmenu;

// The garage of the menu scene: the 3D stage with the eight bikes on a
// turntable, seen by the menu camera under its pivot "Camera Rotation
// Point", and the garage panel with browsing, bike details, locks and prices.
namespace GarageFactory {
inline constexpr int bikeCount = 8;

// The stage root (the menu's garage companion object); the camera rig is built beside it.
GameObject& stage(Runtime& runtime, mainmenu& menu);
GameObject& panel(WidgetFactory& w, GameObject& canvas, mainmenu& menu);
}  // namespace GarageFactory

}  // namespace motolane
