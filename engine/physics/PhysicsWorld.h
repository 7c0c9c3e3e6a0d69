#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/PoolAllocator.h"
#include "engine/math/Vec3.h"
#include "engine/physics/BroadPhaseEntry.h"
#include "engine/physics/Collision.h"
#include "engine/physics/OrientedBox.h"
#include "engine/physics/PairIndex.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SweepAndPrune.h"
#include "engine/physics/TurnedShapes.h"

namespace motolane {

class Behaviour;
class BoxCollider;
class Collider;
class Component;
class GameObject;
class Rigidbody;
class SortedEntries;

// Moves bodies and reports contacts once per physics step, and answers ray casts.
//
// We keep this small physics of our own rather than a general engine: the game
// needs boxes, rays and contact reports only, never a contact response (bodies
// move only as code and velocity say); it needs the reports in a fixed order so
// that a seed and an input script replay frame for frame; and its colliders lie
// along a road laid out in z, which a broad phase sorted along z serves better
// than a general tree.
//
// A step: bodies move; then every pair of active colliders whose boxes overlap,
// that belong to different bodies and not both to none, is a contact — a
// trigger contact when either is a trigger, a collision otherwise. Triggers
// report enter, stay on every further step, and exit; collisions report enter
// and exit. Each report goes to the behaviours of the collider's object and of
// its body's object, naming the other side, once all pairs of the step are
// known: first those found now, in the order the sweep found them, then the
// ended ones in the order they were found before; within a report, the side
// of the collider registered first hears it first. A collider that leaves (removed,
// disabled, its object deactivated or removed) ends its contacts without an
// exit report, and from then on its objects hear nothing through it, also in
// the middle of a step's reports; the other side still hears what this step
// found about it, unless the collider is gone altogether (removed).
class PhysicsWorld {
public:
    // Ray casts find their candidates among the boxes of the last step widened
    // by this many units, and test them where they stand now: motion by code
    // since the step is seen up to this distance, farther jumps from the next step on.
    static constexpr float rayCandidateSlack = 1.0f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void step(float seconds);

    // The nearest active collider (triggers included) on a layer of layerMask
    // that a ray from origin along direction meets within maxDistance, leaving
    // out colliders whose box contains the origin. A zero direction meets nothing.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      std::uint32_t layerMask = PhysicsLayers::defaultRaycastLayers) const;

    // Contacts found by the last step and still standing.
    std::size_t contactCount() const { return standingContacts_; }
    // Ends every contact silently (the world steps no more, as when its runtime
    // goes): colliders leaving after it need not look for theirs.
    void forgetAllContacts();
    // The body that an object carries, if any (the first put on it).
    Rigidbody* bodyOn(const GameObject& object) const;

    // Called by the components' hooks; not for game code.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void colliderDetached(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    // An object changed its parent: which body a collider belongs to may have changed.
    void hierarchyChanged() { bodiesChanged(); }
    // A behaviour that answers trigger stays joined an object.
    void stayAnswererAdded() { ++stayAnswerersAdded_; }

private:
    // Which body a collider belongs to, valid while no body came or went and
    // no object changed its parent since.
    struct BodyCache {
        std::uint32_t epoch = 0;
        Rigidbody* body = nullptr;
    };
    struct ColliderSlot {
        Collider* collider = nullptr;
        // The collider's object, kept here so the step reads the object and
        // the collider at once instead of one after the other.
        const GameObject* object = nullptr;
        // The same collider when it is exactly a BoxCollider, read without virtual calls.
        const BoxCollider* plainBox = nullptr;
        // 0 while the slot is free; a new one for every registration.
        std::uint32_t serial = 0;
        // The body the last step found, and the cache behind it.
        Rigidbody* body = nullptr;
        BodyCache bodyCache;
        // What the box and record were last derived from: while the pose,
        // the shape, the trigger flag and the body stay, they stand.
        bool derived = false;
        bool trigger = false;
        std::uint32_t poseChanges = 0;
        Vec3 centre{};
        Vec3 size{};
        // Standing contacts that name this slot: a removal with none need not look for them.
        std::uint32_t contacts = 0;
    };
    struct Contact {
        // Lower serial in the high half; never 0.
        std::uint64_t key;
        // slotA holds the lower serial; noSlot once the contact ended silently.
        std::uint32_t slotA;
        std::uint32_t slotB;
        bool trigger;
        // Found again by the step that is being compared.
        bool seen;
    };
    enum class ReportKind : std::uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    struct Report {
        ReportKind kind;
        Contact contact;
        // The colliders as report arguments: valid until removed, also when disabled.
        Collider* colliderA;
        Collider* colliderB;
        // A stay none of whose four objects (each collider's and its body's)
        // had a behaviour that answers stays when it was queued.
        bool unheard;
    };
    // One side of a report: the collider whose objects hear it, and the other one.
    struct ReportSide {
        std::uint32_t selfSlot;
        std::uint32_t selfSerial;
        Collider* other;
    };

