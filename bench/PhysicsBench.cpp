#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/RaceGeometry.h"

#if MOTOLANE_HAVE_BULLET
#include <btBulletCollisionCommon.h>
#endif

using namespace motolane;

namespace {

constexpr auto lanes = RaceGeometry::lanes;
constexpr float step = Runtime::physicsStep;

// A road of `colliders` boxes laid out along z: coins and props without a body
// (one in twenty turned), a long wall now and then, and one vehicle in ten
// moving at 20-40 units/s either way, each with its solid body box and a
// close-call trigger around it.
// Most boxes lie apart; vehicles pass through coins and zones, so contacts
// begin and end on every step.
class Road {
public:
    struct Vehicle {
        GameObject* object;
        Vec3 position;
        Vec3 velocity;
    };

    explicit Road(int colliders) : length_(2.0f * static_cast<float>(colliders)) {
        std::mt19937 random(2024);
        auto uniform = [&random](float low, float high) {
            return std::uniform_real_distribution<float>(low, high)(random);
        };
        auto lane = [&random] { return lanes[std::uniform_int_distribution<int>(0, 3)(random)]; };
        const int vehicles = colliders / 10;
        for (int i = 0; i < vehicles; ++i) {
            GameObject& car = runtime.createObject("car");
            const Vec3 position{lane(), 0, uniform(0, length_)};
            car.transform().setPosition(position);
            const Vec3 velocity{0, 0, (i % 3 == 0 ? -1.0f : 1.0f) * uniform(20, 40)};
            car.addComponent<Rigidbody>().velocity = velocity;
            car.addComponent<BoxCollider>(Vec3{2, 2, 4});
            GameObject& zone = runtime.createObject("closecallbody", &car);
            zone.addComponent<BoxCollider>(Vec3{5, 2, 7}, Vec3::zero(), true);
            vehicles_.push_back({&car, position, velocity});
        }
        for (int i = 2 * vehicles; i < colliders; ++i) {
            GameObject& prop = runtime.createObject("prop");
            const bool wall = i % 50 == 0;
            prop.transform().setPosition({wall ? 22.0f : lane() + uniform(-1, 1), 0, uniform(0, length_)});
            if (i % 20 == 1) prop.transform().setEulerAngles({0, uniform(0, 360), 0});  // a sign at an angle
            prop.addComponent<BoxCollider>(wall ? Vec3{1, 3, 40} : Vec3{1, 1, 1}, Vec3::zero(), !wall);
        }
        runtime.physics().step(step);
    }

    // Vehicles that leave the far end come back at the near one, as the road recycles.
    void recycle() {
        for (Vehicle& v : vehicles_) {
            Transform& t = v.object->transform();
            const Vec3 p = t.localPosition();
            if (p.z > length_) t.setLocalPosition({p.x, p.y, p.z - length_});
            if (p.z < 0.0f) t.setLocalPosition({p.x, p.y, p.z + length_});
        }
    }

    float length() const { return length_; }
    std::vector<Vehicle>& vehicles() { return vehicles_; }

    Runtime runtime;

private:
    float length_;
    std::vector<Vehicle> vehicles_;
};

#if MOTOLANE_HAVE_BULLET
// The same boxes in Bullet's dynamic-tree broad phase: static boxes in the
// static group, so Bullet skips static pairs as we do; each step the moving
// boxes integrate in a flat array, their proxies take the new bounds, and
// Bullet finds the overlapping pairs. That is only part of our step's work
// (no transforms to read, no exact box test, no reports), so it flatters Bullet.
class BulletRoad {
public:
    explicit BulletRoad(Road& road) : dispatcher_(&configuration_), length_(road.length()) {
        for (GameObject* object : road.runtime.objects()) {
            auto* collider = object->getComponent<BoxCollider>();
            if (collider == nullptr || object->parent() != nullptr) continue;
            const bool moving = object->getComponent<Rigidbody>() != nullptr;
            if (!moving) addProxy(collider->worldBox(), false);
        }
        for (const Road::Vehicle& v : road.vehicles()) {
            Mover mover{v.position, v.velocity, {}, {}};
            for (const GameObject* part : {v.object, v.object->children().front()}) {
                const OrientedBox box = part->getComponent<BoxCollider>()->worldBox();
                mover.halfSizes.push_back((box.boundsMax - box.boundsMin) * 0.5f);
                mover.proxies.push_back(addProxy(box, true));
            }
            movers_.push_back(std::move(mover));
        }
        broadphase_.calculateOverlappingPairs(&dispatcher_);
    }

