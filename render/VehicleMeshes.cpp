/*
 * Builds vehicle meshes in code from boxes, tapered boxes, tubes and inlaid panels, with +z to the
 * front, y up from the ground and x across. The car-like types are a table of proportions fed to
 * carInto, the two lorries share a cab and a chassis, and the bus and the loose wheel are built on
 * their own. Whole vehicles pass through detailed, which may run the same build function twice, so
 * such a function has to give the same shape on both runs. Parts painted with Paint::body take the
 * renderer's colour.
 */
#include "render/VehicleMeshes.h"

#include <cmath>
#include <functional>

#include "render/MeshBuilder.h"

namespace motolane {

namespace {

// The proportions of a car-like vehicle: a lower body up to the belt line and
// a glass cabin on top, in world units.
struct CarShape {
    // The vehicle functions fill this struct by position, so adding or moving a field means
    // changing each of their lists.
    float length;
    float width;
    float height;
    // Height of the body's underside above the ground.
    float clearance;
    // Measured from the ground, not from the underside; the cabin stands at this height.
    float beltY;
    // The two cabin positions are those of its foot at the belt line, measured from the middle of
    // the vehicle.
    float cabinBackZ;
    float cabinFrontZ;
    // The insets say how far the roof edge is drawn in from the cabin's foot; the one for x counts
    // on both sides.
    float roofInsetFront;
    float roofInsetBack;
    float roofInsetX;
    float hoodSlope;
    float wheelRadius;
    float axleFrontZ;
    float axleRearZ;
};

constexpr Paint taillampDim{0.75f, 0.05f, 0.04f, 0.0f, 0.6f};
constexpr Paint plate = Paint::fixed(0.92f, 0.92f, 0.86f);

// The inner faces are hidden under the body, so only the outer ones are made.
void wheelAt(MeshBuilder& b, float x, float z, float radius, float width) {
    // x is the outer face, and its sign tells the side, so the wheel grows inwards: x = 1.02 with
    // width 0.26 reaches in to 0.76, and x = -1.02 to -0.76.
    const float inner = x > 0.0f ? x - width : x + width;
    // The centre is one radius up, which puts the bottom of the tyre on the ground at y = 0.
    b.tube({inner, radius, z}, {x, radius, z}, radius, radius, 8, Palette::tyre, false, true);
    if (b.coarse()) return;
    // The rim stands 0.01 out from the tyre, as two faces in the same plane would flicker.
    const float face = x > 0.0f ? x + 0.01f : x - 0.01f;
    b.tube({x, radius, z}, {face, radius, z}, radius * 0.6f, radius * 0.6f, 6, Palette::rim, false, true);
}

std::array<Vec3, 8> cabinCorners(const CarShape& s) {
    const float x = s.width * 0.5f - 0.06f;
    const float xt = x - s.roofInsetX;
    return {Vec3{-x, s.beltY, s.cabinBackZ},
            Vec3{x, s.beltY, s.cabinBackZ},
            Vec3{x, s.beltY, s.cabinFrontZ},
            Vec3{-x, s.beltY, s.cabinFrontZ},
            Vec3{-xt, s.height, s.cabinBackZ + s.roofInsetBack},
            Vec3{xt, s.height, s.cabinBackZ + s.roofInsetBack},
            Vec3{xt, s.height, s.cabinFrontZ - s.roofInsetFront},
            Vec3{-xt, s.height, s.cabinFrontZ - s.roofInsetFront}};
}

Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

void glassCabin(MeshBuilder& b, const std::array<Vec3, 8>& c) {
    Vec3 centre{};
    // The average of the corners is a point inside the cabin. The two sides list their corners in
    // mirrored order, so winding alone would not tell which way is out.
    for (const Vec3& p : c) centre += p;
    centre = centre / 8.0f;
    b.hexahedron(c, Paint::body());
    b.inlay({c[3], c[2], c[6], c[7]}, 0.1f, 0.012f, centre, Palette::glass);   // windscreen
    b.inlay({c[0], c[1], c[5], c[4]}, 0.14f, 0.012f, centre, Palette::glass);  // rear window
    // Side windows in two panes with a pillar between them.
    for (const auto& side : {std::array<int, 4>{0, 3, 7, 4}, std::array<int, 4>{1, 2, 6, 5}}) {
        const Vec3 a = c[static_cast<std::size_t>(side[0])];
        const Vec3 d = c[static_cast<std::size_t>(side[1])];
        const Vec3 e = c[static_cast<std::size_t>(side[2])];
        const Vec3 h = c[static_cast<std::size_t>(side[3])];
        // Split from the back corner towards the front one, slightly ahead of the middle. For the
        // sedan that is -1.25 + 0.52 * 2.1, about -0.16 at the belt line.
        const Vec3 midBottom = lerp(a, d, 0.52f);
        const Vec3 midTop = lerp(h, e, 0.52f);
        b.inlay({a, midBottom, midTop, h}, 0.12f, 0.012f, centre, Palette::glass);
        b.inlay({midBottom, d, e, midTop}, 0.12f, 0.012f, centre, Palette::glass);
    }
}

void lamps(MeshBuilder& b, const CarShape& s) {
    const float front = s.length * 0.5f;
    const float lampY = s.beltY - 0.16f;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (s.width * 0.5f - 0.3f);
        // Lamps are sunk 0.04 into the body and stand 0.01 proud of it, so their faces do not
        // share a plane with the body's end. On the sedan the headlamps run from z = 2.26 to 2.31.
        b.box({x - 0.2f, lampY - 0.07f, front - 0.04f}, {x + 0.2f, lampY + 0.07f, front + 0.01f}, Palette::headlamp);
        b.box({x - 0.2f, lampY - 0.06f, -front - 0.01f}, {x + 0.2f, lampY + 0.08f, -front + 0.04f}, taillampDim);
    }
    // Lamps stay in the coarse mesh; the smaller trim is left out.
    if (b.coarse()) return;
    // Grille, bumpers and the number plate.
    b.box({-s.width * 0.22f, lampY - 0.1f, front - 0.03f}, {s.width * 0.22f, lampY + 0.06f, front + 0.005f},
          Palette::darkTrim);
    b.box({-s.width * 0.5f, s.clearance, front - 0.1f}, {s.width * 0.5f, s.clearance + 0.16f, front + 0.05f},
          Palette::darkTrim);
    b.box({-s.width * 0.5f, s.clearance, -front - 0.05f}, {s.width * 0.5f, s.clearance + 0.16f, -front + 0.1f},
          Palette::darkTrim);
    b.box({-0.25f, s.clearance + 0.2f, -front - 0.02f}, {0.25f, s.clearance + 0.34f, -front + 0.01f}, plate);
}

void carInto(MeshBuilder& b, const CarShape& s) {
    const float hw = s.width * 0.5f;
    const float hl = s.length * 0.5f;
    // Fills the space under the body, so the clearance has to stay above 0.16.
    if (!b.coarse()) b.box({-hw + 0.08f, 0.16f, -hl + 0.25f}, {hw - 0.08f, s.clearance, hl - 0.25f}, Palette::darkTrim);
    b.taperedBox({-hw, s.clearance, -hl}, {hw, s.beltY, hl}, 0.04f, s.hoodSlope, 0.08f, Paint::body());
    glassCabin(b, cabinCorners(s));
    lamps(b, s);
    for (float side : {-1.0f, 1.0f}) {
        // Mirrors just ahead of the cabin.
        const float x = side * (hw + 0.08f);
        if (!b.coarse())
            b.box({x - 0.08f, s.beltY + 0.05f, s.cabinFrontZ - 0.35f},
                  {x + 0.08f, s.beltY + 0.2f, s.cabinFrontZ - 0.2f}, Paint::body(0.85f));
        // The outer face lies 0.02 beyond the body's side; flush or further in, the wheel would be
        // hidden by the body.
        for (float z : {s.axleFrontZ, s.axleRearZ}) wheelAt(b, side * (hw + 0.02f), z, s.wheelRadius, 0.26f);
    }
}

// The near mesh fitted to the box it fills, or the coarse one fitted to that
// same box, so a vehicle keeps its size when it changes detail.
MeshData detailed(const std::function<void(MeshBuilder&)>& build, bool far) {
    MeshBuilder near;
    // Built even when the coarse mesh is wanted, because its extent is the box to fit. Mirrors and
    // bumpers therefore count towards the size of a coarse car that does not have them.
    build(near);
    if (!far) return near.finishTight();
    MeshBuilder coarse;
    // Set before building, since the helpers ask for it while they add parts.
    coarse.setCoarse(true);
    build(coarse);
    Vec3 lo;
    Vec3 hi;
    near.extent(lo, hi);
    return coarse.finish(lo, hi);
}

MeshData car(const CarShape& s, bool far) {
    // The shape can be captured by reference because detailed runs the function before it returns.
    return detailed([&s](MeshBuilder& b) { carInto(b, s); }, far);
}

// A lorry's cab: a tall box with a big windscreen, at the front of the chassis.
void truckCab(MeshBuilder& b, float width, float frontZ, float depth, float height) {
    const float hw = width * 0.5f;
    const float backZ = frontZ - depth;
    b.taperedBox({-hw, 0.55f, backZ}, {hw, height, frontZ}, 0.05f, 0.25f, 0.0f, Paint::body());
    // A point inside the cab, the reference for all its windows.
    const Vec3 inside{0.0f, height * 0.6f, frontZ - depth * 0.5f};
    // The windscreen leans back with the tapered front, from 0.08 behind it at the sill to 0.25 at
    // the top. In a cab 3.1 high the glass foot is at 1.92.
    b.inlay({Vec3{-hw + 0.05f, height * 0.62f, frontZ - 0.08f}, Vec3{hw - 0.05f, height * 0.62f, frontZ - 0.08f},
             Vec3{hw - 0.05f, height - 0.08f, frontZ - 0.25f}, Vec3{-hw + 0.05f, height - 0.08f, frontZ - 0.25f}},
            0.08f, 0.02f, inside, Palette::glass);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (hw + 0.001f);
        // The side window ends 55% of the way back: with the front at 4.75 and a depth of 2.3, it
        // runs from z = 4.45 to about 3.49.
        b.inlay({Vec3{x, height * 0.62f, frontZ - 0.3f}, Vec3{x, height * 0.62f, frontZ - depth * 0.55f},
                 Vec3{x, height - 0.15f, frontZ - depth * 0.55f}, Vec3{x, height - 0.15f, frontZ - 0.35f}},
                0.08f, 0.02f, inside, Palette::glass);
        const float lampX = side * (hw - 0.35f);
        b.box({lampX - 0.22f, 0.8f, frontZ - 0.02f}, {lampX + 0.22f, 1.0f, frontZ + 0.03f}, Palette::headlamp);
        b.box({side * (hw + 0.05f) - 0.06f, height * 0.7f, frontZ - 0.5f},
              {side * (hw + 0.05f) + 0.06f, height * 0.9f, frontZ - 0.3f}, Palette::darkTrim);
    }
    // The grille's top follows the cab's height while its foot is fixed, so a cab has to be taller
    // than about 1.91 for the box to stay upright. At 3.1 the top is 1.705, below the windscreen.
    b.box({-hw * 0.6f, 1.05f, frontZ - 0.02f}, {hw * 0.6f, height * 0.55f, frontZ + 0.02f}, Palette::darkTrim);
    b.box({-hw, 0.5f, frontZ - 0.1f}, {hw, 0.75f, frontZ + 0.08f}, Palette::darkTrim);
}

