/*
 * Breaks solids into flat-shaded triangles. Each shape hands its faces, with a point inside the
 * solid, to polygon(), which applies the placement, finds the normal, chooses the winding and
 * passes a fan of triangles to emit(), where mesh_ grows. Shapes therefore work in unplaced
 * coordinates, and a new placement affects only parts added after it. Finishing returns a rescaled
 * copy and leaves mesh_ as it was, so more parts can still be added.
 */
#include "render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace motolane {

namespace {

constexpr float pi = 3.14159265358979f;

// Two unit vectors across the axis, for laying out a tube's rings.
void acrossAxis(Vec3 axis, Vec3& u, Vec3& v) {
    // An axis within about 26 degrees of vertical takes x as its helper, because its cross product
    // with y would shrink towards zero and lose its direction.
    const Vec3 helper = std::fabs(axis.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    u = axis.cross(helper).normalized();
    v = axis.cross(u).normalized();
}

// A small deterministic hash, so a rock's bumps are the same every build.
float hashUnit(unsigned a, unsigned b, unsigned seed) {
    unsigned h = a * 374761393u + b * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Maps the low 16 bits onto -1 to 1: 0 gives -1 and 65535 gives 1.
    return static_cast<float>(h & 0xffffu) / 65535.0f * 2.0f - 1.0f;
}

}  // namespace

// Takes corners that are already placed. Each triangle gets three vertices of its own, since a
// vertex holds one normal and sharing it with a neighbouring face would break the flat shading.
void MeshBuilder::emit(Vec3 a, Vec3 b, Vec3 c, Vec3 normal, const Paint& paint) {
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const Vec3& p : {a, b, c}) {
        mesh_.vertices.push_back(
            {{p.x, p.y, p.z}, {normal.x, normal.y, normal.z}, {paint.r, paint.g, paint.b, paint.tint}, paint.emissive});
    }
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

// Works on placed corners and a placed inside point, so a placement that mirrors the part still
// gives outward faces.
void MeshBuilder::polygon(const std::vector<Vec3>& corners, Vec3 inside, const Paint& paint) {
    if (corners.size() < 3) return;
    std::vector<Vec3> placed;
    placed.reserve(corners.size());
    for (const Vec3& c : corners) placed.push_back(place(c));
    const Vec3 in = place(inside);
    Vec3 centre{};
    for (const Vec3& p : placed) centre += p;
    centre = centre / static_cast<float>(placed.size());
    // Newell's normal copes with slightly non-planar quads.
    Vec3 normal{};
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Vec3& p = placed[i];
        const Vec3& q = placed[(i + 1) % placed.size()];
        normal += Vec3{(p.y - q.y) * (p.z + q.z), (p.z - q.z) * (p.x + q.x), (p.x - q.x) * (p.y + q.y)};
    }
    // The length here is twice the face's area. Corners that coincide or lie on one line give
    // nothing to draw and no direction to normalise, so the face is dropped.
    if (normal.length() < 1e-9f) return;
    // The corner order gave a normal that points back towards the inside, so both the normal and
    // the winding are turned.
    const bool reversed = normal.dot(centre - in) < 0.0f;
    normal = (reversed ? -normal : normal).normalized();
    // A fan from corner 0, which is why the outline must be convex: a quad becomes 0, 1, 2 and 0,
    // 2, 3. Swapping the last two corners keeps the winding in step with a turned normal, as
    // back-face culling would need.
    for (std::size_t i = 1; i + 1 < placed.size(); ++i) {
        if (reversed) {
            emit(placed[0], placed[i + 1], placed[i], normal, paint);
        } else {
            emit(placed[0], placed[i], placed[i + 1], normal, paint);
        }
    }
}

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 inside, const Paint& paint) {
    polygon({a, b, c}, inside, paint);
}

// The average of the corners serves as the inside point, so it must lie behind all six faces, as
// it does in a convex solid.
void MeshBuilder::hexahedron(const std::array<Vec3, 8>& c, const Paint& paint) {
    Vec3 centre{};
    for (const Vec3& p : c) centre += p;
    centre = centre / 8.0f;
    polygon({c[0], c[1], c[2], c[3]}, centre, paint);
    polygon({c[4], c[5], c[6], c[7]}, centre, paint);
    polygon({c[0], c[1], c[5], c[4]}, centre, paint);
    polygon({c[1], c[2], c[6], c[5]}, centre, paint);
    polygon({c[2], c[3], c[7], c[6]}, centre, paint);
    polygon({c[3], c[0], c[4], c[7]}, centre, paint);
}

void MeshBuilder::box(Vec3 min, Vec3 max, const Paint& paint) { taperedBox(min, max, 0.0f, 0.0f, 0.0f, paint); }