    void stepOnce() {
        for (Mover& m : movers_) {
            m.position += m.velocity * step;
            if (m.position.z > length_) m.position.z -= length_;
            if (m.position.z < 0.0f) m.position.z += length_;
            for (std::size_t i = 0; i < m.proxies.size(); ++i) {
                const Vec3 low = m.position - m.halfSizes[i];
                const Vec3 high = m.position + m.halfSizes[i];
                broadphase_.setAabb(m.proxies[i], {low.x, low.y, low.z}, {high.x, high.y, high.z}, &dispatcher_);
            }
        }
        broadphase_.calculateOverlappingPairs(&dispatcher_);
    }

    int pairCount() { return broadphase_.getOverlappingPairCache()->getNumOverlappingPairs(); }

private:
    struct Mover {
        Vec3 position;
        Vec3 velocity;
        std::vector<Vec3> halfSizes;
        std::vector<btBroadphaseProxy*> proxies;
    };

    btBroadphaseProxy* addProxy(const OrientedBox& box, bool moving) {
        const int group = moving ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
        const int mask =
            moving ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
        const btVector3 low{box.boundsMin.x, box.boundsMin.y, box.boundsMin.z};
        const btVector3 high{box.boundsMax.x, box.boundsMax.y, box.boundsMax.z};
        return broadphase_.createProxy(low, high, BOX_SHAPE_PROXYTYPE, nullptr, group, mask, &dispatcher_);
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    float length_;
    std::vector<Mover> movers_;
};
#endif

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// One physics step (motion, boxes, broad and narrow phase, contact reports).
// With Bullet at hand the reference broad phase runs on the same road too, in
// blocks of steps between ours so that neither runs on the other's cold
// caches; the counters give its time per step and how many times slower it
// is than ours.
static void BM_PhysicsStep(benchmark::State& state) {
    Road road(static_cast<int>(state.range(0)));
#if MOTOLANE_HAVE_BULLET
    BulletRoad bullet(road);
    constexpr int block = 64;
    double bulletSeconds = 0.0;
    std::int64_t bulletSteps = 0;
    int sinceBlock = 0;
#endif
    double ourSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        road.runtime.physics().step(step);
        road.recycle();
        const double ours = secondsSince(start);
        state.SetIterationTime(ours);
        ourSeconds += ours;
#if MOTOLANE_HAVE_BULLET
        if (++sinceBlock == block) {
            sinceBlock = 0;
            const auto bulletStart = std::chrono::steady_clock::now();
            for (int i = 0; i < block; ++i) bullet.stepOnce();
            bulletSeconds += secondsSince(bulletStart);
            bulletSteps += block;
        }
#endif
    }
    state.counters["contacts"] = static_cast<double>(road.runtime.physics().contactCount());
#if MOTOLANE_HAVE_BULLET
    if (bulletSteps > 0) {
        const double bulletPerStep = bulletSeconds / static_cast<double>(bulletSteps);
        const double oursPerStep = ourSeconds / static_cast<double>(state.iterations());
        state.counters["bullet_us"] = bulletPerStep * 1e6;
        state.counters["bullet_over_ours"] = bulletPerStep / oursPerStep;
        state.counters["bullet_pairs"] = bullet.pairCount();
    }
    const int colliders = static_cast<int>(state.range(0));
    state.SetLabel(colliders <= 200    ? "target: bullet_over_ours >= 2"
                   : colliders <= 1000 ? "target: bullet_over_ours >= 3"
                                       : "target: bullet_over_ours >= 5");
#endif
}
BENCHMARK(BM_PhysicsStep)->Arg(200)->Arg(1000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A horn ray: from a random spot on the road, 100 units straight ahead.
static void BM_PhysicsRaycastAlongRoad(benchmark::State& state) {
    Road road(static_cast<int>(state.range(0)));
    std::mt19937 random(7);
    std::vector<Vec3> origins;
    for (int i = 0; i < 1024; ++i) {
        origins.push_back({lanes[i % 4], 0, std::uniform_real_distribution<float>(0, road.length())(random)});
    }
    std::size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        hits += road.runtime.physics().raycast(origins[i++ % origins.size()], Vec3::forward(), 100.0f).has_value();
    }
    state.counters["hit_rate"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsRaycastAlongRoad)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kNanosecond);

// A side sensor: 10 units across the lanes from a random spot.
static void BM_PhysicsRaycastAcross(benchmark::State& state) {
    Road road(static_cast<int>(state.range(0)));
    std::mt19937 random(11);
    std::vector<Vec3> origins;
    for (int i = 0; i < 1024; ++i) {
        origins.push_back({lanes[i % 4] + 1.5f, 0, std::uniform_real_distribution<float>(0, road.length())(random)});
    }
    std::size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        hits += road.runtime.physics().raycast(origins[i++ % origins.size()], Vec3::right(), 10.0f).has_value();
    }
    state.counters["hit_rate"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsRaycastAcross)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kNanosecond);
