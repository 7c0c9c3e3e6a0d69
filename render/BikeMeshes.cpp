/*
 * Builds low-polygon motorcycles from boxes, tubes, cylinders and spheres. build() picks a style
 * function, which sets up a Frame with its measures and the rider's joints, has common() draw the
 * shared parts, adds its own bodywork and ends with rider(). Two builders are passed along, b for
 * the bike and r for the rider; for a whole bike they are one and the same. Every result is
 * finished with the same bounds, whatever its real extent.
 */
#include "render/BikeMeshes.h"

#include <array>

#include "render/MeshBuilder.h"

namespace motolane {

namespace {

// Every bike shares one frame, so the wheels of any bike go to the same
// places in its bounds.
constexpr float frameHalfWidth = 0.48f;
// The dirt bike's rider sits tallest, with the middle of the helmet at about 1.74, which leaves
// room for its upper half.
constexpr float frameHeight = 1.95f;
// The superbike's wing reaches back to exactly -1.12 and the dirt bike's front fender forward to
// 1.1, so there is hardly any length to spare.
constexpr float frameHalfLength = 1.12f;
// Equal to the wheel radius, so that the wheels stand on y = 0.
constexpr float wheelY = 0.34f;
constexpr float axleZ = 0.74f;
constexpr Paint frameGrey = Paint::fixed(0.2f, 0.21f, 0.23f);
constexpr Paint seatBlack = Paint::fixed(0.08f, 0.08f, 0.09f);
constexpr Paint policeBlue = Paint::fixed(0.1f, 0.22f, 0.62f);
constexpr Paint jacket = Palette::rider;

// Where the rider's joints are, in the bike's space (x is taken as the
// distance from the middle for the paired limbs).
struct Pose {
    Vec3 hip;
    Vec3 shoulder;
    Vec3 hand;
    Vec3 knee;
    Vec3 foot;
    // Distance from the shoulder to the middle of the head, measured along the line of the torso.
    float headLift = 0.22f;
};

// The shape of one bike: the steering head, seat, tank and bars.
struct Frame {
    // The style functions fill these fields by position, so their order must match the brace lists
    // there; two swapped floats would still compile and draw a wrong bike.
    Vec3 steeringHead;
    float seatY;
    // Front and back are z values, and the bike faces +z, so the front is the larger one.
    float seatFront;
    float seatBack;
    float tankFront;
    float tankBack;
    float tankTop;
    float tankWidth;
    Pose pose;
    Paint riderPaint = jacket;
};

// Thins by 15 percent towards the far end: a thigh of 0.09 at the hip is 0.0765 at the knee.
void limb(MeshBuilder& b, Vec3 from, Vec3 to, float radius, const Paint& paint) {
    b.tube(from, to, radius, radius * 0.85f, 5, paint);
}

// Draws torso, head, then arms and legs from the joints of the pose. The joints are fixed points,
// not lengths, so moving one stretches the limbs that meet there.
void rider(MeshBuilder& b, const Pose& p, const Paint& clothes) {
    b.tube(p.hip, p.shoulder, 0.17f, 0.19f, 6, clothes);
    // The head follows the lean of the torso. In the sport pose the torso rises 0.44 and goes
    // forward 0.40, so the direction is about (0, 0.74, 0.67) and the head lands near y 1.58, z
    // 0.23. Hip and shoulder must not coincide, or there is no direction to take.
    const Vec3 up = (p.shoulder - p.hip).normalized();
    const Vec3 head = p.shoulder + up * p.headLift;
    b.sphere(head, {0.15f, 0.16f, 0.17f}, 3, 7, Paint::body(1.0f));
    const Vec3 ahead{0.0f, 0.0f, 1.0f};
    b.box(head + Vec3{-0.1f, -0.05f, 0.1f}, head + Vec3{0.1f, 0.05f, 0.17f} + ahead * 0.0f, Palette::glass);
    // One pose serves both sides: the paired joints are mirrored by the sign, while shoulders and
    // hips, given on the middle line, are moved out by 0.18 and 0.13.
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 s{side * 0.18f, 0.0f, 0.0f};
        const Vec3 legs{side * 0.13f, 0.0f, 0.0f};
        const Vec3 knee{side * p.knee.x, p.knee.y, p.knee.z};
        const Vec3 foot{side * p.foot.x, p.foot.y, p.foot.z};
        const Vec3 hand{side * p.hand.x, p.hand.y, p.hand.z};
        limb(b, p.shoulder + s, hand, 0.065f, clothes);
        limb(b, p.hip + legs, knee, 0.09f, clothes);
        limb(b, knee, foot, 0.075f, clothes);
        b.box(foot + Vec3{-0.05f, -0.05f, -0.05f}, foot + Vec3{0.05f, 0.04f, 0.1f}, seatBlack);
        b.sphere(hand, {0.05f, 0.05f, 0.05f}, 2, 4, seatBlack);
    }
}

// What every bike has: forks, swing arm, engine, exhaust, tank, seat, bars and lamps.
void common(MeshBuilder& b, const Frame& f) {
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.1f;
        // The lower ends are the same for every bike and only the steering head moves, which sets
        // the slope of the fork: the chopper's runs 0.26 forward to the axle (0.74 - 0.48), the
        // sport bike's 0.14.
        b.cylinder({x, f.steeringHead.y, f.steeringHead.z}, {x, wheelY, axleZ}, 0.035f, 5, Palette::chrome);
        b.cylinder({x, 0.48f, -0.02f}, {x, wheelY, -axleZ}, 0.035f, 5, frameGrey);
    }
    b.cylinder({0.0f, f.steeringHead.y - 0.05f, f.steeringHead.z - 0.02f}, {0.0f, 0.5f, -0.1f}, 0.05f, 5, frameGrey);
    b.taperedBox({-0.16f, 0.28f, -0.2f}, {0.16f, 0.64f, 0.3f}, 0.03f, 0.05f, 0.05f, Palette::engine);
    // The bar is laid through the rider's hands, so changing the hand joint moves the bar with it.
    // It sticks out 0.04 beyond each hand: 0.26 on the sport bike gives a bar from -0.30 to 0.30.
    const Vec3 bar{f.pose.hand.x, f.pose.hand.y, f.pose.hand.z};
    b.cylinder({-bar.x - 0.04f, bar.y, bar.z}, {bar.x + 0.04f, bar.y, bar.z}, 0.022f, 5, seatBlack);
    b.cylinder({0.0f, f.steeringHead.y, f.steeringHead.z}, {0.0f, bar.y, bar.z}, 0.03f, 5, Palette::chrome);
    // The tank begins 0.08 below the seat height, lower than the seat's own underside at 0.06, so
    // no gap shows where the two meet.
    b.taperedBox({-f.tankWidth * 0.5f, f.seatY - 0.08f, f.tankBack}, {f.tankWidth * 0.5f, f.tankTop, f.tankFront},
                 0.05f, 0.06f, 0.02f, Paint::body());
    b.taperedBox({-0.14f, f.seatY - 0.06f, f.seatBack}, {0.14f, f.seatY + 0.04f, f.seatFront}, 0.02f, 0.02f, 0.03f,
                 seatBlack);
    // Only the height follows the seat; the z range is fixed, so each tail has to suit a lamp
    // between -1.02 and -0.95.
    b.box({-0.07f, f.seatY - 0.1f, -1.02f}, {0.07f, f.seatY - 0.03f, -0.95f}, Palette::taillamp);
}