// insetX comes off both sides: a box 2 wide with an insetX of 0.25 has a top 1.5 wide. The front
// is the +z side.
void MeshBuilder::taperedBox(Vec3 min, Vec3 max, float insetX, float insetFront, float insetBack, const Paint& paint,
                             float shiftZ) {
    hexahedron({Vec3{min.x, min.y, min.z}, Vec3{max.x, min.y, min.z}, Vec3{max.x, min.y, max.z},
                Vec3{min.x, min.y, max.z}, Vec3{min.x + insetX, max.y, min.z + insetBack + shiftZ},
                Vec3{max.x - insetX, max.y, min.z + insetBack + shiftZ},
                Vec3{max.x - insetX, max.y, max.z - insetFront + shiftZ},
                Vec3{min.x + insetX, max.y, max.z - insetFront + shiftZ}},
               paint);
}

void MeshBuilder::tube(Vec3 a, Vec3 b, float ra, float rb, int segments, const Paint& paint, bool capA, bool capB) {
    // Only ever lowers the count: 12 sides become 5, while 4 stay 4.
    if (coarse_) segments = std::min(segments, 5);
    const Vec3 axis = (b - a).normalized();
    if (axis.length() < 0.5f || segments < 3) return;
    Vec3 u;
    Vec3 v;
    acrossAxis(axis, u, v);
    std::vector<Vec3> ringA;
    std::vector<Vec3> ringB;
    for (int i = 0; i < segments; ++i) {
        // The half step turns flat sides, not edges, towards u and v when there are four segments:
        // the corners fall at 45, 135, 225 and 315 degrees.
        const float angle = 2.0f * pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        const Vec3 dir = u * std::cos(angle) + v * std::sin(angle);
        ringA.push_back(a + dir * ra);
        ringB.push_back(b + dir * rb);
    }
    const Vec3 mid = (a + b) * 0.5f;
    for (int i = 0; i < segments; ++i) {
        const auto j = static_cast<std::size_t>(i);
        const auto k = static_cast<std::size_t>((i + 1) % segments);
        // A zero radius collapses that ring to a point, so the side narrows to a triangle ending
        // at the tip, and no cap is made there. If both radii are zero, each triangle has no area
        // and polygon() drops it.
        if (rb <= 0.0f) {
            triangle(ringA[j], ringA[k], b, mid, paint);
        } else if (ra <= 0.0f) {
            triangle(a, ringB[k], ringB[j], mid, paint);
        } else {
            polygon({ringA[j], ringA[k], ringB[k], ringB[j]}, mid, paint);
        }
    }
    if (capA && ra > 0.0f) polygon(ringA, mid, paint);
    if (capB && rb > 0.0f) polygon(ringB, mid, paint);
}

void MeshBuilder::sphere(Vec3 centre, Vec3 radii, int rings, int segments, const Paint& paint, float jitter,
                         unsigned seed) {
    // At these limits a sphere is 10 triangles, five round each pole, where 6 rings by 8 segments
    // would take 80.
    if (coarse_) {
        rings = std::min(rings, 2);
        segments = std::min(segments, 5);
    }
    if (rings < 2 || segments < 3) return;
    // Corner positions on a latitude-longitude grid; the poles are single points.
    auto corner = [&](int ring, int segment) {
        const float theta = pi * static_cast<float>(ring) / static_cast<float>(rings);
        const float phi = 2.0f * pi * static_cast<float>(segment % segments) / static_cast<float>(segments);
        Vec3 unit{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
        const bool pole = ring == 0 || ring == rings;
        // A pole is reached once per segment, so all of them must use one key; otherwise each
        // would get its own bump and the surface would split open. The modulo likewise makes the
        // last segment meet the first.
        const unsigned key = pole ? 0u : static_cast<unsigned>(segment % segments);
        const float bump = 1.0f + jitter * hashUnit(static_cast<unsigned>(ring), key, seed);
        return centre + unit.scaled(radii) * bump;
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = corner(ring, s);
            const Vec3 b = corner(ring, s + 1);
            const Vec3 c = corner(ring + 1, s + 1);
            const Vec3 d = corner(ring + 1, s);
            // In the first ring a and b are the same pole, and in the last c and d are, so one
            // triangle covers each facet there.
            if (ring == 0) {
                triangle(a, c, d, centre, paint);
            } else if (ring == rings - 1) {
                triangle(a, b, d, centre, paint);
            } else {
                // Two triangles rather than one quad: jittered corners are not planar.
                triangle(a, b, c, centre, paint);
                triangle(a, c, d, centre, paint);
            }
        }
    }
}

