#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/race/GamePlayController.h"
#include "game/race/PreferenceKeys.h"
#include "game/records/MemoryRecordStore.h"
#include "game/state/GameState.h"
#include "tests/support/HeadlessRace.h"

namespace motolane::testing {

namespace {

// Rides a one-way ride in heavy traffic until its result panel is up.
const GamePlayController* rideToTheResult(HeadlessRace& race) {
    race.start("single", "grass");
    for (int frame = 0; frame < 60 * 120 && !race.session.state.records.lastKept; ++frame) {
        race.session.state.race.trafficdensity = 100.0f;
        race.runtime.tick(1.0 / 60);
    }
    for (GameObject* object : race.runtime.objects()) {
        if (const auto* controller = object->getComponent<GamePlayController>()) return controller;
    }
    return nullptr;
}

}  // namespace

TEST(NewRecord, TheResultPanelSaysSoWhenTheRideEntersTheTen) {
    HeadlessRace race(3);
    MemoryRecordStore store(&race.prefs);
    race.session.state.records.store = &store;
    // Ten rides better than any this ride can score already hold the list.
    for (int i = 0; i < 10; ++i) {
        RideRecord held;
        held.mode = "oneway";
        held.location = "city";
        held.score = 1000000 + i;
        store.keep(held, 0);
    }
    const GamePlayController* full = rideToTheResult(race);
    ASSERT_NE(full, nullptr);
    ASSERT_TRUE(race.session.state.records.lastKept.has_value());
    EXPECT_EQ(race.session.state.records.lastKept->rank, 0);
    // No record: the title says how the ride ended.
    EXPECT_EQ(full->resultTitle->text, "CRASHED");
    // The ride paid its coins through the store, once.
    EXPECT_EQ(race.prefs.getInt(PreferenceKeys::lastscore), race.session.state.records.lastKept->coins);

    HeadlessRace fresh(3);
    MemoryRecordStore empty(&fresh.prefs);
    fresh.session.state.records.store = &empty;
    const GamePlayController* first = rideToTheResult(fresh);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->resultTitle->text, "NEW RECORD!");
    ASSERT_EQ(empty.best("oneway", "city").size(), 1u);
    EXPECT_EQ(empty.best("oneway", "city")[0].score, fresh.prefs.getInt(PreferenceKeys::oneway));
}

}  // namespace motolane::testing
