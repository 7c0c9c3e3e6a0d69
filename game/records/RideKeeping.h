#pragma once

namespace motolane {

class GameState;
class PreferenceStore;
struct RideRecord;

// The end of a ride for the records: what the ride was, and paying its coins
// together with keeping it when records are kept.
namespace RideKeeping {
// The finished ride as the race state and preferences say, scored `score`.
RideRecord recordOf(const GameState& state, PreferenceStore& prefs, int score);
// Adds `coins` to the currency and keeps the ride in one step; returns the
// coins after. What keeping did waits in state.records.lastKept.
int payAndKeep(GameState& state, PreferenceStore& prefs, int coins);
}  // namespace RideKeeping

}  // namespace motolane
