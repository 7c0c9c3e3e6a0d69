#include <gtest/gtest.h>

#include "render/Mat4.h"

using namespace motolane;

namespace {

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST(Mat4, RotationAgreesWithTheEnginesQuaternions) {
    const Quat q = Quat::fromEuler(20.0f, 35.0f, -10.0f);
    const Mat4 m = Mat4::rotation(q);
    for (Vec3 v : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0.3f, -2.0f, 5.0f}}) expectNear(m.transformPoint(v), q * v);
}

TEST(Mat4, TrsScalesThenRotatesThenMoves) {
    const Quat q = Quat::fromEuler(0.0f, 90.0f, 0.0f);
    const Mat4 m = Mat4::trs({10, 0, 5}, q, {2, 3, 4});
    expectNear(m.transformPoint({1, 1, 1}), Vec3{10, 0, 5} + q * Vec3{2, 3, 4});
    expectNear((m.inverse() * m).transformPoint({7, -3, 2}), {7, -3, 2});
}

// The world is left-handed with z ahead; OpenGL's eye looks down -z with x
// to the right, so the view must put what is ahead at negative depth and
// what is to the camera's right at positive x.
TEST(Mat4, ViewPutsTheCamerasRightToTheRightAndWhatIsAheadInFront) {
    const Quat yaw = Quat::fromEuler(0.0f, 90.0f, 0.0f);  // facing +x
    const Mat4 view = Mat4::view({1, 2, 3}, yaw);
    expectNear(view.transformPoint({1, 2, 3}), {0, 0, 0});
    expectNear(view.transformPoint(Vec3{1, 2, 3} + yaw * Vec3{0, 0, 5}), {0, 0, -5});
    expectNear(view.transformPoint(Vec3{1, 2, 3} + yaw * Vec3{2, 0, 0}), {2, 0, 0});
    expectNear(view.transformPoint(Vec3{1, 2, 3} + Vec3{0, 1, 0}), {0, 1, 0});
}

TEST(Mat4, PerspectiveMapsTheClipPlanesToTheEdgesOfClipSpace) {
    const Mat4 p = Mat4::perspective(60.0f, 2.0f, 1.0f, 100.0f);
    auto ndcDepth = [&](float distance) {
        const auto h = p.transformHomogeneous({0, 0, -distance});
        return h[2] / h[3];
    };
    EXPECT_NEAR(ndcDepth(1.0f), -1.0f, 1e-5f);
    EXPECT_NEAR(ndcDepth(100.0f), 1.0f, 1e-4f);
    // The top edge of the view at distance d is d * tan(30 degrees) up.
    const auto top = p.transformHomogeneous({0, 10.0f * 0.57735f, -10.0f});
    EXPECT_NEAR(top[1] / top[3], 1.0f, 1e-4f);
}
