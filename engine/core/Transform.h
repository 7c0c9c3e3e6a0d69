#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/Pose.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace motolane {

class GameObject;

enum class Space { Self, World };

// The last turn of a rotation in place. Coins of a row and wheels of a car
// turn from the same rotation by the same step, one after the other: they
// share the arithmetic, and the result is the same to the bit.
struct TurnInPlace {
    Quat from;
    Quat turn;
    Quat to;
    bool used = false;
};

// Position, rotation and scale of one object relative to its parent. The
// world pose is kept with a dirty flag: a change marks the object and its
// descendants, and the next read derives it once through the parents, so reads
// are cheap and never stale. A dirty object's descendants are always dirty too,
// which lets marking stop at the first object already marked.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 value) { assignPosition(value); }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat value) { assignRotation(value.normalized()); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 value) { assign(localScale_, value); }
    Vec3 localEulerAngles() const { return localRotation_.euler(); }
    void setLocalEulerAngles(Vec3 degrees) { assignRotation(Quat::fromEuler(degrees)); }

    const Pose& worldPose() const {
        if (dirty_) refreshWorldPose();
        return world_;
    }
    Vec3 position() const { return worldPose().position; }
    void setPosition(Vec3 world);
    Quat rotation() const { return worldPose().rotation; }
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().euler(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::fromEuler(degrees)); }
    Vec3 lossyScale() const { return worldPose().lossyScale; }

    void translate(Vec3 offset, Space space = Space::Self);
    void rotate(Vec3 eulerDegrees, Space space = Space::Self);
    // rotate(e, Space::Self) for a turn already made from e: things that spin
    // by the same angles every frame make it once.
    void turnInPlace(const Quat& turn) { assignRotation(turnedBy(localRotation_, turn)); }

    // Maps a point from this object's space to the world and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    // Marks this object's and its descendants' world poses for derivation on
    // their next read; the hierarchy calls it when a parent changes.
    void invalidateWorldPose() {
        if (!dirty_) {
            markSubtreeDirty();
        } else {
            turnedOnly_ = false;
        }
    }
    // A count of the times the world pose went stale: while it stands, the
    // world pose is the one read last.
    std::uint32_t poseChanges() const { return poseChanges_; }

private:
    // Writes a local value; only a change (to the bit, so -0 and 0 differ)
    // marks the world poses, which keeps objects placed again where they
    // stand, every frame, from re-deriving a whole subtree.
    template <class T>
    void assign(T& field, const T& value) {
        if (sameBits(field, value)) return;
        field = value;
        invalidateWorldPose();
    }
    // Word by word: WebAssembly's compilers leave a memcmp of a few bytes as a
    // call into a byte loop, where a native build compares registers.
    template <class T>
    static bool sameBits(const T& a, const T& b) {
        static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
        const auto* x = reinterpret_cast<const unsigned char*>(&a);
        const auto* y = reinterpret_cast<const unsigned char*>(&b);
        std::uint32_t differ = 0;
        for (std::size_t at = 0; at < sizeof(T); at += sizeof(std::uint32_t)) {
            std::uint32_t u = 0;
            std::uint32_t v = 0;
            std::memcpy(&u, x + at, sizeof u);
            std::memcpy(&v, y + at, sizeof v);
            differ |= u ^ v;
        }
        return differ == 0;
    }
    // A new local rotation leaves the world position and scale as they were
    // (they depend on the parents only): the next read derives the rotation alone.
    void assignRotation(const Quat& value) {
        if (sameBits(localRotation_, value)) return;
        localRotation_ = value;
        if (!dirty_) {
            markSubtreeDirty();
            turnedOnly_ = true;
        }
    }
    // The same for the position, which the drawing also eases between steps.
    void assignPosition(Vec3 value) {
        if (sameBits(localPosition_, value)) return;
        localPosition_ = value;
        invalidateWorldPose();
        positionChanged();
    }
    // The last turn of a rotation in place, kept for the next one.
    static inline thread_local TurnInPlace lastTurnInPlace{};
    static Quat turnedBy(const Quat& from, const Quat& turn) {
        TurnInPlace& last = lastTurnInPlace;
        if (last.used && sameBits(last.from, from) && sameBits(last.turn, turn)) return last.to;
        last = {from, turn, (from * turn).normalized(), true};
        return last.to;
    }
    void positionChanged();
    void markSubtreeDirty();
    void refreshWorldPose() const;

    GameObject& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::one();
    mutable Pose world_{};
    mutable bool dirty_ = true;
    // Stale only because the local rotation changed.
    mutable bool turnedOnly_ = false;
    std::uint32_t poseChanges_ = 0;
    // The last turn rotate() was given, as Euler angles and as a rotation:
    // spinning coins and wheels turn by the same angles frame after frame.
    Vec3 lastTurnEuler_{};
    Quat lastTurn_{};
};

}  // namespace motolane
