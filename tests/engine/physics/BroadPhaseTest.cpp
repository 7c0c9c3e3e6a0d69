#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

using namespace motolane;

namespace {

// A contact as one collider hears of it: (self, other, is it a trigger contact).
using Heard = std::tuple<const Collider*, const Collider*, bool>;

// Sits on an object whose only collider is `self` and keeps the set of
// contacts that the reports say are standing; any report that does not fit
// the set so far is a fault.
class ContactTracker : public Behaviour {
public:
    ContactTracker(std::set<Heard>& standing, int& faults) : standing_(standing), faults_(faults) {}

    void onTriggerEnter(Collider& other) override { begin(other, true); }
    void onTriggerStay(Collider& other) override { faults_ += standing_.count({self(), &other, true}) == 0; }
    void onTriggerExit(Collider& other) override { end(other, true); }
    void onCollisionEnter(const Collision& c) override { begin(*c.collider, false); }
    void onCollisionExit(const Collision& c) override { end(*c.collider, false); }

private:
    const Collider* self() const { return gameObject().getComponent<Collider>(); }
    void begin(const Collider& other, bool trigger) { faults_ += !standing_.insert({self(), &other, trigger}).second; }
    void end(const Collider& other, bool trigger) { faults_ += standing_.erase({self(), &other, trigger}) != 1; }

    std::set<Heard>& standing_;
    int& faults_;
};

// A random stretch of road: props without a body, vehicles whose body carries
// their own collider, and rigs whose body sits on a parent with colliders on
// its children; boxes long and short, some turned, some moving.
class RandomRoad {
public:
    explicit RandomRoad(unsigned seed) : random_(seed) {
        for (int i = 0; i < 50; ++i) prop();
        for (int i = 0; i < 50; ++i) vehicle();
        for (int i = 0; i < 20; ++i) rig();
        for (int i = 0; i < 6; ++i) spinningRow();
    }

    // Code that changes the world between steps, as game code does.
    void meddle() {
        for (int n = 0; n < 6; ++n) {
            switch (pick(10)) {
                case 0: colliderObject().transform().setPosition(anywhere()); break;  // a road block jumping ahead
                case 1: colliderObject().transform().setEulerAngles(turn()); break;
                case 2: toggleEnabled(); break;
                case 3: flipTrigger(); break;
                case 4: moveToAnotherRig(); break;
                case 5: toggleBodyOnAProp(); break;
                case 6:
                    colliderObject().setActive(!colliderObject().activeSelf());
                    forgetInactive();
                    break;
                case 7: colliderObject().getComponent<BoxCollider>()->size = boxSize(); break;  // reshaped in place
                case 8: colliderObject().transform().rotate({0, 0, -1}); break;                 // turned in place
                default: break;
            }
        }
        // Rows that spin in step, as coins do: equal turns of equal boxes.
        for (GameObject* o : spinners_) o->transform().rotate({0, 0, -1});
    }

    // Every contact that the all-pairs test finds, as both sides should hear it.
    std::set<Heard> allPairs() const {
        std::vector<const Collider*> active;
        std::vector<OrientedBox> boxes;
        for (GameObject* o : colliderObjects_) {
            const Collider* c = o->getComponent<Collider>();
            if (!c->isActiveAndEnabled()) continue;
            active.push_back(c);
            boxes.push_back(c->worldBox());
        }
        std::set<Heard> expected;
        for (std::size_t i = 0; i < active.size(); ++i) {
            for (std::size_t j = i + 1; j < active.size(); ++j) {
                const Collider* a = active[i];
                const Collider* b = active[j];
                if (a->attachedRigidbody() == b->attachedRigidbody()) continue;
                if (!boxes[i].overlaps(boxes[j])) continue;
                const bool trigger = a->isTrigger || b->isTrigger;
                expected.insert({a, b, trigger});
                expected.insert({b, a, trigger});
            }
        }
        return expected;
    }

    Runtime runtime;
    std::set<Heard> standing;
    int faults = 0;

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    Vec3 anywhere() { return {uniform(-20, 20), uniform(-1, 1), uniform(0, 400)}; }
    Vec3 boxSize() {
        // One box in ten is a long wall or road-block trigger.
        const float length = pick(10) == 0 ? uniform(30, 120) : uniform(0.5f, 8);
        return {uniform(0.5f, 5), uniform(0.5f, 3), length};
    }
    Vec3 turn() { return pick(3) == 0 ? Vec3{uniform(0, 360), uniform(0, 360), uniform(0, 360)} : Vec3::zero(); }
    Vec3 velocity() { return {pick(4) == 0 ? uniform(-5, 5) : 0.0f, 0, uniform(-40, 60)}; }