void truckChassis(MeshBuilder& b, float width, float backZ, float frontZ, const std::vector<float>& axles,
                  float radius) {
    const float hw = width * 0.5f;
    // The frame is 0.3 narrower than the vehicle on both sides, and the wheels reach inwards past
    // its edge.
    b.box({-hw + 0.3f, 0.45f, backZ}, {hw - 0.3f, 0.75f, frontZ}, Palette::darkTrim);
    for (float z : axles) {
        for (float side : {-1.0f, 1.0f}) wheelAt(b, side * (hw - 0.02f), z, radius, 0.55f);
    }
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (hw - 0.3f);
        b.box({x - 0.22f, 0.8f, backZ - 0.03f}, {x + 0.22f, 1.05f, backZ + 0.02f}, taillampDim);
    }
}

}  // namespace

MeshData VehicleMeshes::sedan(bool far) {
    // With a half length of 2.3, the cabin leaves 1.45 for the bonnet and 1.05 for the boot.
    return car({4.6f, 2.0f, 1.45f, 0.3f, 0.86f, -1.25f, 0.85f, 0.55f, 0.45f, 0.12f, 0.12f, 0.34f, 1.42f, -1.38f}, far);
}

MeshData VehicleMeshes::hatch(bool far) {
    // The cabin starts just 0.2 from the rear end and its roof is drawn in by 0.15 there, which
    // makes a steep tail without a boot.
    return car({3.9f, 1.85f, 1.5f, 0.3f, 0.88f, -1.75f, 0.65f, 0.5f, 0.15f, 0.12f, 0.16f, 0.32f, 1.25f, -1.25f}, far);
}

