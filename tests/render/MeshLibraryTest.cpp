#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/math/Vec3.h"
#include "render/MeshLibrary.h"

using namespace motolane;

namespace {

// The parameter is the name of a mesh kind, and each TEST_P below runs once for every name.
class EveryMeshKind : public ::testing::TestWithParam<std::string> {};

// The kind becomes the end of the test's name, so kinds must be unique and hold only letters,
// digits and underscores, as GoogleTest demands.
std::string parameterName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

// Takes a plain function pointer, so the lambdas passed in must not capture anything. A mesh
// without vertices gives false.
bool anyVertex(const MeshData& mesh, bool (*test)(const MeshVertex&)) {
    for (const MeshVertex& v : mesh.vertices) {
        if (test(v)) return true;
    }
    return false;
}

bool isBikePart(const std::string& kind) {
    return kind.ends_with(MeshLibrary::bikeSuffix) || kind.ends_with(MeshLibrary::riderSuffix);
}

}  // namespace

// The renderer stretches the unit box over a renderer's bounds; a mesh that
// pokes out of it would be drawn outside the bounds the visibility test uses.
TEST_P(EveryMeshKind, FillsTheUnitBoxWithWellFormedTriangles) {
    const MeshData mesh = MeshLibrary::build(GetParam());
    ASSERT_FALSE(mesh.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    float lo[3] = {1, 1, 1};
    float hi[3] = {-1, -1, -1};
    for (const MeshVertex& v : mesh.vertices) {
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], v.position[a]);
            hi[a] = std::max(hi[a], v.position[a]);
        }
        const float n = std::sqrt(v.normal[0] * v.normal[0] + v.normal[1] * v.normal[1] + v.normal[2] * v.normal[2]);
        ASSERT_NEAR(n, 1.0f, 1e-3f);
    }
    for (int a = 0; a < 3; ++a) {
        EXPECT_GE(lo[a], -0.5f - 1e-3f) << "axis " << a;
        EXPECT_LE(hi[a], 0.5f + 1e-3f) << "axis " << a;
        // Something reaches out to each face of the box, so the stretch is not
        // wasted (bikes share one frame, so some leave a little room; a bike's
        // two parts share the whole bike's box).
        if (isBikePart(GetParam())) continue;
        EXPECT_LT(lo[a], -0.32f) << "axis " << a;
        EXPECT_GT(hi[a], 0.32f) << "axis " << a;
    }
    for (std::uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());
}

// Each triangle winds counter-clockwise around its outward normal, the order
// face culling relies on.
TEST_P(EveryMeshKind, TrianglesWindAroundTheirNormals) {
    const MeshData mesh = MeshLibrary::build(GetParam());
    // Stepping by three without a bounds check relies on the index count being a multiple of
    // three, which the test above asserts.
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[t]];
        const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[t + 2]];
        const Vec3 pa{a.position[0], a.position[1], a.position[2]};
        const Vec3 pb{b.position[0], b.position[1], b.position[2]};
        const Vec3 pc{c.position[0], c.position[1], c.position[2]};
        // For corners (0,0,0), (1,0,0) and (0,1,0) the cross product is (0,0,1), so a normal along
        // +z agrees with that order and swapping two corners would flip the sign.
        const Vec3 winding = (pb - pa).cross(pc - pa);
        // The length is twice the triangle's area. A triangle collapsed to a line or a point has
        // no direction to compare, and its zero dot product would fail the check.
        if (winding.length() < 1e-7f) continue;
        ASSERT_GT(winding.dot({a.normal[0], a.normal[1], a.normal[2]}), 0.0f) << "triangle " << t / 3;
    }
}

// A kind added to the library's list gets both tests without a change here.
INSTANTIATE_TEST_SUITE_P(MeshLibrary, EveryMeshKind, ::testing::ValuesIn(MeshLibrary::kinds()), parameterName);

TEST(MeshLibrary, KnowsEveryKindTheScenesName) {
    for (const char* kind :
         {"box",       "road",         "wall",        "building", "dune",      "snowbank",  "pine",    "tree",
          "rock",      "streetlight",  "bike0",       "bike1",    "bike2",     "bike3",     "bike4",   "bike5",
          "bike6",     "bike7",        "bike_police", "wheel",    "car_sedan", "car_hatch", "car_suv", "car_van",
          "truck_box", "truck_tanker", "bus",         "coin",     "magnet",    "nitrous",   "lamp"}) {
        EXPECT_TRUE(MeshLibrary::knows(kind)) << kind;
    }
    EXPECT_FALSE(MeshLibrary::knows("sprite"));
    EXPECT_FALSE(MeshLibrary::knows("raindrops"));
}