    GameObject& withCollider(GameObject& object) {
        auto& collider = object.addComponent<BoxCollider>(boxSize(), Vec3{0, uniform(-0.5f, 0.5f), 0}, pick(3) == 0);
        if (pick(4) == 0) collider.layer = PhysicsLayers::ignoreRaycast;
        object.addComponent<ContactTracker>(standing, faults);
        object.transform().setEulerAngles(turn());
        colliderObjects_.push_back(&object);
        return object;
    }
    void prop() {
        GameObject& o = runtime.createObject("prop");
        o.transform().setPosition(anywhere());
        withCollider(o);
    }
    void vehicle() {
        GameObject& o = runtime.createObject("vehicle");
        o.transform().setPosition(anywhere());
        o.addComponent<Rigidbody>().velocity = velocity();
        withCollider(o);
    }
    void rig() {
        GameObject& o = runtime.createObject("rig");
        o.transform().setPosition(anywhere());
        o.transform().setEulerAngles(turn());
        o.addComponent<Rigidbody>().velocity = velocity();
        rigs_.push_back(&o);
        for (int i = 0; i < 3; ++i) {
            GameObject& part = runtime.createObject("part", &o);
            part.transform().setLocalPosition({uniform(-2, 2), 0, uniform(-6, 6)});
            withCollider(part);
        }
    }

    void spinningRow() {
        const Vec3 start = anywhere();
        const Vec3 tilt = turn();
        for (int i = 0; i < 5; ++i) {
            GameObject& o = runtime.createObject("spinner");
            o.transform().setPosition(start + Vec3{0, 0, 3.0f * static_cast<float>(i)});
            withCollider(o);
            o.transform().setEulerAngles({-90.0f + tilt.x, 0, 0});
            o.getComponent<BoxCollider>()->size = {2.2f, 2.2f, 2.2f};
            // Out of plain rays' sight, as coins are: filed under loose bounds.
            o.getComponent<BoxCollider>()->layer = PhysicsLayers::ignoreRaycast;
            spinners_.push_back(&o);
        }
    }

    GameObject& colliderObject() {
        return *colliderObjects_[static_cast<std::size_t>(pick(static_cast<int>(colliderObjects_.size())))];
    }
    // A collider that leaves ends its contacts with no report: forget them here too.
    void forget(const Collider* gone) {
        std::erase_if(standing, [gone](const Heard& h) { return std::get<0>(h) == gone || std::get<1>(h) == gone; });
    }
    void forgetInactive() {
        for (GameObject* o : colliderObjects_) {
            if (!o->getComponent<Collider>()->isActiveAndEnabled()) forget(o->getComponent<Collider>());
        }
    }
    void toggleEnabled() {
        Collider& c = *colliderObject().getComponent<Collider>();
        c.setEnabled(!c.enabled());
        if (!c.enabled()) forget(&c);
    }
    void flipTrigger() {
        Collider& c = *colliderObject().getComponent<Collider>();
        c.isTrigger = !c.isTrigger;
    }
    void moveToAnotherRig() {
        GameObject& part = colliderObject();
        if (part.getComponent<Rigidbody>() != nullptr) return;
        GameObject* rig =
            pick(4) == 0 ? nullptr : rigs_[static_cast<std::size_t>(pick(static_cast<int>(rigs_.size())))];
        part.setParent(rig);
    }
    void toggleBodyOnAProp() {
        GameObject& o = colliderObject();
        if (o.parent() != nullptr) return;
        if (Rigidbody* body = o.getComponent<Rigidbody>()) {
            o.removeComponent(*body);
        } else {
            o.addComponent<Rigidbody>().velocity = velocity();
        }
    }

    std::mt19937 random_;
    std::vector<GameObject*> colliderObjects_;
    std::vector<GameObject*> rigs_;
    std::vector<GameObject*> spinners_;
};

}  // namespace

TEST(BroadPhase, FindsExactlyTheAllPairsContactsOnRandomRoads) {
    for (unsigned seed : {1u, 2u, 7u, 42u, 1234u, 99991u}) {
        SCOPED_TRACE(seed);
        RandomRoad road(seed);
        std::size_t contactsSeen = 0;
        for (int step = 0; step < 30; ++step) {
            road.runtime.tick(Runtime::physicsStep);
            ASSERT_EQ(road.standing, road.allPairs()) << "after step " << step;
            contactsSeen += road.standing.size();
            road.meddle();
        }
        EXPECT_EQ(road.faults, 0);
        EXPECT_GT(contactsSeen, 30u);  // the layouts do overlap
    }
}