// Draws one pipe, on the +x side: a fixed front piece, then a silencer that widens by a tenth
// towards the back. endY lifts only the rear end, from 0.3 on the cruiser to 0.9 on the superbike.
// A style with a second pipe adds it itself.
void exhaust(MeshBuilder& b, float endY, float radius) {
    b.tube({0.16f, 0.3f, 0.1f}, {0.2f, 0.32f, -0.4f}, 0.04f, 0.045f, 5, Palette::chrome);
    b.tube({0.2f, 0.32f, -0.4f}, {0.22f, endY, -0.95f}, radius, radius * 1.1f, 7, Palette::chrome);
}

// A dark shell with a thin lens on its front. The lens has 0.8 of the radius, so a rim stays
// visible: 0.064 inside 0.08 on the sport bike.
void headlamp(MeshBuilder& b, Vec3 centre, float radius) {
    b.tube(centre - Vec3{0, 0, 0.06f}, centre + Vec3{0, 0, 0.02f}, radius, radius, 8, Palette::darkTrim);
    b.tube(centre + Vec3{0, 0, 0.02f}, centre + Vec3{0, 0, 0.03f}, radius * 0.8f, radius * 0.8f, 8, Palette::headlamp);
}

// In order: steering head, seat height, seat front and back, tank front, back, top and width, then
// hip, shoulder, hand, knee and foot. The other styles list theirs the same way.
Frame sportFrame() {
    return {{0.0f, 0.9f, 0.6f},
            0.86f,
            -0.1f,
            -0.55f,
            0.42f,
            -0.05f,
            1.02f,
            0.34f,
            {{0.0f, 0.98f, -0.32f},
             {0.0f, 1.42f, 0.08f},
             {0.26f, 0.98f, 0.5f},
             {0.2f, 0.78f, 0.06f},
             {0.15f, 0.45f, -0.28f}}};
}