// The ride draws each bike as two parts over the same box, so a crash can
// throw the rider off: together they are the whole bike, vertex for vertex.
TEST(MeshLibrary, ABikesTwoPartsMakeTheWholeBike) {
    for (const char* kind : {"bike0", "bike1", "bike2", "bike3", "bike4", "bike5", "bike6", "bike7", "bike_police"}) {
        const MeshData whole = MeshLibrary::build(kind);
        const MeshData bike = MeshLibrary::build(std::string(kind) + std::string(MeshLibrary::bikeSuffix));
        const MeshData rider = MeshLibrary::build(std::string(kind) + std::string(MeshLibrary::riderSuffix));
        EXPECT_GT(rider.vertices.size(), 100u) << kind;
        EXPECT_EQ(bike.vertices.size() + rider.vertices.size(), whole.vertices.size()) << kind;
        EXPECT_EQ(bike.indices.size() + rider.indices.size(), whole.indices.size()) << kind;
        // Drawn over the same box, a vertex of the rider sits where it sits in the whole bike.
        const MeshVertex& last = rider.vertices.back();
        const MeshVertex& same = whole.vertices.back();
        for (int a = 0; a < 3; ++a) EXPECT_FLOAT_EQ(last.position[a], same.position[a]) << kind;
    }
}

TEST(MeshLibrary, AnUnknownKindIsAPlainBox) {
    // Building an unknown name must not fail; it falls back to the box, which is recognised here
    // by its vertex count.
    const MeshData unknown = MeshLibrary::build("spaceship");
    const MeshData box = MeshLibrary::build("box");
    EXPECT_EQ(unknown.vertices.size(), box.vertices.size());
    EXPECT_EQ(MeshLibrary::info("spaceship").surface, MeshSurface::Plain);
}

TEST(MeshLibrary, EveryBikeHasAShapeOfItsOwn) {
    std::set<std::pair<std::size_t, float>> shapes;
    for (const char* kind : {"bike0", "bike1", "bike2", "bike3", "bike4", "bike5", "bike6", "bike7", "bike_police"}) {
        const MeshData mesh = MeshLibrary::build(kind);
        float sum = 0.0f;
        for (const MeshVertex& v : mesh.vertices)
            sum += v.position[0] * 3.0f + v.position[1] * 5.0f + v.position[2] * 7.0f;
        shapes.insert({mesh.vertices.size(), std::round(sum * 100.0f)});
    }
    EXPECT_EQ(shapes.size(), 9u);
}

// Vehicles take the renderer's colour on the body but keep black tyres, dark
// glass and shining lamps.
TEST(MeshLibrary, VehiclesMixTintedBodyWithFixedPartsAndLamps) {
    for (const char* kind :
         {"car_sedan", "car_hatch", "car_suv", "car_van", "truck_box", "truck_tanker", "bus", "bike0"}) {
        const MeshData mesh = MeshLibrary::build(kind);
        EXPECT_TRUE(anyVertex(mesh, [](const MeshVertex& v) { return v.colour[3] == 1.0f; })) << kind;
        EXPECT_TRUE(anyVertex(mesh, [](const MeshVertex& v) { return v.colour[3] == 0.0f; })) << kind;
        EXPECT_TRUE(anyVertex(mesh, [](const MeshVertex& v) { return v.emissive > 0.0f; })) << kind;
        EXPECT_TRUE(MeshLibrary::info(kind).blobShadow) << kind;
    }
}

TEST(MeshLibrary, PoliceBikeIsWhiteAndBlueWhateverItsColour) {
    const MeshData mesh = MeshLibrary::build("bike_police");
    EXPECT_TRUE(anyVertex(mesh, [](const MeshVertex& v) {
        return v.colour[3] == 0.0f && v.colour[2] > 0.5f && v.colour[0] < 0.2f && v.emissive == 0.0f;
    }));
    EXPECT_TRUE(anyVertex(mesh, [](const MeshVertex& v) {
        return v.colour[3] == 0.0f && v.colour[0] > 0.9f && v.colour[1] > 0.9f && v.colour[2] > 0.9f;
    }));
    // The light bar: a red and a blue beacon.
    EXPECT_TRUE(anyVertex(
        mesh, [](const MeshVertex& v) { return v.emissive > 0.0f && v.colour[0] > 0.9f && v.colour[2] < 0.2f; }));
    EXPECT_TRUE(anyVertex(
        mesh, [](const MeshVertex& v) { return v.emissive > 0.0f && v.colour[2] > 0.9f && v.colour[0] < 0.2f; }));
}

TEST(MeshLibrary, TheWheelIsCentredOnItsAxleAndRoundAboutX) {
    const MeshData mesh = MeshLibrary::build("wheel");
    float maxRadius = 0.0f;
    for (const MeshVertex& v : mesh.vertices) {
        // The distance from the x axis, taken in the y-z plane. A wheel off its axle would reach
        // further than 0.5 on one side.
        maxRadius = std::max(maxRadius, std::hypot(v.position[1], v.position[2]));
    }
    EXPECT_NEAR(maxRadius, 0.5f, 0.01f);
    EXPECT_EQ(MeshLibrary::info("road").surface, MeshSurface::Road);
    EXPECT_EQ(MeshLibrary::info("building").surface, MeshSurface::Building);
    EXPECT_TRUE(MeshLibrary::info("lamp").halo);
    EXPECT_TRUE(MeshLibrary::info("lamp").unlit);
}
