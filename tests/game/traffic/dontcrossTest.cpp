/*
 * Moves a kinematic body through two trigger boxes and checks what the dontcross component logs
 * and what it does to the shared lane flag. One box carries the dontcross tag, the other is left
 * untagged. Contacts are found one physics step at a time, and the results are read from the
 * session's log and game state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/SceneNames.h"
#include "game/traffic/dontcross.h"
#include "tests/support/SessionServices.h"

namespace motolane {

TEST(dontcrossTest, LogsInsideAZoneAndLowersTheFlagWhenAnyContactEnds) {
    testing::SessionServices session;
    GameState& state = session.state;
    const auto& log = session.log;
    {
        Runtime runtime;
        session.handTo(runtime);
        GameObject& watcher = runtime.createObject("watcher");
        watcher.addComponent<Rigidbody>().isKinematic = true;
        watcher.addComponent<BoxCollider>(Vec3{2, 2, 2});
        watcher.addComponent<dontcross>();
        GameObject& zone = runtime.createObject("zone");
        zone.setTag(Tag::dontcross);
        zone.addComponent<BoxCollider>(Vec3{4, 4, 4}, Vec3::zero(), true);
        GameObject& other = runtime.createObject("other trigger");
        other.transform().setPosition({30, 0, 0});
        other.addComponent<BoxCollider>(Vec3{4, 4, 4}, Vec3::zero(), true);

        state.lanes.dontcros = true;
        // The body starts inside the zone, both being centred on the origin, so the three steps
        // give one entry and two further steps inside: 3 lines.
        for (int i = 0; i < 3; ++i) runtime.tick(Runtime::physicsStep);
        auto count = [&](const std::string& line) { return std::count(log.lines().begin(), log.lines().end(), line); };
        EXPECT_EQ(count("dont cross"), 3) << "on entry and at every step inside";
        EXPECT_TRUE(state.lanes.dontcros) << "a zone does not raise or lower it";

        watcher.transform().setPosition({30, 0, 0});
        runtime.tick(Runtime::physicsStep);
        EXPECT_EQ(count("car can cross now"), 1);
        EXPECT_FALSE(state.lanes.dontcros);
        EXPECT_EQ(count("dont cross"), 3) << "the other trigger is no zone";

        // Raised again by hand, because leaving the zone has lowered it; otherwise the last check
        // would pass without the untagged trigger's exit doing anything.
        state.lanes.dontcros = true;
        watcher.transform().setPosition({60, 0, 0});
        runtime.tick(Runtime::physicsStep);
        EXPECT_FALSE(state.lanes.dontcros) << "the end of any contact lowers it";
    }
}

}  // namespace motolane