void sport(MeshBuilder& b, MeshBuilder& r, bool super) {
    Frame f = sportFrame();
    // The superbike's rider crouches lower: the torso rises 0.34 over 0.46 forward instead of 0.44
    // over 0.40. The hands stay put, so the bar does too. This has to come before rider() reads
    // the pose.
    if (super) {
        f.pose.shoulder = {0.0f, 1.34f, 0.16f};
        f.pose.hip = {0.0f, 1.0f, -0.3f};
    }
    common(b, f);
    // Full fairing around the engine and a pointed nose.
    b.taperedBox({-0.22f, 0.34f, 0.0f}, {0.22f, 0.9f, 0.72f}, 0.06f, 0.22f, 0.05f, Paint::body(0.95f));
    b.taperedBox({-0.17f, 0.9f, 0.42f}, {0.17f, 1.1f, 0.75f}, 0.06f, 0.2f, 0.0f, Palette::glass);
    b.taperedBox({-0.15f, 0.86f, -1.05f}, {0.15f, super ? 1.08f : 1.0f, -0.5f}, 0.05f, 0.02f, 0.25f, Paint::body(1.05f),
                 0.1f);
    headlamp(b, {0.0f, 0.8f, 0.74f}, 0.08f);
    exhaust(b, super ? 0.9f : 0.55f, super ? 0.07f : 0.055f);
    if (super) {
        // Twin pipes high under the tail and a wing over it: wide from behind.
        b.tube({-0.16f, 0.3f, 0.1f}, {-0.22f, 0.9f, -0.95f}, 0.07f, 0.077f, 7, Palette::chrome);
        // More than twice as wide as the tail below it, 0.72 against 0.3, with its back edge on
        // the end of the shared frame.
        b.box({-0.36f, 1.16f, -1.12f}, {0.36f, 1.2f, -0.95f}, Paint::body(0.7f));
        for (float side : {-1.0f, 1.0f})
            b.box({side * 0.36f - 0.02f, 1.04f, -1.1f}, {side * 0.36f + 0.02f, 1.2f, -0.97f}, Palette::darkTrim);
    }
    // A race suit in the bike's colour for the superbike, leathers for the sport bike.
    rider(r, f.pose, super ? Paint::body(0.9f) : jacket);
}

void cruiser(MeshBuilder& b, MeshBuilder& r) {
    // The shoulders lie slightly behind the hips and the feet far ahead of them, for a laid-back
    // seat. The hands at 0.42 bring the bar ends to 0.46, just inside the frame's half width of
    // 0.48.
    const Frame f{{0.0f, 0.95f, 0.66f},
                  0.66f,
                  -0.1f,
                  -0.6f,
                  0.4f,
                  -0.1f,
                  0.92f,
                  0.38f,
                  {{0.0f, 0.74f, -0.36f},
                   {0.0f, 1.3f, -0.42f},
                   {0.42f, 1.12f, 0.32f},
                   {0.2f, 0.75f, 0.28f},
                   {0.2f, 0.32f, 0.46f}}};
    common(b, f);
    b.taperedBox({-0.2f, 0.5f, 0.62f}, {0.2f, 0.62f, 1.0f}, 0.04f, 0.1f, 0.0f, Paint::body(0.9f));
    b.taperedBox({-0.2f, 0.5f, -1.1f}, {0.2f, 0.66f, -0.6f}, 0.04f, 0.0f, 0.15f, Paint::body(0.9f));
    b.taperedBox({-0.16f, 0.66f, -0.72f}, {0.16f, 0.82f, -0.52f}, 0.02f, 0.05f, 0.0f, seatBlack);
    headlamp(b, {0.0f, 0.92f, 0.76f}, 0.11f);
    exhaust(b, 0.3f, 0.06f);
    // Leather saddlebags either side of the rear wheel and twin low pipes.
    for (float side : {-1.0f, 1.0f}) {
        // Each bag spans 0.22 to 0.46 from the middle: clear of the wheel, which reaches 0.09, and
        // still inside the frame.
        b.taperedBox({side * 0.34f - 0.12f, 0.42f, -0.95f}, {side * 0.34f + 0.12f, 0.74f, -0.45f}, 0.03f, 0.04f, 0.04f,
                     Paint::fixed(0.36f, 0.22f, 0.12f));
    }
    b.tube({-0.16f, 0.3f, 0.1f}, {-0.22f, 0.3f, -0.95f}, 0.06f, 0.066f, 7, Palette::chrome);
    rider(r, f.pose, Paint::fixed(0.33f, 0.2f, 0.11f));
}

