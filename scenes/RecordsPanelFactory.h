#pragma once

namespace motolane {

class GameObject;
class RecordsScreen;
class Runtime;
class SoundBank;

// The menu's DAILY RIDE card and RECORDS button on the home screen, and the
// RECORDS screen: its choosers and tabs, a page of the list with PREV and
// NEXT, and the ghost switch, laid out for a phone held sideways.
namespace RecordsPanelFactory {
RecordsScreen& build(Runtime& runtime, const SoundBank& sounds, GameObject& canvas, GameObject& home);
}  // namespace RecordsPanelFactory

}  // namespace motolane
