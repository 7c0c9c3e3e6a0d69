/*
 * Models the small items, each in a builder of its own from a few overlapping solids.
 * finishTight() then stretches every model to fill the unit box on each axis, so its proportions
 * are lost here and have to come back from the bounds it is drawn at.
 */
#include "render/PickupMeshes.h"

#include <algorithm>
#include <cmath>

#include "render/MeshBuilder.h"

namespace motolane {

namespace {

// Written out in full for a partial emissive value, since fixed() gives 0 and glow() gives 1.
constexpr Paint gold{1.0f, 0.78f, 0.18f, 0.0f, 0.25f};
constexpr Paint paleGold{1.0f, 0.88f, 0.42f, 0.0f, 0.35f};
constexpr Paint magnetRed = Paint::fixed(0.86f, 0.1f, 0.1f);
constexpr Paint steel = Paint::fixed(0.78f, 0.8f, 0.84f);
constexpr Paint bottleBlue = Paint::fixed(0.1f, 0.35f, 0.9f);

}  // namespace

MeshData PickupMeshes::box() {
    MeshBuilder b;
    b.box({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, Paint::body());
    return b.finishTight();
}

MeshData PickupMeshes::coin() {
    MeshBuilder b;
    b.tube({0.0f, 0.0f, -0.1f}, {0.0f, 0.0f, 0.1f}, 0.5f, 0.5f, 16, gold);
    // The inner disc is thicker, so it shows on both faces. The cross starts at 0.13, within its
    // 0.15, and stands out to 0.16.
    b.tube({0.0f, 0.0f, -0.15f}, {0.0f, 0.0f, 0.15f}, 0.34f, 0.34f, 16, paleGold);
    // A raised cross on both faces catches the light as the coin turns.
    for (float side : {-1.0f, 1.0f}) {
        const float z0 = side * 0.13f;
        const float z1 = side * 0.16f;
        b.box({-0.06f, -0.22f, std::min(z0, z1)}, {0.06f, 0.22f, std::max(z0, z1)}, gold);
        b.box({-0.22f, -0.06f, std::min(z0, z1)}, {0.22f, 0.06f, std::max(z0, z1)}, gold);
    }
    return b.finishTight();
}

MeshData PickupMeshes::magnet() {
    MeshBuilder b;
    // The bend: segments of a half ring above, legs going down, poles at the ends.
    constexpr int segments = 7;
    constexpr float outer = 0.5f;
    constexpr float inner = 0.24f;
    constexpr float depth = 0.17f;
    for (int i = 0; i < segments; ++i) {
        const float a0 = 3.14159265f * static_cast<float>(i) / segments;
        const float a1 = 3.14159265f * static_cast<float>(i + 1) / segments;
        const Vec3 o0{outer * std::cos(a0), 0.1f + outer * std::sin(a0), 0.0f};
        const Vec3 o1{outer * std::cos(a1), 0.1f + outer * std::sin(a1), 0.0f};
        const Vec3 i0{inner * std::cos(a0), 0.1f + inner * std::sin(a0), 0.0f};
        const Vec3 i1{inner * std::cos(a1), 0.1f + inner * std::sin(a1), 0.0f};
        const Vec3 f{0.0f, 0.0f, depth};
        // The first four corners lie at -z and the last four at +z, in the same order round, as
        // hexahedron() needs to join its sides.
        b.hexahedron({i0 - f, o0 - f, o1 - f, i1 - f, i0 + f, o0 + f, o1 + f, i1 + f}, magnetRed);
    }
    for (float side : {-1.0f, 1.0f}) {
        // Each leg spans 0.24 to 0.5 from the middle and tops out at y = 0.1, meeting an end of
        // the bend exactly.
        const float x0 = side > 0 ? inner : -outer;
        const float x1 = side > 0 ? outer : -inner;
        b.box({x0, -0.25f, -depth}, {x1, 0.1f, depth}, magnetRed);
        b.box({x0, -0.5f, -depth}, {x1, -0.25f, depth}, steel);
    }
    return b.finishTight();
}

MeshData PickupMeshes::nitrous() {
    MeshBuilder b;
    b.cylinder({0.0f, -0.5f, 0.0f}, {0.0f, 0.22f, 0.0f}, 0.22f, 12, bottleBlue);
    b.tube({0.0f, 0.22f, 0.0f}, {0.0f, 0.34f, 0.0f}, 0.22f, 0.09f, 12, bottleBlue);
    b.cylinder({0.0f, 0.34f, 0.0f}, {0.0f, 0.42f, 0.0f}, 0.07f, 8, steel);
    b.box({-0.1f, 0.42f, -0.04f}, {0.1f, 0.5f, 0.04f}, steel);
    // The label: a white band with a red stripe.
    b.cylinder({0.0f, -0.25f, 0.0f}, {0.0f, 0.05f, 0.0f}, 0.225f, 12, Paint::fixed(0.95f, 0.95f, 0.95f));
    // Radii of 0.22, 0.225 and 0.23 layer bottle, band and stripe. All three need the same 12
    // sides: the band's flats are only 0.225 x cos 15 degrees = 0.217 out, so bottle corners at
    // 0.22 would poke through if they did not line up.
    b.cylinder({0.0f, -0.14f, 0.0f}, {0.0f, -0.06f, 0.0f}, 0.23f, 12, Paint::fixed(0.9f, 0.12f, 0.1f));
    return b.finishTight();
}

MeshData PickupMeshes::lamp() {
    MeshBuilder b;
    // With 3 rings and 6 segments no corner lies on the equator, so the ball is only 0.866 wide in
    // x until finishTight() stretches it.
    b.sphere({0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, 3, 6, Paint::bodyGlow());
    return b.finishTight();
}

}  // namespace motolane