void dirt(MeshBuilder& b, MeshBuilder& r) {
    // The seat runs forward to z = 0.25, past the back of the tank at -0.02; the tank's top at
    // 1.08 stays above the seat's at 1.04.
    const Frame f{
        {0.0f, 1.05f, 0.55f},
        1.0f,
        0.25f,
        -0.7f,
        0.45f,
        -0.02f,
        1.08f,
        0.28f,
        {{0.0f, 1.12f, -0.12f}, {0.0f, 1.55f, 0.12f}, {0.36f, 1.22f, 0.5f}, {0.2f, 0.9f, 0.2f}, {0.15f, 0.5f, -0.05f}}};
    common(b, f);
    // The front fender starts at 0.78, a gap of 0.1 above the wheel, whose top is at 0.68.
    b.taperedBox({-0.09f, 0.78f, 0.78f}, {0.09f, 0.84f, 1.1f}, 0.02f, 0.05f, 0.0f, Paint::body(1.05f));
    b.taperedBox({-0.12f, 0.92f, -1.08f}, {0.12f, 1.02f, -0.6f}, 0.03f, 0.0f, 0.1f, Paint::body(1.05f));
    b.box({-0.14f, 0.9f, 0.56f}, {0.14f, 1.12f, 0.62f}, Paint::fixed(0.95f, 0.95f, 0.92f));
    exhaust(b, 0.85f, 0.05f);
    // A tall rear fender with a number plate: narrow and high from behind.
    b.box({-0.13f, 1.02f, -1.1f}, {0.13f, 1.3f, -1.04f}, Paint::fixed(0.95f, 0.95f, 0.92f));
    rider(r, f.pose, Paint::body(1.1f));
}

void scooter(MeshBuilder& b, MeshBuilder& r) {
    // common() draws a tank for every bike. Here it is squeezed into z 0.55 to 0.72 and y 0.72 to
    // 1.0, the space that the leg shield takes up, so the scooter does not show one in front of
    // the seat.
    const Frame f{{0.0f, 0.95f, 0.62f},
                  0.8f,
                  -0.15f,
                  -0.7f,
                  0.72f,
                  0.55f,
                  1.0f,
                  0.4f,
                  {{0.0f, 0.88f, -0.42f},
                   {0.0f, 1.4f, -0.3f},
                   {0.32f, 1.12f, 0.5f},
                   {0.17f, 0.76f, 0.12f},
                   {0.15f, 0.3f, 0.22f}}};
    common(b, f);
    // Leg shield, floor board and the rounded rear body.
    b.taperedBox({-0.22f, 0.3f, 0.52f}, {0.22f, 1.0f, 0.72f}, 0.05f, 0.05f, 0.05f, Paint::body());
    // The top of the board is at y = 0.3, the height of the foot joint in the pose.
    b.box({-0.2f, 0.24f, -0.1f}, {0.2f, 0.3f, 0.55f}, Paint::body(0.9f));
    b.sphere({0.0f, 0.56f, -0.5f}, {0.24f, 0.28f, 0.48f}, 3, 8, Paint::body());
    headlamp(b, {0.0f, 1.02f, 0.7f}, 0.07f);
    // A round top case behind the seat.
    b.sphere({0.0f, 1.0f, -0.85f}, {0.22f, 0.16f, 0.18f}, 3, 8, Paint::fixed(0.85f, 0.86f, 0.88f));
    rider(r, f.pose, Paint::fixed(0.62f, 0.6f, 0.55f));
}

