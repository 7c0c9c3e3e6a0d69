/*
 * Builds the fixed shapes of the road and its surroundings as triangle data, each from scratch on
 * a local MeshBuilder. Every function adds overlapping or touching primitives, mostly from y = 0
 * upwards, then hands the result out through finishTight(). Nothing is shared between the
 * functions but the constant paints below, so they may be called in any order. The paint given
 * with each part decides whether it varies with body(), stays a fixed colour or glows.
 */
#include "render/SceneryMeshes.h"

#include "render/MeshBuilder.h"

namespace motolane {

namespace {

constexpr Paint concrete = Paint::fixed(0.62f, 0.62f, 0.60f);
constexpr Paint bark = Paint::fixed(0.36f, 0.25f, 0.16f);
constexpr Paint poleGrey = Paint::fixed(0.30f, 0.32f, 0.35f);

}  // namespace

MeshData SceneryMeshes::road() {
    MeshBuilder b;
    // One plain box is enough, because the scene shader draws the markings from the local x, which
    // it multiplies by 42 to get road units.
    b.box({-0.5f, 0.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, Paint::body());
    return b.finishTight();
}

MeshData SceneryMeshes::wall() {
    MeshBuilder b;
    // The New Jersey profile: a wide foot with a sloped face, then a steep
    // upper part; two convex prisms, since the whole outline is not convex.
    b.extrude({{-0.40f, 0.0f}, {0.40f, 0.0f}, {0.40f, 0.08f}, {0.22f, 0.30f}, {-0.22f, 0.30f}, {-0.40f, 0.08f}}, -2.0f,
              2.0f, Paint::body(0.92f));
    // The upper prism starts on the lower one's top edge, x = ±0.22 at y = 0.30, so the two must
    // be changed together or a step opens in the face.
    b.extrude({{-0.22f, 0.30f}, {0.22f, 0.30f}, {0.12f, 1.05f}, {-0.12f, 1.05f}}, -2.0f, 2.0f, Paint::body());
    b.box({-0.14f, 1.05f, -2.0f}, {0.14f, 1.1f, 2.0f}, Paint::body(0.8f));
    // Reflectors on both faces catch the headlights.
    for (float side : {-1.0f, 1.0f}) {
        for (float z : {-1.2f, 0.0f, 1.2f}) {
            // The upper face leans from x = 0.22 at y = 0.30 to 0.12 at y = 1.05, so at the
            // reflector's middle, y = 0.78, it lies at 0.156. Centring the box at 0.158 sinks its
            // inner half into the concrete and leaves the outer half showing.
            const float x = side * 0.158f;
            b.box({x - 0.02f, 0.72f, z - 0.12f}, {x + 0.02f, 0.84f, z + 0.12f}, Paint::glow(0.9f, 0.55f, 0.1f));
        }
    }
    return b.finishTight();
}

MeshData SceneryMeshes::building() {
    MeshBuilder b;
    b.box({-0.5f, 0.0f, -0.5f}, {0.5f, 0.95f, 0.5f}, Paint::body());
    // Parapet around the roof.
    const Paint edge = Paint::body(0.75f);
    // The two strips along x span the full width and the two along z stop at ±0.47, so the corners
    // are filled once, without coincident faces.
    b.box({-0.5f, 0.95f, -0.5f}, {0.5f, 0.975f, -0.47f}, edge);
    b.box({-0.5f, 0.95f, 0.47f}, {0.5f, 0.975f, 0.5f}, edge);
    b.box({-0.5f, 0.95f, -0.47f}, {-0.47f, 0.975f, 0.47f}, edge);
    b.box({0.47f, 0.95f, -0.47f}, {0.5f, 0.975f, 0.47f}, edge);
    // Roof units: a lift housing and an air handler.
    b.box({-0.3f, 0.95f, -0.2f}, {-0.05f, 1.0f, 0.15f}, Paint::fixed(0.55f, 0.55f, 0.56f));
    b.box({0.12f, 0.95f, 0.1f}, {0.32f, 0.985f, 0.32f}, Paint::fixed(0.45f, 0.47f, 0.5f));
    return b.finishTight();
}

MeshData SceneryMeshes::dune() {
    MeshBuilder b;
    b.dome({0.0f, 0.0f, 0.0f}, {5.0f, 3.0f, 4.0f}, 4, 10, Paint::body(), 0.12f, 7);
    b.dome({-2.5f, 0.0f, 1.2f}, {2.5f, 1.6f, 2.6f}, 3, 8, Paint::body(0.94f), 0.1f, 11);
    return b.finishTight();
}

MeshData SceneryMeshes::snowbank() {
    MeshBuilder b;
    b.dome({0.0f, 0.0f, 0.0f}, {3.0f, 1.3f, 1.5f}, 3, 9, Paint::body(), 0.18f, 3);
    b.dome({-1.6f, 0.0f, 0.3f}, {1.4f, 1.6f, 1.2f}, 3, 7, Paint::body(0.97f), 0.15f, 5);
    b.dome({1.7f, 0.0f, -0.2f}, {1.3f, 1.0f, 1.2f}, 3, 7, Paint::body(0.95f), 0.15f, 9);
    return b.finishTight();
}

MeshData SceneryMeshes::pine() {
    MeshBuilder b;
    b.cylinder({0.0f, 0.0f, 0.0f}, {0.0f, 1.6f, 0.0f}, 0.22f, 6, bark);
    // Each cone starts below the tip of the one under it and is wider there: at y = 2.8 the lowest
    // has narrowed to about 0.71 while the next starts at 1.15, which gives the stepped outline.
    b.tube({0.0f, 1.0f, 0.0f}, {0.0f, 4.4f, 0.0f}, 1.5f, 0.0f, 8, Paint::body(0.92f));
    b.tube({0.0f, 2.8f, 0.0f}, {0.0f, 6.3f, 0.0f}, 1.15f, 0.0f, 8, Paint::body(1.0f));
    b.tube({0.0f, 4.6f, 0.0f}, {0.0f, 8.0f, 0.0f}, 0.8f, 0.0f, 8, Paint::body(1.08f));
    return b.finishTight();
}

MeshData SceneryMeshes::tree() {
    MeshBuilder b;
    b.tube({0.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 0.0f}, 0.32f, 0.2f, 6, bark);
    // The branch starts inside the trunk and ends within the clump at x = 0.9, so neither end is
    // seen open.
    b.tube({0.0f, 2.2f, 0.0f}, {0.9f, 3.4f, 0.3f}, 0.14f, 0.08f, 5, bark);
    b.sphere({0.0f, 3.9f, 0.0f}, {1.6f, 1.5f, 1.6f}, 4, 7, Paint::body(1.0f), 0.12f, 2);
    b.sphere({0.9f, 3.4f, 0.5f}, {1.1f, 1.0f, 1.1f}, 3, 6, Paint::body(0.9f), 0.12f, 4);
    b.sphere({-0.8f, 3.5f, -0.4f}, {1.1f, 1.0f, 1.1f}, 3, 6, Paint::body(0.85f), 0.12f, 6);
    b.sphere({0.2f, 4.8f, -0.3f}, {1.0f, 0.9f, 1.0f}, 3, 6, Paint::body(1.1f), 0.12f, 8);
    return b.finishTight();
}

MeshData SceneryMeshes::rock() {
    MeshBuilder b;
    b.dome({0.0f, 0.0f, 0.0f}, {1.0f, 1.25f, 0.95f}, 3, 7, Paint::body(), 0.22f, 13);
    b.dome({0.55f, 0.0f, 0.45f}, {0.45f, 0.5f, 0.45f}, 2, 5, Paint::body(0.9f), 0.2f, 17);
    return b.finishTight();
}

MeshData SceneryMeshes::streetlight() {
    MeshBuilder b;
    b.tube({-1.4f, 0.0f, 0.0f}, {-1.4f, 8.6f, 0.0f}, 0.16f, 0.1f, 6, poleGrey);
    b.box({-1.62f, 0.0f, -0.22f}, {-1.18f, 0.5f, 0.22f}, concrete);
    // The arm starts inside the pole, which goes on to y = 8.6, and ends inside the lamp housing,
    // so both joints stay closed.
    b.tube({-1.4f, 8.5f, 0.0f}, {1.3f, 8.9f, 0.0f}, 0.08f, 0.06f, 5, poleGrey);
    b.box({0.7f, 8.65f, -0.28f}, {2.0f, 8.95f, 0.28f}, poleGrey);
    b.box({0.8f, 8.6f, -0.22f}, {1.9f, 8.65f, 0.22f}, Paint::glow(1.0f, 0.9f, 0.7f));
    return b.finishTight();
}

MeshData SceneryMeshes::turntable() {
    MeshBuilder b;
    b.cylinder({0.0f, 0.0f, 0.0f}, {0.0f, 0.06f, 0.0f}, 0.5f, 40, Palette::darkTrim);
    b.cylinder({0.0f, 0.06f, 0.0f}, {0.0f, 0.085f, 0.0f}, 0.5f, 40, Paint::glow(1.0f, 0.7f, 0.15f));
    // The top disc is 0.03 narrower than the glowing one below it, which leaves a thin lit ring
    // around its edge.
    b.cylinder({0.0f, 0.085f, 0.0f}, {0.0f, 0.1f, 0.0f}, 0.47f, 40, Paint::body());
    return b.finishTight();
}

}  // namespace motolane
