#pragma once

#include <array>
#include <vector>

#include "engine/math/Vec3.h"
#include "render/Mat4.h"
#include "render/MeshData.h"
#include "render/Paint.h"

namespace motolane {

// Puts low-poly solids together into one mesh. Every face is flat shaded
// (its corners carry the face normal), which is the look of the game. Parts
// are placed through the current placement matrix; finish() fits the whole
// into the unit box from the nominal box the parts were modelled in.
class MeshBuilder {
public:
    // A coarse builder makes the far-away version of a mesh: round things get
    // few sides, and callers leave out small parts.
    void setCoarse(bool value) { coarse_ = value; }
    bool coarse() const { return coarse_; }
    void setPlacement(const Mat4& placement) { placement_ = placement; }
    void resetPlacement() { placement_ = Mat4::identity(); }

    // A convex polygon; the corners go round it in either direction, and the
    // face is turned to look away from `inside`.
    void polygon(const std::vector<Vec3>& corners, Vec3 inside, const Paint& paint);
    void triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 inside, const Paint& paint);
    // A box between two corners.
    void box(Vec3 min, Vec3 max, const Paint& paint);
    // Any six-sided solid: bottom corners 0-3 and top corners 4-7, each going
    // (-x,-z), (+x,-z), (+x,+z), (-x,+z).
    void hexahedron(const std::array<Vec3, 8>& corners, const Paint& paint);
    // A box whose top face is the bottom one shrunk by the insets (x at the
    // sides, front and back along z) and moved along z by shiftZ.
    void taperedBox(Vec3 min, Vec3 max, float insetX, float insetFront, float insetBack, const Paint& paint,
                    float shiftZ = 0.0f);
    // A tube from a to b with end radii ra and rb (0 makes a cone); the ends
    // are closed unless told otherwise.
    void tube(Vec3 a, Vec3 b, float ra, float rb, int segments, const Paint& paint, bool capA = true, bool capB = true);
    void cylinder(Vec3 a, Vec3 b, float radius, int segments, const Paint& paint) {
        tube(a, b, radius, radius, segments, paint);
    }
    // An ellipsoid of rings x segments facets; jitter (0 to ~0.3) roughens it
    // the same way for the same seed, for rocks and bushes.
    void sphere(Vec3 centre, Vec3 radii, int rings, int segments, const Paint& paint, float jitter = 0.0f,
                unsigned seed = 1);
    // The upper half of a jittered ellipsoid standing on y = centre.y, closed
    // underneath: hills, dunes, snow banks and rocks.
    void dome(Vec3 centre, Vec3 radii, int rings, int segments, const Paint& paint, float jitter = 0.0f,
              unsigned seed = 1);
    // A face laid onto another one: the quad shrunk towards its centre by
    // `shrink` (0 to 1) and lifted off it by `lift`, for windows and lamps.
    void inlay(const std::array<Vec3, 4>& face, float shrink, float lift, Vec3 inside, const Paint& paint);
    // A prism: a convex outline in the x-y plane run from z0 to z1.
    void extrude(const std::vector<std::array<float, 2>>& outline, float z0, float z1, const Paint& paint);

    // The mesh fitted from the nominal box [min, max] into [-0.5, 0.5]^3.
    MeshData finish(Vec3 nominalMin, Vec3 nominalMax) const;
    // The mesh fitted from the box it actually fills.
    MeshData finishTight() const;
    // The box the parts fill so far.
    void extent(Vec3& min, Vec3& max) const;
    const MeshData& raw() const { return mesh_; }

private:
    void emit(Vec3 a, Vec3 b, Vec3 c, Vec3 normal, const Paint& paint);
    Vec3 place(Vec3 p) const { return placement_.transformPoint(p); }

    MeshData mesh_;
    Mat4 placement_;
    bool coarse_ = false;
};

}  // namespace motolane