MeshData VehicleMeshes::suv(bool far) {
    return detailed(
        [](MeshBuilder& b) {
            const CarShape s{4.8f, 2.1f, 1.82f, 0.42f, 1.1f, -2.2f, 0.95f, 0.4f, 0.1f, 0.1f, 0.1f, 0.42f, 1.5f, -1.5f};
            carInto(b, s);
            for (float side : {-1.0f, 1.0f}) {
                const float x = side * 0.78f;
                // The rails start at 1.82, the roof height in the shape above, and have to move
                // with it. The roof is 0.89 wide to either side, so rails reaching 0.82 stay on
                // it.
                b.box({x - 0.04f, 1.82f, -1.9f}, {x + 0.04f, 1.9f, 0.4f}, Palette::darkTrim);
            }
        },
        far);
}

MeshData VehicleMeshes::van(bool far) {
    // The cabin's back is at the very end of the body with no inset, so the rear wall is upright.
    return car({5.2f, 2.1f, 2.4f, 0.35f, 1.15f, -2.6f, 1.5f, 0.5f, 0.0f, 0.04f, 0.2f, 0.38f, 1.75f, -1.8f}, far);
}

MeshData VehicleMeshes::boxTruck(bool far) {
    return detailed(
        [](MeshBuilder& b) {
            const float width = 2.6f;
            // The cab's back is at 4.75 - 2.3 = 2.45 and the cargo box ends at 2.3, which leaves a
            // gap of 0.15 between them.
            truckCab(b, width, 4.75f, 2.3f, 3.1f);
            truckChassis(b, width, -4.75f, 4.6f, {3.4f, -2.6f, -3.8f}, 0.52f);
            // The cargo box in a light livery with a stripe in the renderer's colour.
            b.box({-width * 0.5f, 0.8f, -4.75f}, {width * 0.5f, 3.8f, 2.3f}, Paint::fixed(0.9f, 0.9f, 0.88f));
            const Vec3 inside{0.0f, 2.0f, -1.0f};
            for (float side : {-1.0f, 1.0f}) {
                const float x = side * width * 0.5f;
                b.inlay({Vec3{x, 1.5f, -4.4f}, Vec3{x, 1.5f, 2.0f}, Vec3{x, 2.1f, 2.0f}, Vec3{x, 2.1f, -4.4f}}, 0.0f,
                        0.015f, inside, Paint::body());
            }
            b.inlay({Vec3{-1.2f, 0.9f, -4.75f}, Vec3{1.2f, 0.9f, -4.75f}, Vec3{1.2f, 3.7f, -4.75f},
                     Vec3{-1.2f, 3.7f, -4.75f}},
                    0.04f, 0.015f, inside, Paint::fixed(0.78f, 0.78f, 0.76f));
        },
        far);
}

