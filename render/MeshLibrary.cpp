/*
 * Looks up mesh kinds by name and gives their builder, modelled size and renderer flags. One
 * table, filled on first use and constant afterwards, answers every query. Building and info strip
 * the far suffix before the lookup, while the other queries take the name as it stands. An unknown
 * name gets a box, plain info and a unit size instead of an error.
 */
#include "render/MeshLibrary.h"

#include <algorithm>
#include <functional>
#include <map>

#include "render/BikeMeshes.h"
#include "render/PickupMeshes.h"
#include "render/SceneryMeshes.h"
#include "render/VehicleMeshes.h"

namespace motolane {

namespace {

struct Entry {
    std::function<MeshData()> build;
    std::array<float, 3> nominal;
    MeshKindInfo info;
    // Left empty for kinds without a simpler version; hasFarVersion() and build() test for that.
    std::function<MeshData()> buildFar = {};
};

// The strict comparison leaves a name that is nothing but the suffix whole. The result is a view
// into the caller's characters and must not outlive them.
std::string_view baseKind(std::string_view kind) {
    if (kind.size() > MeshLibrary::farSuffix.size() && kind.ends_with(MeshLibrary::farSuffix)) {
        return kind.substr(0, kind.size() - MeshLibrary::farSuffix.size());
    }
    return kind;
}

constexpr MeshKindInfo plain{};
// These values are positional, so reordering the fields of MeshKindInfo can change their meaning
// without a compile error.
constexpr MeshKindInfo vehicle{MeshSurface::Plain, true, false, false, false};
constexpr MeshKindInfo scenery{MeshSurface::Plain, false, false, true, false};
constexpr MeshKindInfo lampInfo{MeshSurface::Plain, false, true, false, true};

// The builder is a template argument, so the two lambdas capture nothing and differ only in the
// flag they pass: false for the full mesh, true for the far one.
template <MeshData (*make)(bool)>
Entry vehicleEntry(std::array<float, 3> nominal) {
    return {[] { return make(false); }, nominal, vehicle, [] { return make(true); }};
}

std::function<MeshData()> bike(BikeMeshes::Style style, BikeMeshes::Part part = BikeMeshes::Part::Whole) {
    // Captures by value because the closure stays in the table long after this call returns.
    return [style, part] { return BikeMeshes::build(style, part); };
}

// Each bike whole (the garage), and as its two parts (the ride, where a crash throws the rider off).
void bikeKinds(std::map<std::string, Entry, std::less<>>& t, const std::string& name, BikeMeshes::Style style) {
    // One size for all three, so scaling by nominalSize() stretches the whole bike and its
    // separate parts alike.
    constexpr std::array<float, 3> frame{0.96f, 1.95f, 2.24f};
    t[name] = {bike(style), frame, vehicle};
    t[name + std::string(MeshLibrary::bikeSuffix)] = {bike(style, BikeMeshes::Part::Bike), frame, vehicle};
    t[name + std::string(MeshLibrary::riderSuffix)] = {bike(style, BikeMeshes::Part::Rider), frame, plain};
}

// The transparent std::less<> lets find() take a string_view without building a std::string. As a
// local static, the table is filled once, at the first call, even when threads race for it.
const std::map<std::string, Entry, std::less<>>& table() {
    static const std::map<std::string, Entry, std::less<>> entries = [] {
        std::map<std::string, Entry, std::less<>> t;
        t["box"] = {PickupMeshes::box, {1, 1, 1}, plain};
        t["cube"] = {PickupMeshes::box, {1, 1, 1}, plain};
        t["road"] = {SceneryMeshes::road, {42, 1, 500}, {MeshSurface::Road, false, false, false, false}};
        t["wall"] = {SceneryMeshes::wall, {0.8f, 1.1f, 4}, scenery};
        t["building"] = {SceneryMeshes::building, {30, 40, 30}, {MeshSurface::Building, false, false, true, false}};
        t["dune"] = {SceneryMeshes::dune, {9.93f, 3, 8.02f}, plain};
        t["snowbank"] = {SceneryMeshes::snowbank, {6.1f, 1.6f, 3.2f}, plain};
        t["turntable"] = {SceneryMeshes::turntable, {1, 0.1f, 1}, plain};
        t["pine"] = {SceneryMeshes::pine, {2.77f, 8, 2.77f}, scenery};
        t["tree"] = {SceneryMeshes::tree, {3.54f, 5.59f, 3.34f}, scenery};
        t["rock"] = {SceneryMeshes::rock, {2.07f, 1.25f, 1.94f}, scenery};
        t["streetlight"] = {SceneryMeshes::streetlight, {3.62f, 8.96f, 0.56f}, scenery};
        // Adds 24 entries: bike0 to bike7, each whole, as the bike alone and as the rider alone.
        for (int i = 0; i < 8; ++i) bikeKinds(t, "bike" + std::to_string(i), BikeMeshes::styleOf(i));
        bikeKinds(t, "bike_police", BikeMeshes::Style::Police);
        t["wheel"] = {VehicleMeshes::wheel, {0.18f, 0.68f, 0.68f}, plain};
        t["car_sedan"] = vehicleEntry<VehicleMeshes::sedan>({2.32f, 1.45f, 4.7f});
        t["car_hatch"] = vehicleEntry<VehicleMeshes::hatch>({2.17f, 1.5f, 4.0f});
        t["car_suv"] = vehicleEntry<VehicleMeshes::suv>({2.42f, 1.9f, 4.9f});
        t["car_van"] = vehicleEntry<VehicleMeshes::van>({2.42f, 2.4f, 5.3f});
        t["truck_box"] = vehicleEntry<VehicleMeshes::boxTruck>({2.82f, 3.8f, 9.61f});
        t["truck_tanker"] = vehicleEntry<VehicleMeshes::tanker>({2.82f, 3.45f, 10.11f});
        t["bus"] = vehicleEntry<VehicleMeshes::bus>({2.66f, 3.3f, 12.06f});
        t["coin"] = {PickupMeshes::coin, {0.98f, 0.98f, 0.32f}, plain};
        t["magnet"] = {PickupMeshes::magnet, {1, 1.09f, 0.34f}, plain};
        t["nitrous"] = {PickupMeshes::nitrous, {0.44f, 1, 0.44f}, plain};
        t["lamp"] = {PickupMeshes::lamp, {1, 1, 1}, lampInfo};
        return t;
    }();
    return entries;
}

}  // namespace

// The names come out sorted, as the map is, and far versions are not listed because they have no
// entries of their own.
const std::vector<std::string>& MeshLibrary::kinds() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, entry] : table()) out.push_back(name);
        return out;
    }();
    return names;
}