void chopper(MeshBuilder& b, MeshBuilder& r) {
    // The hands at 1.42 are above the shoulders at 1.24, and the feet reach forward to z = 0.6
    // from a seat only 0.6 high.
    const Frame f{
        {0.0f, 1.05f, 0.48f},
        0.6f,
        -0.2f,
        -0.62f,
        0.3f,
        -0.1f,
        0.86f,
        0.3f,
        {{0.0f, 0.68f, -0.42f}, {0.0f, 1.24f, -0.52f}, {0.36f, 1.42f, 0.36f}, {0.2f, 0.7f, 0.36f}, {0.2f, 0.3f, 0.6f}}};
    common(b, f);
    // Ape-hanger bars, a sissy bar and a long rear fender.
    for (float side : {-1.0f, 1.0f}) {
        // The upper ends repeat the hand joint of the pose (0.36, 1.42, 0.36); move both together
        // or the risers miss the bar.
        b.cylinder({side * 0.1f, 1.05f, 0.5f}, {side * 0.36f, 1.42f, 0.36f}, 0.025f, 5, Palette::chrome);
        b.cylinder({side * 0.12f, 0.62f, -0.7f}, {side * 0.1f, 1.15f, -0.82f}, 0.025f, 5, Palette::chrome);
    }
    b.taperedBox({-0.15f, 0.52f, -1.1f}, {0.15f, 0.6f, -0.55f}, 0.03f, 0.0f, 0.1f, Paint::body(0.9f));
    headlamp(b, {0.0f, 0.95f, 0.64f}, 0.1f);
    exhaust(b, 0.45f, 0.06f);
    // A tall sissy bar pad over the rear fender.
    b.box({-0.12f, 1.05f, -0.86f}, {0.12f, 1.35f, -0.8f}, seatBlack);
    rider(r, f.pose, Paint::fixed(0.2f, 0.3f, 0.5f));
}

void tourer(MeshBuilder& b, MeshBuilder& r, bool police) {
    Frame f{{0.0f, 0.98f, 0.6f},
            0.84f,
            -0.05f,
            -0.6f,
            0.45f,
            -0.05f,
            1.02f,
            0.4f,
            {{0.0f, 0.94f, -0.34f},
             {0.0f, 1.5f, -0.22f},
             {0.34f, 1.1f, 0.38f},
             {0.2f, 0.76f, 0.14f},
             {0.18f, 0.4f, -0.02f}}};
    common(b, f);
    // Only the panels drawn with this paint turn white for the police; the tank from common() and
    // the helmet from rider() keep the body paint.
    const Paint main = police ? Paint::fixed(0.94f, 0.95f, 0.97f) : Paint::body();
    b.taperedBox({-0.3f, 0.4f, 0.3f}, {0.3f, 1.05f, 0.8f}, 0.08f, 0.18f, 0.0f, main);
    b.taperedBox({-0.2f, 1.05f, 0.52f}, {0.2f, 1.38f, 0.7f}, 0.04f, 0.12f, 0.0f, Palette::glass);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.3f;
        b.box({x - 0.12f, 0.45f, -0.95f}, {x + 0.12f, 0.82f, -0.45f}, main);
        // The stripe stands out 0.005 on either side of the case, since faces in the same plane
        // would flicker.
        if (police) b.box({x - 0.125f, 0.58f, -0.9f}, {x + 0.125f, 0.66f, -0.5f}, policeBlue);
    }
    b.box({-0.22f, 0.86f, -1.1f}, {0.22f, 1.18f, -0.75f}, main);
    headlamp(b, {0.0f, 0.82f, 0.8f}, 0.09f);
    exhaust(b, 0.42f, 0.06f);
    // The heights build on each other: the top box ends at 1.18, the bar at 1.22 and the beacons
    // at 1.32, so a taller box has to lift them all.
    if (police) {
        // The light bar over the top box: red and blue beacons.
        b.box({-0.24f, 1.18f, -0.95f}, {0.24f, 1.22f, -0.85f}, Palette::darkTrim);
        b.box({-0.23f, 1.22f, -0.94f}, {-0.02f, 1.32f, -0.86f}, Paint::glow(1.0f, 0.1f, 0.08f));
        b.box({0.02f, 1.22f, -0.94f}, {0.23f, 1.32f, -0.86f}, Paint::glow(0.15f, 0.35f, 1.0f));
        b.box({-0.31f, 0.9f, 0.3f}, {0.31f, 0.96f, 0.72f}, policeBlue);
    }
    rider(r, f.pose, police ? policeBlue : jacket);
}