MeshData VehicleMeshes::tanker(bool far) {
    return detailed(
        [](MeshBuilder& b) {
            const float width = 2.6f;
            truckCab(b, width, 5.0f, 2.3f, 3.1f);
            truckChassis(b, width, -5.0f, 4.8f, {3.6f, -2.9f, -4.1f}, 0.52f);
            // A radius of 1.25 around y = 2.05 puts the tank's underside at 0.8, just above the
            // chassis top at 0.75.
            b.tube({0.0f, 2.05f, -4.9f}, {0.0f, 2.05f, 2.4f}, 1.25f, 1.25f, 12, Paint::fixed(0.8f, 0.82f, 0.85f));
            // The band has the same 12 sides as the tank, so its flats run parallel to the tank's,
            // a little further out. With 8 sides they would cut into the tank.
            b.tube({0.0f, 2.05f, -1.6f}, {0.0f, 2.05f, -0.6f}, 1.27f, 1.27f, 12, Paint::body());
            // Rests on the tank's top, 2.05 + 1.25 = 3.3, so it has to move when the radius does.
            b.box({-0.3f, 3.3f, -3.5f}, {0.3f, 3.45f, 1.2f}, Palette::darkTrim);
        },
        far);
}

MeshData VehicleMeshes::bus(bool far) {
    return detailed(
        [](MeshBuilder& b) {
            const float hw = 1.3f;
            const float hl = 6.0f;
            b.box({-hw + 0.1f, 0.25f, -hl + 0.4f}, {hw - 0.1f, 0.45f, hl - 0.4f}, Palette::darkTrim);
            b.taperedBox({-hw, 0.45f, -hl}, {hw, 3.2f, hl}, 0.05f, 0.15f, 0.05f, Paint::body());
            b.box({-hw + 0.1f, 3.2f, -hl + 0.6f}, {hw - 0.1f, 3.3f, hl - 1.5f}, Paint::fixed(0.8f, 0.8f, 0.82f));
            const Vec3 inside{0.0f, 1.6f, 0.0f};
            for (float side : {-1.0f, 1.0f}) {
                const float x = side * (hw - 0.02f);
                // One unbroken strip of glass along the side, without a border.
                b.inlay({Vec3{x, 1.55f, -hl + 0.4f}, Vec3{x, 1.55f, hl - 0.3f}, Vec3{x, 2.8f, hl - 0.3f},
                         Vec3{x, 2.8f, -hl + 0.4f}},
                        0.0f, 0.03f, inside, Palette::glass);
                for (float z : {4.2f, -3.6f}) wheelAt(b, side * (hw + 0.02f), z, 0.52f, 0.4f);
                b.box({side * (hw - 0.4f) - 0.22f, 0.7f, hl - 0.02f}, {side * (hw - 0.4f) + 0.22f, 0.9f, hl + 0.03f},
                      Palette::headlamp);
                b.box({side * (hw - 0.3f) - 0.15f, 0.8f, -hl - 0.03f}, {side * (hw - 0.3f) + 0.15f, 1.3f, -hl + 0.02f},
                      taillampDim);
            }
            // The door, the windscreen and the route sign.
            b.inlay({Vec3{hw - 0.01f, 0.5f, hl - 1.6f}, Vec3{hw - 0.01f, 0.5f, hl - 0.5f},
                     Vec3{hw - 0.01f, 2.8f, hl - 0.5f}, Vec3{hw - 0.01f, 2.8f, hl - 1.6f}},
                    0.04f, 0.035f, inside, Palette::glass);
            // The foot is just ahead of the front face and the top 0.12 behind it, following the
            // taper of the body.
            b.inlay({Vec3{-hw + 0.1f, 1.1f, hl + 0.001f}, Vec3{hw - 0.1f, 1.1f, hl + 0.001f},
                     Vec3{hw - 0.1f, 2.75f, hl - 0.12f}, Vec3{-hw + 0.1f, 2.75f, hl - 0.12f}},
                    0.04f, 0.02f, inside, Palette::glass);
            // Sits above the windscreen, whose top is at 2.75, and glows so that it reads as lit.
            b.box({-0.8f, 2.85f, hl - 0.16f}, {0.8f, 3.1f, hl - 0.08f}, Paint::glow(1.0f, 0.7f, 0.15f));
        },
        far);
}

