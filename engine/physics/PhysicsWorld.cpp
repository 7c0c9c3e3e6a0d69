/*
 * Keeps the active colliders in numbered slots and turns their movement into enter, stay and exit
 * reports, and answers ray casts. A step moves the bodies, refreshes one broad-phase record per
 * slot, sweeps the sorted records for overlapping pairs, compares these with the contacts of the
 * step before and then calls the behaviours concerned. A slot index can be reused, so a
 * registration is recognised by its slot and serial together. Handlers may add or remove colliders
 * and bodies while reports go out, so both sides are looked up again before each call. Ray casts
 * pick candidates from the lists of the last refresh, plus the colliders that joined since.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SortedEntries.h"

namespace motolane {

namespace {

// findPairs passes the lower serial first, so a pair has one key whichever way round the sweep
// meets it: serials 12 and 5 give 5 in the upper half and 12 in the lower.
std::uint64_t pairKey(std::uint32_t serialA, std::uint32_t serialB) {
    return (static_cast<std::uint64_t>(serialA) << 32) | serialB;
}

std::uint32_t lowSerial(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }

std::uint32_t highSerial(std::uint64_t key) { return static_cast<std::uint32_t>(key & 0xffffffffu); }

}  // namespace

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() = default;

// ---- registration ----------------------------------------------------------

void PhysicsWorld::addCollider(Collider& collider) {
    if (collider.slot_ != Collider::noSlot) return;
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    ColliderSlot& slot = slots_[index];
    // A reused slot must not inherit the derived flag, body cache or contact count of its former
    // collider.
    slot = ColliderSlot{};
    slot.collider = &collider;
    slot.object = &collider.gameObject();
    // Only an exact BoxCollider may be read through its fields, which spares the virtual calls; a
    // subclass could override localCentre() or localSize().
    if (typeid(collider) == typeid(BoxCollider)) slot.plainBox = static_cast<const BoxCollider*>(&collider);
    slot.serial = nextSerial_++;
    collider.slot_ = index;
    // The collider enters the sorted lists at the next refresh; until then raycast finds it
    // through pending_.
    pending_.push_back(index);
}

void PhysicsWorld::removeCollider(Collider& collider) {
    const std::uint32_t index = collider.slot_;
    if (index == Collider::noSlot) return;
    collider.slot_ = Collider::noSlot;
    slots_[index].collider = nullptr;
    slots_[index].serial = 0;
    // The slot is not free yet, because the sorted lists still hold an entry for it. Given out
    // before the next refresh, it would have that old entry filled with the newcomer's record and
    // the newcomer filed a second time from pending_.
    releasedSlots_.push_back(index);
    forgetContactsOf(index);
}

void PhysicsWorld::colliderDetached(Collider& collider) {
    // The pointer is kept only to be compared with the other side of reports still to be
    // delivered, so that no handler is given a collider that was detached meanwhile.
    if (reporting_) removedDuringReports_.push_back(&collider);
}

// Voids the contacts in place instead of erasing them, because contactIndex_ holds positions in
// contacts_. A voided contact queues no exit report in the next comparison.
void PhysicsWorld::forgetContactsOf(std::uint32_t slot) {
    if (slots_[slot].contacts == 0) return;
    for (Contact& c : contacts_) {
        if (c.slotA == slot || c.slotB == slot) {
            countContact(c, -1);
            c.slotA = Collider::noSlot;
            c.slotB = Collider::noSlot;
            --standingContacts_;
        }
    }
}

// The index is emptied together with the contacts, so pairs that still overlap are reported as
// entering again at the next step.
void PhysicsWorld::forgetAllContacts() {
    for (const Contact& c : contacts_) {
        if (c.slotA != Collider::noSlot) countContact(c, -1);
    }
    contacts_.clear();
    contactIndex_.reset(0);
    standingContacts_ = 0;
}

void PhysicsWorld::countContact(const Contact& contact, int change) {
    // A change of -1 becomes the largest 32-bit value, and the unsigned sum wraps round to one
    // less: 3 + 4294967295 gives 2.
    slots_[contact.slotA].contacts += static_cast<std::uint32_t>(change);
    slots_[contact.slotB].contacts += static_cast<std::uint32_t>(change);
}

void PhysicsWorld::addBody(Rigidbody& body) {
    // A key other than 0 marks a registered body, so adding it twice changes nothing.
    if (body.key_ != 0) return;
    body.key_ = nextBodyKey_++;
    body.registryIndex_ = bodies_.size();
    bodies_.push_back(&body);
    // The first body registered on an object stays the one bodyOn() returns; a later one takes its
    // place only when removeBody takes the first away.
    bodyByObject_.try_emplace(&body.gameObject(), &body);
    bodiesChanged();
}

void PhysicsWorld::removeBody(Rigidbody& body) {
    if (body.key_ == 0) return;
    body.key_ = 0;
    // The last body moves into the gap, so removal needs no search, but its registryIndex_ must
    // follow and the order of bodies_ is not kept: removing A from A, B, C leaves C, B.
    Rigidbody* last = bodies_.back();
    bodies_[body.registryIndex_] = last;
    last->registryIndex_ = body.registryIndex_;
    bodies_.pop_back();
    GameObject& object = body.gameObject();
    auto it = bodyByObject_.find(&object);
    if (it != bodyByObject_.end() && it->second == &body) {
        bodyByObject_.erase(it);
        // A second body on the same object takes over.
        for (Rigidbody* other : object.getComponents<Rigidbody>()) {
            if (other != &body && other->key_ != 0) {
                bodyByObject_.emplace(&object, other);
                break;
            }
        }
    }
    bodiesChanged();
}

// Raising the epoch outdates the body cache of every slot at once, without a walk over them; each
// is resolved again when its slot is next refreshed.
void PhysicsWorld::bodiesChanged() {
    // 0 marks a cache that is never valid.
    if (++bodyEpoch_ == 0) bodyEpoch_ = 1;
}

Rigidbody* PhysicsWorld::bodyOn(const GameObject& object) const {
    auto it = bodyByObject_.find(&object);
    return it != bodyByObject_.end() ? it->second : nullptr;
}

// ---- the step --------------------------------------------------------------

void PhysicsWorld::step(float seconds) {
    // The order is fixed: boxes need the moved transforms, pairs need the fresh boxes, and
    // handlers run last, when the contacts and their index already describe this step.
    moveBodies(seconds);
    refreshBoxes();
    findPairs();
    compareWithLastStep();
    deliverReports();
}

void PhysicsWorld::moveBodies(float seconds) {
    for (Rigidbody* body : bodies_) {
        // The cheap tests come first, so a resting body costs no look at its object. A body that
        // does move goes 0.4 units at 20 units per second in a step of 0.02 seconds; nothing here
        // holds it back at an obstacle, contacts are only reported.
        if (body->isKinematic || body->freezeAll || body->velocity == Vec3::zero()) continue;
        if (!body->isActiveAndEnabled()) continue;
        body->transform().translate(body->velocity * seconds, Space::World);
    }
}

namespace {

// Comparing bits instead of values lets a NaN equal itself, so a collider with such a number is
// not taken as changed at every step.
std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Component by component, so the values stay in registers.
bool sameBits(const Vec3& a, const Vec3& b) {
    return ((bitsOf(a.x) ^ bitsOf(b.x)) | (bitsOf(a.y) ^ bitsOf(b.y)) | (bitsOf(a.z) ^ bitsOf(b.z))) == 0;
}

}  // namespace

// Tells whether what was derived for the slot still holds apart from its pose: same body epoch,
// trigger flag, centre and size. A slot not yet derived has nothing to compare and always fails.
bool PhysicsWorld::sameShape(const ColliderSlot& slot) const {
    const Collider& collider = *slot.collider;
    if (!slot.derived || slot.bodyCache.epoch != bodyEpoch_ || slot.trigger != collider.isTrigger) return false;
    if (slot.plainBox != nullptr)
        return sameBits(slot.centre, slot.plainBox->centre) && sameBits(slot.size, slot.plainBox->size);
    return sameBits(slot.centre, collider.localCentre()) && sameBits(slot.size, collider.localSize());
}

// The common case of a spinning coin: all that changed is its turn, which
// leaves its loose bounds as they are.
bool PhysicsWorld::turnedInPlace(std::uint32_t index, const Pose& pose) {
    // Counts on the caller having checked that the record is loose. A body, another position or
    // scale, no turn at all or a visible layer each call for a new filing, so they fall through to
    // rederiveSlot.
    const ColliderSlot& slot = slots_[index];
    LooseBox& loose = loose_[index];
    if (slot.body != nullptr || !sameBits(loose.pose.position, pose.position) ||
        !sameBits(loose.pose.lossyScale, pose.lossyScale) || OrientedBox::isUnturned(pose.rotation) ||
        slot.collider->layer != PhysicsLayers::ignoreRaycast) {
        return false;
    }
    loose.pose.rotation = pose.rotation;
    // The pose is noted but the exact box is not worked out; exactRecord does that if the sweep
    // asks for it.
    loose.valid = false;
    return true;
}

// Most slots either stand as they were or are coins that only turned: those
// two are settled here, the rest out of line, so the walk stays short.
void PhysicsWorld::refreshSlot(std::uint32_t index) {
    ColliderSlot& slot = slots_[index];
    const Transform& transform = slot.object->transform();
    const bool moved = slot.poseChanges != transform.poseChanges();
    // A slot that moved can take a short way only when it is filed loosely; an exact record
    // changes with the turn as well.
    if ((!moved || records_[index].loose) && sameShape(slot)) {
        if (!moved) {
            slot.body = slot.bodyCache.body;
            return;
        }
        if (turnedInPlace(index, transform.worldPose())) {
            // Without this the slot would look moved again at the next step even if it stood
            // still.
            slot.poseChanges = transform.poseChanges();
            return;
        }
    }
    rederiveSlot(index, transform.worldPose());
}

void PhysicsWorld::refreshBoxes() {
    // Slot order is roughly the order the objects were made in, and so the
    // order of their memory: the walk over the scene's objects stays cheap.
    boxes_.resize(slots_.size());
    // The three arrays run parallel to slots_, one element per slot index, and must have their
    // size before refreshSlot reads them.
    records_.resize(slots_.size());
    loose_.resize(slots_.size());
    touchedLists_ = 0;
    const std::uint32_t count = static_cast<std::uint32_t>(slots_.size());
    for (std::uint32_t index = 0; index < count; ++index) {
        if (slots_[index].collider != nullptr) {
            refreshSlot(index);
        } else if (records_[index].serial != 0) {
            // The list that holds the old record must be marked, or refileEntries would pass over
            // it and leave the entry in place.
            touch(records_[index]);
            records_[index].serial = 0;
        }
    }
    // While the epoch stays at this value no body has joined or left since the refresh, and bodyOf
    // may answer from the slots.
    epochOfLastRefresh_ = bodyEpoch_;
    refileEntries();
    // Released slots become free only now that refileEntries has dropped their entries.
    freeSlots_.insert(freeSlots_.end(), releasedSlots_.begin(), releasedSlots_.end());
    releasedSlots_.clear();
    // A list none of whose records changed is still in order.
    for (std::size_t list = 0; list < SweepAndPrune::ListCount; ++list) {
        if (listTouched(list)) sweep_.lists()[list].sort();
    }
}

void PhysicsWorld::rederiveSlot(std::uint32_t index, const Pose& pose) {
    ColliderSlot& slot = slots_[index];
    const Collider& collider = *slot.collider;
    const Vec3 centre = slot.plainBox != nullptr ? slot.plainBox->centre : collider.localCentre();
    const Vec3 size = slot.plainBox != nullptr ? slot.plainBox->size : collider.localSize();
    const BodyCache& cache = slot.bodyCache;
    slot.body = cache.epoch == bodyEpoch_ ? cache.body : resolveBody(index);
    slot.derived = true;
    slot.trigger = collider.isTrigger;
    slot.poseChanges = slot.object->transform().poseChanges();
    slot.centre = centre;
    slot.size = size;
    // refreshLoosely reads the centre, size, body and trigger from the slot, so they have to be
    // stored before this call.
    if (refreshLoosely(index, pose)) return;
    OrientedBox& box = boxes_[index];
    box.assignFromLocal(centre, size, pose, turnedShapes_);
    // The old record and the new one may belong to different lists, for instance when the collider
    // gained a body, so both are marked: one has to drop the entry, the other to be sorted after
    // taking it.
    if (records_[index].serial != 0) touch(records_[index]);
    records_[index] = recordOf(box, index, slot.body != nullptr ? slot.body->key_ : 0, slot.serial, collider.isTrigger);
    touch(records_[index]);
}

BroadPhaseEntry PhysicsWorld::recordOf(const OrientedBox& box, std::uint32_t index, std::uint32_t bodyKey,
                                       std::uint32_t serial, bool trigger) {
    // The values are matched to the fields of BroadPhaseEntry by position, so a change of their
    // order there must be made here too.
    return {box.boundsMin.z, box.boundsMax.z, box.boundsMin.x, box.boundsMax.x, box.boundsMin.y, box.boundsMax.y,
            index,           bodyKey,         serial,          trigger,         box.axisAligned, false};
}

// Coins spin in place all ride long, out of reach of ordinary ray casts: each
// is filed under bounds that hold it at any turn, which stay as they are
// while it only turns, and its exact box is derived only when a moving
// collider's bounds come near (exactRecord). The pairs come out as the exact
// boxes would give them, in the same order (exact lower z).
bool PhysicsWorld::refreshLoosely(std::uint32_t index, const Pose& pose) {
    const ColliderSlot& slot = slots_[index];
    if (slot.body != nullptr || slot.collider->layer != PhysicsLayers::ignoreRaycast ||
        OrientedBox::isUnturned(pose.rotation)) {
        return false;
    }
    // The offset and half size are scaled but not turned: a turn leaves their lengths alone, and
    // only the lengths go into the radius.
    const Vec3 offset = slot.centre.scaled(pose.lossyScale);
    const Vec3 half = slot.size.scaled(pose.lossyScale) * 0.5f;
    const Vec3& p = pose.position;
    // The centre lies within |offset| of the position and the box within
    // |half| of the centre; the rest covers rounding, which grows with the
    // coordinates.
    const float radius =
        (offset.length() + half.length()) * 1.001f + 1e-3f + (std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z)) * 1e-6f;
    // A coin of size (1, 1, 0.2) centred on its object at (3, 1, 100) has a half diagonal of 0.714
    // and a radius of about 0.716, so it is filed from z 99.284 to 100.716 however it turns.
    const BroadPhaseEntry record{p.z - radius, p.z + radius, p.x - radius, p.x + radius,
                                 p.y - radius, p.y + radius, index,        0,
                                 slot.serial,  slot.trigger, false,        true};
    // Written as a negated comparison so that a NaN is turned away as well. What is too long or
    // not finite gets an exact record from rederiveSlot instead.
    if (!(record.maxZ - record.minZ <= SweepAndPrune::shortLimit) || !std::isfinite(record.minX) ||
        !std::isfinite(record.minY) || !std::isfinite(record.minZ)) {
        return false;
    }
    LooseBox& loose = loose_[index];
    loose.pose = pose;
    loose.valid = false;
    BroadPhaseEntry& old = records_[index];
    const bool same = old.serial == record.serial && old.loose && old.minZ == record.minZ && old.maxZ == record.maxZ &&
                      old.minX == record.minX && old.maxX == record.maxX && old.minY == record.minY &&
                      old.maxY == record.maxY && old.trigger == record.trigger;
    // With equal bounds the list stays unmarked and needs no refiling or sorting; the new pose is
    // already stored above.
    if (same) return true;
    if (old.serial != 0) touch(old);
    old = record;
    touch(old);
    return true;
}

// Derives the exact box at most once for each pose and keeps it. It also writes boxes_[index], the
// box findPairs tests, so for a loosely filed slot that box is current only after this call.
const BroadPhaseEntry& PhysicsWorld::exactRecord(std::uint32_t index) {
    LooseBox& loose = loose_[index];
    if (!loose.valid) {
        const ColliderSlot& slot = slots_[index];
        OrientedBox& box = boxes_[index];
        box.assignFromLocal(slot.centre, slot.size, loose.pose, turnedShapes_);
        loose.exact = recordOf(box, index, 0, slot.serial, slot.trigger);
        loose.valid = true;
    }
    return loose.exact;
}

// Climbs from the collider's own object through its parents, so the nearest body wins. Finding
// none is cached too, which spares bodiless colliders the climb until the epoch changes.
Rigidbody* PhysicsWorld::resolveBody(std::uint32_t index) {
    Rigidbody* body = nullptr;
    for (const GameObject* o = slots_[index].object; o != nullptr && body == nullptr; o = o->parent())
        body = bodyOn(*o);
    slots_[index].bodyCache = {bodyEpoch_, body};
    return body;
}

// Brings the sorted lists up to date from the fresh records: drops entries
// of colliders that left, moves those that gained or lost a body to the other
// list, and files the newcomers.
void PhysicsWorld::refileEntries() {
    refiled_.clear();
    for (std::size_t list = 0; list < SweepAndPrune::ListCount; ++list) {
        // Its entries are the records as they stand.
        if (!listTouched(list)) continue;
        std::vector<BroadPhaseEntry>& entries = sweep_.lists()[list].entries();
        std::size_t kept = 0;
        for (const BroadPhaseEntry& entry : entries) {
            const BroadPhaseEntry& record = records_[entry.slot];
            if (record.serial == 0) continue;
            if (SweepAndPrune::listFor(record) == list) {
                // Entries are packed towards the front while being read; kept never passes the
                // reading position, so none is overwritten unread. If B left and C changed lists,
                // A, B, C, D becomes A, D with C in refiled_.
                entries[kept++] = record;
            } else {
                refiled_.push_back(record);
            }
        }
        entries.resize(kept);
    }
    for (const BroadPhaseEntry& record : refiled_) sweep_.add(record);
    for (std::uint32_t index : pending_) {
        // A collider that joined and left again before this refresh has no record, and its slot is
        // skipped.
        if (records_[index].serial != 0) sweep_.add(records_[index]);
    }
    pending_.clear();
}

void PhysicsWorld::findPairs() {
    pairs_.clear();
    const auto exact = [this](const BroadPhaseEntry& loose) -> const BroadPhaseEntry& {
        return exactRecord(loose.slot);
    };
    sweep_.forEachOverlappingPair(exact, nearLoose_, [this](const BroadPhaseEntry& a, const BroadPhaseEntry& b) {
        // The bounds already overlap; boxes that are their own bounds need no more.
        if (!(a.axisAligned && b.axisAligned) && !boxes_[a.slot].overlaps(boxes_[b.slot])) return;
        // One trigger is enough to make the whole contact a trigger contact, for both sides.
        const bool trigger = a.trigger || b.trigger;
        // The sides are stored in the order of the key, so slotA belongs to its upper half and
        // slotB to its lower; deliverReports relies on this when it takes the serials back out.
        if (a.serial < b.serial) {
            pairs_.push_back({pairKey(a.serial, b.serial), a.slot, b.slot, trigger, false});
        } else {
            pairs_.push_back({pairKey(b.serial, a.serial), b.slot, a.slot, trigger, false});
        }
    });
}

// Looks up each pair of this step among the contacts of the last one: not found means enter, found
// means it lasts, and an old contact no pair has marked as seen means exit. Exits are therefore
// queued after the enters and stays.
void PhysicsWorld::compareWithLastStep() {
    reports_.clear();
    for (const Contact& now : pairs_) {
        const std::uint32_t at = contactIndex_.find(now.key);
        if (at == PairIndex::none || contacts_[at].slotA == Collider::noSlot) {
            queue(now.trigger ? ReportKind::TriggerEnter : ReportKind::CollisionEnter, now);
            continue;
        }
        Contact& before = contacts_[at];
        before.seen = true;
        if (before.trigger == now.trigger) {
            // A solid contact that lasts queues nothing; only triggers report a stay.
            if (now.trigger) queue(ReportKind::TriggerStay, now);
        } else {
            // A collider switched its trigger flag: one kind of contact ends, the other begins.
            queue(before.trigger ? ReportKind::TriggerExit : ReportKind::CollisionExit, before);
            queue(now.trigger ? ReportKind::TriggerEnter : ReportKind::CollisionEnter, now);
        }
    }
    for (const Contact& before : contacts_) {
        if (!before.seen && before.slotA != Collider::noSlot) {
            queue(before.trigger ? ReportKind::TriggerExit : ReportKind::CollisionExit, before);
        }
    }
    for (const Contact& before : contacts_) {
        // The old contacts are counted down before the swap replaces them. Voided ones were
        // counted down when they were forgotten, and their slot is no valid index.
        if (before.slotA != Collider::noSlot) countContact(before, -1);
    }
    // The swap also leaves the old vector in pairs_, where the next step clears it and reuses its
    // memory.
    contacts_.swap(pairs_);
    for (const Contact& now : contacts_) countContact(now, +1);
    standingContacts_ = contacts_.size();
    contactIndex_.reset(contacts_.size());
    for (std::uint32_t i = 0; i < contacts_.size(); ++i) contactIndex_.insert(contacts_[i].key, i);
}

void PhysicsWorld::queue(ReportKind kind, const Contact& contact) {
    // Most stays are between a trigger and objects that ignore them: while no
    // answering behaviour joins and no body changes hands, nobody hears them.
    const bool unheard =
        kind == ReportKind::TriggerStay && !mayHearStays(contact.slotA) && !mayHearStays(contact.slotB);
    // Both collider pointers are taken now, while the slots are sure to hold them; a handler may
    // empty a slot before the report is delivered.
    reports_.push_back({kind, contact, slots_[contact.slotA].collider, slots_[contact.slotB].collider, unheard});
}

// Looks at the same two objects that deliverToSide would call: the collider's own and that of its
// body.
bool PhysicsWorld::mayHearStays(std::uint32_t slot) const {
    const ColliderSlot& s = slots_[slot];
    if ((s.object->contactHooks() & TriggerStayHook) != 0) return true;
    return s.body != nullptr && (s.body->gameObject().contactHooks() & TriggerStayHook) != 0;
}

// ---- delivery --------------------------------------------------------------

Collider* PhysicsWorld::liveCollider(std::uint32_t slot, std::uint32_t serial) const {
    // The serial must match as well as the slot: a removed collider leaves 0 there, and a later
    // one in the same slot has a serial of its own.
    return slot < slots_.size() && slots_[slot].serial == serial ? slots_[slot].collider : nullptr;
}

bool PhysicsWorld::removedDuringReports(const Collider* collider) const {
    return !removedDuringReports_.empty() && std::find(removedDuringReports_.begin(), removedDuringReports_.end(),
                                                       collider) != removedDuringReports_.end();
}

void PhysicsWorld::deliverReports() {
    std::vector<Report> reports;
    // The loop runs over a local list, so a handler that causes another delivery cannot change the
    // one being walked.
    reports.swap(reports_);
    // Only the outermost delivery clears the list of detached colliders, because an outer loop
    // still compares its remaining reports against it.
    const bool outer = !reporting_;
    reporting_ = true;
    const std::uint32_t answerers = stayAnswerersAdded_;
    const std::uint32_t epoch = bodyEpoch_;
    for (const Report& report : reports) {
        // The unheard mark was worked out before any handler ran, so it counts only while no
        // answering behaviour has been added and no body has changed since.
        if (report.unheard && answerers == stayAnswerersAdded_ && epoch == bodyEpoch_) continue;
        const std::uint32_t serialA = lowSerial(report.contact.key);
        const std::uint32_t serialB = highSerial(report.contact.key);
        deliverToSide(report.kind, {report.contact.slotA, serialA, report.colliderB});
        deliverToSide(report.kind, {report.contact.slotB, serialB, report.colliderA});
    }
    if (outer) {
        reporting_ = false;
        removedDuringReports_.clear();
    }
    reports.clear();
    reports_.swap(reports);
}

// The collider's own object hears the report first, then its body's object if that is another one:
// with the collider on a child and the body on the parent, the child's behaviours run before the
// parent's. A body on the same object does not cause a second call.
void PhysicsWorld::deliverToSide(ReportKind kind, const ReportSide& side) {
    Collider* self = liveCollider(side.selfSlot, side.selfSerial);
    if (self == nullptr || removedDuringReports(side.other)) return;
    GameObject& own = self->gameObject();
    deliverToObject(own, kind, side);
    // Asked only now: the handlers just run may have changed the attachment.
    self = liveCollider(side.selfSlot, side.selfSerial);
    if (self == nullptr) return;
    Rigidbody* body = bodyOf(*self);
    if (body != nullptr && &body->gameObject() != &own) deliverToObject(body->gameObject(), kind, side);
}

void PhysicsWorld::deliverToObject(GameObject& target, ReportKind kind, const ReportSide& side) {
    // Most objects on a road carry no behaviour that answers this report (a
    // trigger's stay comes every step): settle those first.
    const unsigned char hook = contactHookOf(kind);
    if ((target.contactHooks() & hook) == 0) return;
    const auto& components = target.components();
    const auto answers = [hook](const std::unique_ptr<Component>& c) { return answersReport(*c, hook); };
    const auto firstReceiver = std::find_if(components.begin(), components.end(), answers);
    if (firstReceiver == components.end()) return;
    // Handlers run game code in between: take the list first, then check both
    // sides again before every call.
    std::vector<Handle<Behaviour>> receivers;
    // Takes the shared buffer out of the member to reuse its memory; a delivery nested inside a
    // handler finds an empty one and cannot disturb this list.
    receivers.swap(receivers_);
    receivers.clear();
    for (auto it = firstReceiver; it != components.end(); ++it) {
        // Handles rather than pointers, since an earlier handler may destroy a behaviour that is
        // still waiting in the list.
        if (answers(*it)) receivers.push_back(handleTo(*(*it)->asBehaviour()));
    }
    for (const Handle<Behaviour>& handle : receivers) {
        // Once either collider is gone the report is void for all remaining receivers, so the loop
        // ends; a receiver that is gone or disabled is merely passed over.
        if (liveCollider(side.selfSlot, side.selfSerial) == nullptr || removedDuringReports(side.other)) break;
        Behaviour* behaviour = handle.get();
        if (behaviour == nullptr || !behaviour->isActiveAndEnabled()) continue;
        Collider& other = *side.other;
        switch (kind) {
            case ReportKind::TriggerEnter: behaviour->onTriggerEnter(other); break;
            case ReportKind::TriggerStay: behaviour->onTriggerStay(other); break;
            case ReportKind::TriggerExit: behaviour->onTriggerExit(other); break;
            case ReportKind::CollisionEnter: behaviour->onCollisionEnter(collisionWith(other)); break;
            case ReportKind::CollisionExit: behaviour->onCollisionExit(collisionWith(other)); break;
        }
    }
    receivers_.swap(receivers);
}

// Answers from the slot while the bodies are those of the last refresh, and otherwise asks the
// collider itself, because slot.body could then point to a body that has left.
Rigidbody* PhysicsWorld::bodyOf(const Collider& collider) const {
    if (collider.slot_ != Collider::noSlot && bodyEpoch_ == epochOfLastRefresh_) {
        const ColliderSlot& slot = slots_[collider.slot_];
        // A collider that joined after the refresh has no body found yet.
        if (slot.body != nullptr || slot.bodyCache.epoch == epochOfLastRefresh_) return slot.body;
    }
    return collider.attachedRigidbody();
}

Collision PhysicsWorld::collisionWith(Collider& other) const { return {&other, bodyOf(other), &other.gameObject()}; }

unsigned char PhysicsWorld::contactHookOf(ReportKind kind) {
    switch (kind) {
        case ReportKind::TriggerEnter: return TriggerEnterHook;
        case ReportKind::TriggerStay: return TriggerStayHook;
        case ReportKind::TriggerExit: return TriggerExitHook;
        case ReportKind::CollisionEnter: return CollisionEnterHook;
        case ReportKind::CollisionExit: return CollisionExitHook;
    }
    return EveryContactHook;
}

bool PhysicsWorld::answersReport(const Component& component, unsigned char hook) {
    const Behaviour* behaviour = component.asBehaviour();
    return behaviour != nullptr && (behaviour->contactHooks() & hook) != 0;
}

// ---- ray casts -------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                std::uint32_t layerMask) const {
    const Vec3 unit = direction.normalized();
    // A direction without length gives no hit, and the negated comparison turns away a NaN
    // distance along with negative ones.
    if (unit == Vec3::zero() || !(maxDistance >= 0.0f)) return std::nullopt;
    const RayQuery ray{origin, unit, maxDistance, layerMask};
    float best = maxDistance;
    std::uint32_t bestSlot = Collider::noSlot;
    // The best distance and slot are carried through both lists and the pending colliders, so each
    // hit shortens the search that follows.
    for (const SortedEntries& list : sweep_.lists()) castAlong(list, ray, best, bestSlot);
    for (std::uint32_t index : pending_) considerRayCandidate(index, ray, best, bestSlot);
    if (bestSlot == Collider::noSlot) return std::nullopt;

    Collider* collider = slots_[bestSlot].collider;
    Rigidbody* body = collider->attachedRigidbody();
    GameObject* carrier = body != nullptr ? &body->gameObject() : &collider->gameObject();
    return RaycastHit{collider, body, carrier, origin + unit * best, best};
}

void PhysicsWorld::castAlong(const SortedEntries& list, const RayQuery& ray, float& best,
                             std::uint32_t& bestSlot) const {
    constexpr float slack = rayCandidateSlack;
    const Vec3 origin = ray.origin;
    const Vec3 unit = ray.unitDirection;
    const float dz = unit.z;
    // The case without z movement is kept apart because 0 times an infinite maxDistance would be
    // NaN. Otherwise a ray from z 10 with dz 0.5 and a reach of 40 ends at z 30, and only entries
    // near 10 to 30 are looked at.
    const float zEnd = dz == 0.0f ? origin.z : origin.z + dz * ray.maxDistance;
    const auto [first, last] = list.window(std::min(origin.z, zEnd), std::max(origin.z, zEnd), slack);
    auto consider = [&](std::size_t i) {
        const BroadPhaseEntry& entry = list[i];
        if (entry.loose) {
            considerLooseCandidate(entry, ray, best, bestSlot);
        } else if (SweepAndPrune::rayMeetsWidened(entry, origin, unit, best, slack)) {
            considerRayCandidate(entry.slot, ray, best, bestSlot);
        }
    };
    // Along z the candidates come in order of distance, so the walk stops as
    // soon as the next one starts beyond the nearest hit so far.
    if (dz > 0.0f) {
        // With a hit at distance 12 on a ray from z 10 with dz 0.5, the walk ends at the first
        // entry that starts beyond z 16 by more than the slack.
        for (std::size_t i = first; i < last && list[i].minZ - slack <= origin.z + dz * best; ++i) consider(i);
    } else if (dz < 0.0f) {
        // Walking down, an entry's own upper end cannot end the search: the list is ordered by
        // lower z, and a long entry further down may still reach the ray. Hence the test on
        // reachUpTo.
        for (std::size_t i = last; i-- > first && list.reachUpTo(i) + slack >= origin.z + dz * best;) consider(i);
    } else {
        // A ray that keeps its z gets no order of distance from the list, so the whole window is
        // tried.
        for (std::size_t i = first; i < last; ++i) consider(i);
    }
}

// A loosely filed collider is tried against its exact box of the last step,
// as if it had been filed exactly. One whose slot has changed hands since is
// skipped: the newcomer is tried among the pending ones.
void PhysicsWorld::considerLooseCandidate(const BroadPhaseEntry& entry, const RayQuery& ray, float& bestDistance,
                                          std::uint32_t& bestSlot) const {
    const ColliderSlot& slot = slots_[entry.slot];
    // The serial is compared first because a removed collider leaves a null pointer in its slot,
    // which the layer test would follow.
    if (slot.serial != entry.serial || (ray.layerMask & PhysicsLayers::bit(slot.collider->layer)) == 0) return;
    // Built in a local box, since a ray cast is const and leaves the boxes and loose records of
    // the step as they are.
    const OrientedBox box = OrientedBox::fromLocal(slot.centre, slot.size, loose_[entry.slot].pose);
    const BroadPhaseEntry exact = recordOf(box, entry.slot, 0, entry.serial, entry.trigger);
    if (SweepAndPrune::rayMeetsWidened(exact, ray.origin, ray.unitDirection, bestDistance, rayCandidateSlack)) {
        considerRayCandidate(entry.slot, ray, bestDistance, bestSlot);
    }
}

void PhysicsWorld::considerRayCandidate(std::uint32_t slotIndex, const RayQuery& ray, float& bestDistance,
                                        std::uint32_t& bestSlot) const {
    const ColliderSlot& slot = slots_[slotIndex];
    if (slot.collider == nullptr || (ray.layerMask & PhysicsLayers::bit(slot.collider->layer)) == 0) return;
    // The box is taken from where the object stands now, not from the last step; the filed bounds
    // served only to choose the candidate.
    const OrientedBox box = slot.collider->worldBox();
    const std::optional<float> entry = box.rayEntry(ray.origin, ray.unitDirection, ray.maxDistance);
    // A collider that contains the origin has no entry and is passed over. A hit at exactly
    // maxDistance still counts: the best distance starts at that value, and the tie rule below
    // needs an earlier hit to apply.
    if (!entry || *entry > bestDistance) return;
    // Equal distances go to the collider registered first, so ties never depend on the z order.
    if (*entry == bestDistance && bestSlot != Collider::noSlot && slots_[bestSlot].serial < slot.serial) return;
    bestDistance = *entry;
    bestSlot = slotIndex;
}

}  // namespace motolane