void cafeRacer(MeshBuilder& b, MeshBuilder& r) {
    // The hands at 0.9 are below the tank's top at 1.0 and even below the steering head, which
    // gives the low bars and the forward lean.
    const Frame f{{0.0f, 0.92f, 0.6f},
                  0.84f,
                  -0.15f,
                  -0.55f,
                  0.46f,
                  -0.12f,
                  1.0f,
                  0.32f,
                  {{0.0f, 0.96f, -0.36f},
                   {0.0f, 1.4f, 0.0f},
                   {0.3f, 0.9f, 0.56f},
                   {0.19f, 0.76f, 0.08f},
                   {0.15f, 0.44f, -0.26f}}};
    common(b, f);
    b.taperedBox({-0.14f, 0.8f, -0.98f}, {0.14f, 1.04f, -0.55f}, 0.04f, 0.18f, 0.02f, Paint::body(1.05f));
    headlamp(b, {0.0f, 0.86f, 0.74f}, 0.12f);
    // Both pipes are drawn here in place of a call to exhaust(), which would add a third on the +x
    // side.
    for (float side : {-1.0f, 1.0f}) {
        b.sphere({side * 0.2f, 0.45f, 0.12f}, {0.06f, 0.12f, 0.12f}, 2, 6, Palette::chrome);
        // Megaphone pipes on both sides, swept up at the end.
        b.tube({side * 0.16f, 0.3f, 0.1f}, {side * 0.3f, 0.62f, -1.05f}, 0.045f, 0.09f, 7, Palette::chrome);
    }
    b.sphere({0.0f, 1.0f, -1.0f}, {0.15f, 0.12f, 0.08f}, 3, 8, Paint::body(1.05f));
    rider(r, f.pose, Paint::fixed(0.55f, 0.38f, 0.2f));
}

}  // namespace

// A variant outside 0 to 7 gives the sport bike: 5 is the tourer, 8 and -1 are Sport. Police is
// not in the list, so it is only built when asked for by style.
BikeMeshes::Style BikeMeshes::styleOf(int variant) {
    static constexpr std::array<Style, 8> order{Style::Sport,   Style::Cruiser, Style::Dirt,      Style::Scooter,
                                                Style::Chopper, Style::Tourer,  Style::CafeRacer, Style::Superbike};
    if (variant < 0 || variant >= static_cast<int>(order.size())) return Style::Sport;
    return order[static_cast<std::size_t>(variant)];
}

MeshData BikeMeshes::build(Style style, Part part) {
    MeshBuilder b;
    // Takes the rider when a single part is wanted; for a whole bike it stays empty.
    MeshBuilder riderOnly;
    // The whole bike carries its rider; the parts split them, in the same frame.
    MeshBuilder& r = part == Part::Whole ? b : riderOnly;
    switch (style) {
        case Style::Sport: sport(b, r, false); break;
        case Style::Superbike: sport(b, r, true); break;
        case Style::Cruiser: cruiser(b, r); break;
        case Style::Dirt: dirt(b, r); break;
        case Style::Scooter: scooter(b, r); break;
        case Style::Chopper: chopper(b, r); break;
        case Style::Tourer: tourer(b, r, false); break;
        case Style::Police: tourer(b, r, true); break;
        case Style::CafeRacer: cafeRacer(b, r); break;
    }
    // Both parts are always built and the unwanted one is thrown away: for Bike the rider's
    // builder is dropped, for Rider the bike's.
    const MeshBuilder& kept = part == Part::Rider ? riderOnly : b;
    return kept.finish({-frameHalfWidth, 0.0f, -frameHalfLength}, {frameHalfWidth, frameHeight, frameHalfLength});
}

}  // namespace motolane
