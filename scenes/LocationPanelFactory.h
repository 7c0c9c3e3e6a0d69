#pragma once

namespace motolane {

class GameObject;
class WidgetFactory;
class mainmenu;

// The location panel of the menu: a list of the five locations that snaps to
// its pages, each paid location under a padlock with its price and an unlock
// button until it is bought.
namespace LocationPanelFactory {
GameObject& build(WidgetFactory& w, GameObject& canvas, mainmenu& menu);
}  // namespace LocationPanelFactory

}  // namespace motolane