    void bodiesChanged();
    void moveBodies(float seconds);
    void refreshBoxes();
    [[gnu::always_inline]] inline void refreshSlot(std::uint32_t index);
    // The collider's shape, trigger flag and body are as last derived.
    [[gnu::always_inline]] inline bool sameShape(const ColliderSlot& slot) const;
    [[gnu::noinline]] void rederiveSlot(std::uint32_t index, const Pose& pose);
    bool refreshLoosely(std::uint32_t index, const Pose& pose);
    [[gnu::always_inline]] inline bool turnedInPlace(std::uint32_t index, const Pose& pose);
    // The exact record of a loosely filed collider, as its box stood at the last step.
    const BroadPhaseEntry& exactRecord(std::uint32_t index);
    static BroadPhaseEntry recordOf(const OrientedBox& box, std::uint32_t index, std::uint32_t bodyKey,
                                    std::uint32_t serial, bool trigger);
    // Marks the list a record is filed in as changed this step.
    void touch(const BroadPhaseEntry& record) { touchedLists_ |= 1u << SweepAndPrune::listFor(record); }
    bool listTouched(std::size_t list) const { return (touchedLists_ & (1u << list)) != 0; }
    Rigidbody* resolveBody(std::uint32_t index);
    void refileEntries();
    void findPairs();
    void compareWithLastStep();
    void queue(ReportKind kind, const Contact& contact);
    bool mayHearStays(std::uint32_t slot) const;
    void deliverReports();
    void deliverToSide(ReportKind kind, const ReportSide& side);
    void deliverToObject(GameObject& target, ReportKind kind, const ReportSide& side);
    Collider* liveCollider(std::uint32_t slot, std::uint32_t serial) const;
    bool removedDuringReports(const Collider* collider) const;
    // The body a live collider belongs to: as the step found it while no body
    // has come or gone since, else looked up afresh.
    Rigidbody* bodyOf(const Collider& collider) const;
    Collision collisionWith(Collider& other) const;
    // A behaviour that overrides the hook this kind of report calls.
    static bool answersReport(const Component& component, unsigned char hook);
    static unsigned char contactHookOf(ReportKind kind);
    void forgetContactsOf(std::uint32_t slot);
    void countContact(const Contact& contact, int change);
    struct RayQuery {
        Vec3 origin;
        Vec3 unitDirection;
        float maxDistance;
        std::uint32_t layerMask;
    };
    void castAlong(const SortedEntries& list, const RayQuery& ray, float& bestDistance, std::uint32_t& bestSlot) const;
    void considerLooseCandidate(const BroadPhaseEntry& entry, const RayQuery& ray, float& bestDistance,
                                std::uint32_t& bestSlot) const;
    void considerRayCandidate(std::uint32_t slotIndex, const RayQuery& ray, float& bestDistance,
                              std::uint32_t& bestSlot) const;

    std::vector<ColliderSlot> slots_;
    // Per slot, apart from the rest so the step walks compact memory: the box
    // for the exact test, and the broad-phase record the sorted lists copy.
    std::vector<OrientedBox> boxes_;
    std::vector<BroadPhaseEntry> records_;
    // Per slot of a loosely filed collider: its pose at the last step, and its
    // exact box and record once derived from it (valid says so).
    struct LooseBox {
        Pose pose;
        BroadPhaseEntry exact;
        bool valid = false;
    };
    std::vector<LooseBox> loose_;
    std::vector<BroadPhaseEntry> nearLoose_;
    TurnedShapes turnedShapes_;
    // Free slots; released ones join them only after the next step has dropped
    // their broad-phase entries.
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> releasedSlots_;
    // Colliders that joined since the last step and have no entry yet.
    std::vector<std::uint32_t> pending_;
    std::uint32_t nextSerial_ = 1;
    SweepAndPrune sweep_;
    // The lists whose records changed, came or went in this step's refresh.
    std::uint32_t touchedLists_ = 0;
    std::vector<BroadPhaseEntry> refiled_;

    std::vector<Rigidbody*> bodies_;
    // Pooled nodes: a body comes and goes with every passing vehicle.
    std::unordered_map<const GameObject*, Rigidbody*, std::hash<const GameObject*>, std::equal_to<>,
                       PoolAllocator<std::pair<const GameObject* const, Rigidbody*>>>
        bodyByObject_;
    std::uint32_t nextBodyKey_ = 1;
    // Changes whenever a body comes or goes or an object changes its parent, so
    // cached attachments are looked up again.
    std::uint32_t bodyEpoch_ = 1;
    std::uint32_t epochOfLastRefresh_ = 0;

    // The last step's contacts in the order it found them, and where each key is.
    std::vector<Contact> contacts_;
    PairIndex contactIndex_;
    std::size_t standingContacts_ = 0;
    std::vector<Contact> pairs_;
    std::vector<Report> reports_;
    std::uint32_t stayAnswerersAdded_ = 0;
    // While reports go out: the colliders taken off since, whose pointers no
    // report may hand on.
    bool reporting_ = false;
    std::vector<const Collider*> removedDuringReports_;
    std::vector<Handle<Behaviour>> receivers_;
};

}  // namespace motolane