// Ring 0 is the top and the last ring is the rim. The counts are used as given, whether or not the
// builder is coarse.
void MeshBuilder::dome(Vec3 centre, Vec3 radii, int rings, int segments, const Paint& paint, float jitter,
                       unsigned seed) {
    if (rings < 1 || segments < 3) return;
    auto corner = [&](int ring, int segment) {
        const float theta = 0.5f * pi * static_cast<float>(ring) / static_cast<float>(rings);
        const float phi = 2.0f * pi * static_cast<float>(segment % segments) / static_cast<float>(segments);
        const Vec3 unit{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
        const unsigned key = ring == 0 ? 0u : static_cast<unsigned>(segment % segments);
        // The rim stays on the ground so the dome never floats.
        const float bump = ring == 0 ? 1.0f : 1.0f + jitter * hashUnit(static_cast<unsigned>(ring), key, seed);
        Vec3 p = centre + unit.scaled(radii) * bump;
        // Jitter may move the rim sideways but not up or down, which keeps the base flat.
        if (ring == rings) p.y = centre.y;
        return p;
    };
    // Lies above the base plane; the centre itself lies in that plane and could not tell polygon()
    // which way is down.
    const Vec3 inside = centre + Vec3{0.0f, radii.y * 0.3f, 0.0f};
    for (int ring = 0; ring < rings; ++ring) {
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = corner(ring, s);
            const Vec3 b = corner(ring, s + 1);
            const Vec3 c = corner(ring + 1, s + 1);
            const Vec3 d = corner(ring + 1, s);
            if (ring == 0) {
                triangle(a, c, d, inside, paint);
            } else {
                triangle(a, b, c, inside, paint);
                triangle(a, c, d, inside, paint);
            }
        }
    }
    std::vector<Vec3> base;
    for (int s = 0; s < segments; ++s) base.push_back(corner(rings, s));
    polygon(base, inside, paint);
}

void MeshBuilder::inlay(const std::array<Vec3, 4>& face, float shrink, float lift, Vec3 inside, const Paint& paint) {
    const Vec3 centre = (face[0] + face[1] + face[2] + face[3]) * 0.25f;
    Vec3 normal = (face[1] - face[0]).cross(face[2] - face[0]).normalized();
    // Turned away from the inside, so a positive lift goes outwards whichever way the corners run.
    if (normal.dot(centre - inside) < 0.0f) normal = -normal;
    std::vector<Vec3> corners;
    // With a shrink of 0.25, a corner 2 from the centre ends 1.5 from it. The lift is measured
    // before placement, and keeps the inlay from sharing a plane with the face below and
    // flickering against it.
    for (const Vec3& p : face) corners.push_back(p + (centre - p) * shrink + normal * lift);
    polygon(corners, inside, paint);
}

// z0 and z1 may come in either order, since each face is turned by the centre point and not by its
// corner order.
void MeshBuilder::extrude(const std::vector<std::array<float, 2>>& outline, float z0, float z1, const Paint& paint) {
    if (outline.size() < 3) return;
    Vec3 centre{};
    std::vector<Vec3> front;
    std::vector<Vec3> back;
    for (const auto& p : outline) {
        front.push_back({p[0], p[1], z1});
        back.push_back({p[0], p[1], z0});
        centre += Vec3{p[0], p[1], (z0 + z1) * 0.5f};
    }
    centre = centre / static_cast<float>(outline.size());
    polygon(front, centre, paint);
    polygon(back, centre, paint);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::size_t j = (i + 1) % outline.size();
        polygon({back[i], back[j], front[j], front[i]}, centre, paint);
    }
}

void MeshBuilder::extent(Vec3& lo, Vec3& hi) const {
    lo = hi = Vec3{};
    if (mesh_.vertices.empty()) return;
    // Starts from a real vertex, not from zero, so that a mesh away from the origin does not get a
    // box stretched to include it.
    lo = {mesh_.vertices[0].position[0], mesh_.vertices[0].position[1], mesh_.vertices[0].position[2]};
    hi = lo;
    for (const MeshVertex& v : mesh_.vertices) {
        lo = {std::min(lo.x, v.position[0]), std::min(lo.y, v.position[1]), std::min(lo.z, v.position[2])};
        hi = {std::max(hi.x, v.position[0]), std::max(hi.y, v.position[1]), std::max(hi.z, v.position[2])};
    }
}

MeshData MeshBuilder::finishTight() const {
    if (mesh_.vertices.empty()) return mesh_;
    Vec3 lo;
    Vec3 hi;
    extent(lo, hi);
    return finish(lo, hi);
}

// Maps the nominal box, not the filled one, so parts outside it land beyond 0.5 and are not
// clamped. For a box from 0 to 4, x = 4 becomes (4 - 2) * 0.25 = 0.5. Each side of the box must be
// non-zero, as it is divided by.
MeshData MeshBuilder::finish(Vec3 nominalMin, Vec3 nominalMax) const {
    MeshData out = mesh_;
    const Vec3 size = nominalMax - nominalMin;
    const Vec3 centre = (nominalMin + nominalMax) * 0.5f;
    const Vec3 inv{1.0f / size.x, 1.0f / size.y, 1.0f / size.z};
    for (MeshVertex& v : out.vertices) {
        for (int i = 0; i < 3; ++i) {
            const float c = i == 0 ? centre.x : (i == 1 ? centre.y : centre.z);
            const float s = i == 0 ? inv.x : (i == 1 ? inv.y : inv.z);
            v.position[i] = (v.position[i] - c) * s;
        }
        // Normals take the inverse of the stretch, so lighting stays right.
        Vec3 n{v.normal[0] * size.x, v.normal[1] * size.y, v.normal[2] * size.z};
        n = n.normalized();
        v.normal[0] = n.x;
        v.normal[1] = n.y;
        v.normal[2] = n.z;
    }
    return out;
}

}  // namespace motolane