MeshData VehicleMeshes::wheel() {
    MeshBuilder b;
    // Centred on the origin with the axle along x, so a rotation about x spins it in place; the
    // wheels fixed to the vehicles stand on the ground instead. There is no coarse version.
    b.tube({-0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, 0.5f, 0.5f, 14, Palette::tyre);
    for (float x : {-0.51f, 0.51f}) {
        // The rim starts at 60% of its outer distance, inside the tyre, and ends 0.01 outside the
        // tyre's face.
        const float inner = x * 0.6f;
        b.tube({inner, 0.0f, 0.0f}, {x, 0.0f, 0.0f}, 0.32f, 0.32f, 10, Palette::rim);
        // Spokes in a dark colour, so the turning of the wheel can be seen.
        for (int i = 0; i < 5; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / 5.0f;
            // Five spokes, 72 degrees apart. Their tips stand 0.005 further out than the rim's
            // face to stay visible, and end at 0.3, within the rim's radius of 0.32.
            const Vec3 tip{x + (x > 0 ? 0.005f : -0.005f), 0.3f * std::cos(angle), 0.3f * std::sin(angle)};
            b.tube({x, 0.0f, 0.0f}, tip, 0.05f, 0.04f, 4, Palette::darkTrim);
        }
    }
    // Fitted to a square side view, so the tyre stays round.
    return b.finish({-0.55f, -0.5f, -0.5f}, {0.55f, 0.5f, 0.5f});
}

}  // namespace motolane
