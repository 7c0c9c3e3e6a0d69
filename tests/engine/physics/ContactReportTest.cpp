/*
 * Runs small scenes through whole physics steps and checks which contact reports arrive, in what
 * order, and where bodies end up. Recorders append lines such as "gate.triggerEnter(bike)" to a
 * shared journal while the runtime ticks, and a test takes those lines in batches to pin each
 * report to its step. The scenes also fix who hears of a contact, what ends one silently, and what
 * handlers may change while reports go out. In the journals expected here, the side whose collider
 * was made first hears first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/ContactRecorder.h"

using namespace motolane;
using motolane::testing::ContactRecorder;
using Journal = std::vector<std::string>;

namespace {

// A small road: boxes with a recorder each, stepped one physics step per frame.
class Contacts : public ::testing::Test {
protected:
    Journal journal;  // outlives the runtime
    Runtime runtime;

    // The recorder writes under the object's own name, so names must differ within a scene for the
    // journal to be readable. No body is added here: without one, on the box or above it, the box
    // is fixed scenery.
    GameObject& box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false,
                    GameObject* parent = nullptr) {
        GameObject& object = runtime.createObject(name, parent);
        object.transform().setPosition(position);
        object.addComponent<BoxCollider>(size, Vec3::zero(), trigger);
        object.addComponent<ContactRecorder>(journal, name);
        return object;
    }
    static Rigidbody& body(GameObject& object, Vec3 velocity = Vec3::zero()) {
        Rigidbody& rb = object.addComponent<Rigidbody>();
        rb.velocity = velocity;
        return rb;
    }
    // Each physics step moves a body at 50 units/s by exactly 1 unit.
    Journal steps(int count) {
        for (int i = 0; i < count; ++i) runtime.tick(Runtime::physicsStep);
        Journal taken;
        // Swapping with an empty journal hands over the lines and clears the shared one, so each
        // call returns only what its own steps reported.
        taken.swap(journal);
        return taken;
    }
};

}  // namespace

TEST_F(Contacts, TriggerReportsEnterThenStayEachStepThenExitToBothSides) {
    box("gate", {0, 0, 10}, {2, 2, 2}, true);
    body(box("bike", {0, 0, 0}, {1, 1, 1}), {0, 0, 50});

    EXPECT_EQ(steps(8), Journal{});  // bike at z 8: 0.5 short of the gate
    // At z 9 the bike's front is at 9.5, inside the gate, which spans 9 to 11. It still overlaps
    // at 10 and 11; at 12 its back is at 11.5, past the gate, and the exit goes out.
    EXPECT_EQ(steps(1), (Journal{"gate.triggerEnter(bike)", "bike.triggerEnter(gate)"}));
    EXPECT_EQ(steps(2), (Journal{"gate.triggerStay(bike)", "bike.triggerStay(gate)", "gate.triggerStay(bike)",
                                 "bike.triggerStay(gate)"}));
    EXPECT_EQ(steps(1), (Journal{"gate.triggerExit(bike)", "bike.triggerExit(gate)"}));
    EXPECT_EQ(steps(3), Journal{});
}

TEST_F(Contacts, CollisionReachesColliderObjectAndBodyObjectOfAChildColliderAndNobodyIsPushed) {
    GameObject& car = runtime.createObject("car");
    car.addComponent<ContactRecorder>(journal, "car");
    Rigidbody& carBody = body(car, {0, 0, 50});
    GameObject& shell = box("shell", {0, 0, 0}, {1, 1, 1}, false, &car);
    GameObject& wall = box("wall", {0, 0, 5}, {4, 4, 1});
    auto& shellCollider = *shell.getComponent<BoxCollider>();
    auto& wallCollider = *wall.getComponent<BoxCollider>();
    EXPECT_EQ(shellCollider.attachedRigidbody(), &carBody);
    EXPECT_EQ(wallCollider.attachedRigidbody(), nullptr);

    EXPECT_EQ(steps(3), Journal{});
    // The wall spans z 4.5 to 5.5. After step 4 the shell's front is exactly at 4.5, so faces that
    // just meet already count as contact. The collider's object is told first, then the object
    // that carries its body.
    EXPECT_EQ(steps(1),
              (Journal{"shell.collisionEnter(wall)", "car.collisionEnter(wall)", "wall.collisionEnter(shell)"}));
    EXPECT_EQ(steps(2), Journal{});  // collisions have no stay report
    // After step 6 the shell's back is at 5.5, still level with the wall's far face; only step 7
    // parts them.
    EXPECT_EQ(steps(1), (Journal{"shell.collisionExit(wall)", "car.collisionExit(wall)", "wall.collisionExit(shell)"}));
    EXPECT_EQ(car.transform().position(), (Vec3{0, 0, 7}));  // straight through: no contact response

    // Each side is told about the other: its collider, its body, its collider's object.
    const Collision& seenByWall = wall.getComponent<ContactRecorder>()->collisions.at(0);
    EXPECT_EQ(seenByWall.collider, &shellCollider);
    EXPECT_EQ(seenByWall.rigidbody, &carBody);
    EXPECT_EQ(seenByWall.gameObject, &shell);
    const Collision& seenByCar = car.getComponent<ContactRecorder>()->collisions.at(0);
    EXPECT_EQ(seenByCar.collider, &wallCollider);
    EXPECT_EQ(seenByCar.rigidbody, nullptr);
    EXPECT_EQ(seenByCar.gameObject, &wall);
}

// Builds a chain of nested objects with a collider on the last one and checks that exactly two
// objects hear of the hit: the leaf and the object of the nearest body above it. A recorder sits
// on each level, so a report to any level between or above would show up in the log.
TEST_F(Contacts, AColliderBelongsToTheNearestBodyAboveItHoweverDeep) {
    struct Case {
        int depth;      // levels between the root's body and the collider
        int innerBody;  // level of a second body on the way down, 0 for none
    };
    for (const Case& c : {Case{1, 0}, Case{9, 0}, Case{20, 0}, Case{20, 12}, Case{20, 3}}) {
        SCOPED_TRACE(::testing::Message() << "depth " << c.depth << ", inner body at " << c.innerBody);
        Journal log;
        Runtime rt;
        std::vector<GameObject*> chain{&rt.createObject("level0")};
        chain[0]->addComponent<Rigidbody>().velocity = {0, 0, 50};
        for (int level = 1; level <= c.depth; ++level) {
            chain.push_back(&rt.createObject("level" + std::to_string(level), chain.back()));
            chain.back()->transform().setLocalPosition({0, 0, 1});
            // The inner body has no velocity of its own, yet the leaf must still travel with the
            // root, whose velocity carries the whole chain.
            if (level == c.innerBody) chain.back()->addComponent<Rigidbody>();
        }
        for (GameObject* o : chain) o->addComponent<ContactRecorder>(log, o->name());
        auto& collider = chain.back()->addComponent<BoxCollider>(Vec3::one());
        GameObject& wall = rt.createObject("wall");
        // Level n stands at z n, so the leaf's front starts at depth + 0.5 and the wall's near
        // face is at depth + 2.5. Two steps of one unit bring them together, whatever the depth.
        wall.transform().setPosition({0, 0, static_cast<float>(c.depth) + 3});
        wall.addComponent<BoxCollider>(Vec3::one());

        // With innerBody 0 this picks the root, which is the nearest body when there is no second
        // one.
        GameObject& owner = *chain[static_cast<std::size_t>(c.innerBody)];
        EXPECT_EQ(collider.attachedRigidbody(), owner.getComponent<Rigidbody>());
        for (int i = 0; i < 2; ++i) rt.tick(Runtime::physicsStep);
        const std::string leaf = chain.back()->name();
        Journal expected{leaf + ".collisionEnter(wall)"};
        if (&owner != chain.back()) expected.push_back(owner.name() + ".collisionEnter(wall)");
        EXPECT_EQ(log, expected);
    }
}

TEST_F(Contacts, TwoBodiesDrivingThroughEachOtherReportBeginThenEndAndKeepTheirCourse) {
    GameObject& north = box("north", {0, 0, 0}, {1, 1, 1});
    GameObject& south = box("south", {0, 0, 10}, {1, 1, 1});
    body(north, {0, 0, 50});
    body(south, {0, 0, -50});

    EXPECT_EQ(steps(4), Journal{});
    // The gap between the centres shrinks by 2 each step: 2 after four steps, 0 after five, then 2
    // again on the other side. The unit boxes touch only when it is 1 or less, so the contact
    // lasts a single step.
    EXPECT_EQ(steps(1), (Journal{"north.collisionEnter(south)", "south.collisionEnter(north)"}));
    EXPECT_EQ(steps(1), (Journal{"north.collisionExit(south)", "south.collisionExit(north)"}));
    steps(4);
    EXPECT_EQ(north.transform().position(), (Vec3{0, 0, 10}));
    EXPECT_EQ(south.transform().position(), (Vec3{0, 0, 0}));
}

// A pair counts only if the two colliders belong to different bodies. Two without a body compare
// equal, just as two parts of one vehicle do, and both are left out.
TEST_F(Contacts, PairsWithoutADifferentBodyOnEitherSideNeverTouch) {
    // Two colliders without a body, and two colliders of one body, all overlapping.
    box("post", {0, 0, 0}, {2, 2, 2});
    box("sign", {0, 0, 0.5f}, {2, 2, 2}, true);
    GameObject& truck = box("truck", {20, 0, 0}, {2, 2, 2});
    body(truck, Vec3::zero());
    box("trailer", {20, 0, 1}, {2, 2, 2}, false, &truck);
    EXPECT_EQ(steps(3), Journal{});
    // An empty journal alone would not prove that the pair was skipped; the count shows that no
    // contact is kept either.
    EXPECT_EQ(runtime.physics().contactCount(), 0u);
}

TEST_F(Contacts, RotatedBoxesTouchOnlyWhereTheirFacesMeet) {
    // A unit cube turned 45 degrees about y, at (d, 0, d) beside an upright one:
    // their bounds overlap while d <= 0.5 + 0.707, the boxes only while
    // d * 1.414 <= 0.707 + 0.5, that is d <= 0.854.
    struct Case {
        float offset;
        bool touching;
    };
    // At 0.8 the distance along the diagonal is 1.131, below the limit of 1.207. At 0.9 it is
    // 1.273, and at 1.15 larger still, though the bounds overlap in both cases: only a test of the
    // turned boxes themselves can tell them apart.
    for (const Case& c : {Case{0.8f, true}, Case{0.9f, false}, Case{1.15f, false}}) {
        SCOPED_TRACE(c.offset);
        Journal log;
        Runtime rt;
        GameObject& upright = rt.createObject("upright");
        upright.addComponent<BoxCollider>(Vec3::one());
        GameObject& turned = rt.createObject("turned");
        turned.transform().setPosition({c.offset, 0, c.offset});
        turned.transform().setEulerAngles({0, 45, 0});
        turned.addComponent<BoxCollider>(Vec3::one());
        turned.addComponent<Rigidbody>();
        turned.addComponent<ContactRecorder>(log, "turned");
        rt.tick(Runtime::physicsStep);
        // Only the turned box has a recorder, so a touch gives one line rather than two.
        EXPECT_EQ(log.size(), c.touching ? 1u : 0u);
    }
}

// Five steps are a tenth of a second, so the free body goes from the origin to x 10 * 0.1 = 1 and
// z 50 * 0.1 = 5. Each other case switches movement off in one way and must leave the body where
// it was.
TEST_F(Contacts, BodiesMoveByVelocityUnlessKinematicFrozenOrInactive) {
    struct Case {
        const char* name;
        std::function<void(Rigidbody&)> setUp;
        Vec3 expected;
    };
    const Case cases[] = {
        {"free", [](Rigidbody&) {}, {1, 0, 5}},
        {"kinematic", [](Rigidbody& b) { b.isKinematic = true; }, {0, 0, 0}},
        {"frozen", [](Rigidbody& b) { b.freezeAll = true; }, {0, 0, 0}},
        {"disabled", [](Rigidbody& b) { b.setEnabled(false); }, {0, 0, 0}},
        {"inactive object", [](Rigidbody& b) { b.gameObject().setActive(false); }, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime rt;
        GameObject& bike = rt.createObject("bike");
        Rigidbody& rb = bike.addComponent<Rigidbody>();
        rb.velocity = {10, 0, 50};
        c.setUp(rb);
        for (int i = 0; i < 5; ++i) rt.tick(Runtime::physicsStep);
        // Compared with a tolerance because the position is a sum of rounded steps.
        EXPECT_NEAR(rb.position().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(rb.position().z, c.expected.z, 1e-4f);
        EXPECT_EQ(rb.velocity, (Vec3{10, 0, 50}));  // freezing keeps the velocity, it just is not applied
    }
}

// However a collider leaves, its contact is dropped without an exit report, even to the gate that
// stays behind. Game code that counts what is inside a trigger can therefore not rely on the exit
// alone.
TEST_F(Contacts, ALeavingColliderEndsItsContactsSilentlyAndItsObjectHearsNoMore) {
    struct Case {
        const char* name;
        std::function<void(Runtime&, GameObject&)> leave;
    };
    const Case cases[] = {
        {"collider removed", [](Runtime&, GameObject& o) { o.removeComponent(*o.getComponent<BoxCollider>()); }},
        {"collider disabled", [](Runtime&, GameObject& o) { o.getComponent<BoxCollider>()->setEnabled(false); }},
        {"object deactivated", [](Runtime&, GameObject& o) { o.setActive(false); }},
        {"object removed now", [](Runtime& rt, GameObject& o) { rt.destroyNow(o); }},
        {"parent deactivated", [](Runtime&, GameObject& o) { o.parent()->setActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal log;
        Runtime rt;
        GameObject& gate = rt.createObject("gate");
        gate.addComponent<BoxCollider>(Vec3{4, 4, 4}, Vec3::zero(), true);
        gate.addComponent<ContactRecorder>(log, "gate");
        GameObject& rider = rt.createObject("rider");
        // The body sits on the parent, so the last case switches off body and collider together,
        // while the others leave the body in place.
        rider.addComponent<Rigidbody>();
        GameObject& bike = rt.createObject("bike", &rider);
        bike.addComponent<BoxCollider>(Vec3::one());
        bike.addComponent<ContactRecorder>(log, "bike");
        rt.tick(Runtime::physicsStep);
        rt.tick(Runtime::physicsStep);
        EXPECT_EQ(log, (Journal{"gate.triggerEnter(bike)", "bike.triggerEnter(gate)", "gate.triggerStay(bike)",
                                "bike.triggerStay(gate)"}));
        // Clears the enter and the first stay, which prove that a contact was standing before the
        // bike left. Nothing below may use the bike, since one case destroys it.
        log.clear();
        c.leave(rt, bike);
        for (int i = 0; i < 3; ++i) rt.tick(Runtime::physicsStep);
        EXPECT_EQ(log, Journal{});
        EXPECT_EQ(rt.physics().contactCount(), 0u);
    }
}

TEST_F(Contacts, AReenabledColliderBeginsAFreshContact) {
    box("gate", {0, 0, 0}, {4, 4, 4}, true);
    GameObject& bike = box("bike", {0, 0, 0}, {1, 1, 1});
    body(bike);
    steps(2);
    bike.getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(steps(2), Journal{});
    bike.getComponent<BoxCollider>()->setEnabled(true);
    // The contact was forgotten while the collider was off, so the same overlap starts again with
    // an enter, not a stay.
    EXPECT_EQ(steps(1), (Journal{"gate.triggerEnter(bike)", "bike.triggerEnter(gate)"}));
}

TEST_F(Contacts, HandlersMayRemoveAndCreateCollidersWhileTheStepsReportsGoOut) {
    GameObject& coin = box("coin", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& magnet = box("magnet", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& bike = box("bike", {0, 0, 0}, {1, 1, 1});
    body(bike);
    bike.getComponent<ContactRecorder>()->onEnter = [&](Collider& other) {
        // Limits the handler to the coin's enter. Without this, the nitro's enter in the next step
        // would destroy the magnet a second time and add another nitro.
        if (&other.gameObject() != &coin) return;
        // The magnet's reports of this step, still queued, must not go out.
        runtime.destroyNow(magnet);
        box("nitro", {0, 0, 0}, {2, 2, 2}, true);
    };

    EXPECT_EQ(steps(1), (Journal{"coin.triggerEnter(bike)", "bike.triggerEnter(coin)"}));
    // The copy made during the reports is found by the next step.
    EXPECT_EQ(steps(1), (Journal{"coin.triggerStay(bike)", "bike.triggerStay(coin)", "bike.triggerEnter(nitro)",
                                 "nitro.triggerEnter(bike)"}));
}

TEST_F(Contacts, AColliderDisabledByItsOwnHandlerStillReachesTheOtherSideOnce) {
    // A crash: the bike switches its collider off in its own report; the car
    // still hears of the same contact, and nobody hears an end.
    GameObject& bike = box("bike", {0, 0, 0}, {1, 1, 1});
    body(bike, {0, 0, 50});
    GameObject& car = box("car", {0, 0, 3}, {1, 1, 1});
    body(car);
    // The bike hears first, so its collider is already off when the car's turn comes. The report
    // under way must still be delivered, and must still name the bike's body.
    bike.getComponent<ContactRecorder>()->onEnter = [&](Collider&) {
        bike.getComponent<Rigidbody>()->freezeAll = true;
        bike.getComponent<BoxCollider>()->setEnabled(false);
    };
    EXPECT_EQ(steps(2), (Journal{"bike.collisionEnter(car)", "car.collisionEnter(bike)"}));
    EXPECT_EQ(car.getComponent<ContactRecorder>()->collisions.at(0).rigidbody, bike.getComponent<Rigidbody>());
    EXPECT_EQ(steps(5), Journal{});
    // Fronts meet at z 2.5 after two steps; the freeze then holds the bike at z 2 through the five
    // further steps.
    EXPECT_EQ(bike.transform().position(), (Vec3{0, 0, 2}));
}

namespace {

// Puts a recorder on another object when its own object enters the gate.
class ListenerOnEnter : public Behaviour {
public:
    ListenerOnEnter(Journal& journal, GameObject& gate, GameObject& listener)
        : journal_(journal), gate_(gate), listener_(listener) {}
    // Other triggers are ignored: the bike also enters the zone, a step before the gate, and the
    // recorder must not be added then.
    void onTriggerEnter(Collider& other) override {
        if (&other.gameObject() == &gate_) listener_.addComponent<ContactRecorder>(journal_, listener_.name());
    }

private:
    Journal& journal_;
    GameObject& gate_;
    GameObject& listener_;
};

}  // namespace

TEST_F(Contacts, AStayNobodyListenedForIsHeardByAListenerAddedEarlierInTheSameStep) {
    // Nobody answers the zone's stays until the bike enters the gate; the gate
    // starts lower in z than the zone, so its enter goes out first.
    GameObject& zone = runtime.createObject("zone");
    zone.addComponent<BoxCollider>(Vec3{10, 2, 1}, Vec3::zero(), true);
    GameObject& gate = runtime.createObject("gate");
    gate.transform().setPosition({3, 0, 0});
    gate.addComponent<BoxCollider>(Vec3{2, 2, 2}, Vec3::zero(), true);
    GameObject& bike = runtime.createObject("bike");
    bike.addComponent<BoxCollider>(Vec3{1, 1, 1});
    body(bike, {50, 0, 0});
    bike.addComponent<ListenerOnEnter>(journal, gate, zone);

    EXPECT_EQ(steps(1), Journal{});
    // The zone spans x -5 to 5 and the gate 2 to 4. After step 1 the bike's front is at x 1.5, so
    // it is in the zone only, and that enter goes unheard. Step 2 brings it to 2.5: the gate's
    // enter adds the recorder, and the zone's stay, due later in the same step, must reach it.
    // Skipping stays because no listener existed when the step began would lose this line.
    EXPECT_EQ(steps(1), Journal{"zone.triggerStay(bike)"});
    EXPECT_EQ(steps(1), Journal{"zone.triggerStay(bike)"});
}

TEST_F(Contacts, SpinningCoinsReportInOrderOfWhereTheirBoxesBeginNotWhereTheyStand) {
    // Coin b stands behind coin a, but turned by 45 degrees its box begins before a's.
    GameObject& a = box("a", {0, 0, 0}, {2.2f, 2.2f, 2.2f}, true);
    GameObject& b = box("b", {0, 0, 0.3f}, {2.2f, 2.2f, 2.2f}, true);
    // The same layer as the spinning rows of the random-road test; the order must follow the
    // turned boxes there too.
    for (GameObject* coin : {&a, &b}) coin->getComponent<BoxCollider>()->layer = PhysicsLayers::ignoreRaycast;
    a.transform().setEulerAngles({0, 1, 0});
    b.transform().setEulerAngles({0, 45, 0});
    body(box("bike", {0, 0, 0}, {1, 1, 1}));

    // A box of half size 1.1 turned by 45 degrees reaches 1.556 along z, by 1 degree only 1.119.
    // So b begins at 0.3 - 1.556 = -1.256, ahead of a at -1.119.
    EXPECT_EQ(steps(1), (Journal{"b.triggerEnter(bike)", "bike.triggerEnter(b)", "a.triggerEnter(bike)",
                                 "bike.triggerEnter(a)"}));
    // Spinning on, each step: still in place, a now begins first.
    a.transform().setEulerAngles({0, 45, 0});
    // With the turns swapped, a begins at -1.556 and b at 0.3 - 1.119 = -0.819. Neither has
    // changed position, so an order kept from the last step or taken from positions alone would
    // not be enough to cover both steps.
    b.transform().setEulerAngles({0, 1, 0});
    EXPECT_EQ(steps(1),
              (Journal{"a.triggerStay(bike)", "bike.triggerStay(a)", "b.triggerStay(bike)", "bike.triggerStay(b)"}));
}