bool MeshLibrary::knows(std::string_view kind) { return table().find(kind) != table().end(); }

// Expects the name without the far suffix; with it, the lookup finds no entry and the answer is
// false.
bool MeshLibrary::hasFarVersion(std::string_view kind) {
    const auto it = table().find(kind);
    return it != table().end() && it->second.buildFar;
}

MeshData MeshLibrary::build(std::string_view kind) {
    const std::string_view base = baseKind(kind);
    const auto it = table().find(base);
    if (it == table().end()) return PickupMeshes::box();
    // The lengths differ only when baseKind() cut the suffix off. A far name for a kind with no
    // far builder, such as coin, falls through to the full mesh.
    if (base.size() != kind.size() && it->second.buildFar) return it->second.buildFar();
    return it->second.build();
}

// A far version shares the info of its full mesh, so both are drawn under the same flags.
MeshKindInfo MeshLibrary::info(std::string_view kind) {
    const auto it = table().find(baseKind(kind));
    return it != table().end() ? it->second.info : plain;
}

// Pass the base kind here, since the suffix is not stripped and an unmatched name gets 1 x 1 x 1.
std::array<float, 3> MeshLibrary::nominalSize(std::string_view kind) {
    const auto it = table().find(kind);
    return it != table().end() ? it->second.nominal : std::array<float, 3>{1, 1, 1};
}

}  // namespace motolane
