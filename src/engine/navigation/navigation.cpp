/*
 * Keeps a runtime's walkable mesh and answers path questions on it. Surfaces and obstacles sign in
 * with `Navigation` when enabled and sign out when disabled. No mesh is built until `Mesh` is
 * called: it bakes the surface if there is no mesh yet, then lets each obstacle update its hole
 * before anything is read. Changing the surface drops the mesh and with it the holes.
 */
#include "engine/navigation/navigation.h"

#include <string>

#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"

namespace railhead {
namespace {

/// An obstacle is cut out anew when it has moved or turned this far.
constexpr float kRecarveDistance = 0.1f;
constexpr float kRecarveDegrees = 3;

bool IsScenery(const Collider& collider) {
    const Object& object = collider.GetObject();
    return collider.IsEnabled() && !collider.IsTrigger() && !object.GetInParents<Rigidbody>() &&
           !object.GetInParents<CharacterController>() && !object.GetInParents<NavObstacle>();
}

// The view points into the caller's memory, so it has to be used or copied before that memory
// changes.
template <class T>
std::string_view BytesOf(const T* values, std::size_t count) {
    return {reinterpret_cast<const char*>(values), count * sizeof(T)};
}

}  // namespace

void NavSurface::OnEnable() {
    GetRuntime().Use<Navigation>().SetSurface(this);
}

void NavSurface::OnDisable() {
    Navigation& navigation = GetRuntime().Use<Navigation>();
    // Another surface may have taken over since, and disabling this one must then leave that one
    // in place.
    if (navigation.surface_ == this) navigation.SetSurface(nullptr);
}

const WalkableArea& NavSurface::Bake() const {
    std::vector<Shape> solids;
    for (const Ref<Collider>& collider : GetObject().GetAllInChildren<Collider>(Search::ActiveOnly)) {
        if (layers.Has(collider->GetObject().layer) && IsScenery(*collider)) {
            solids.push_back(collider->WorldShape());
        }
    }
    // The scenery is its own key, so two scenes share a bake exactly when they may.
    std::string key(BytesOf(&walker, 1));
    // `Walker` has a fixed size, so the shapes begin at the same byte in each key. Without solids
    // the key is the walker alone.
    key += BytesOf(solids.data(), solids.size());
    return GetRuntime().GetAssets().Shared<WalkableArea>(key,
                                                         [&] { return WalkableArea::Bake(solids, walker); });
}

void NavObstacle::OnEnable() {
    GetRuntime().Use<Navigation>().obstacles_.push_back(this);
}

void NavObstacle::OnDisable() {
    Navigation& navigation = GetRuntime().Use<Navigation>();
    std::erase(navigation.obstacles_, this);
    // A nonzero hole implies that `mesh_` exists, because `SetSurface` zeroes the holes when it
    // drops the mesh.
    if (hole_ != 0) navigation.mesh_->Mend(std::exchange(hole_, 0));
}

void NavObstacle::Carve(NavMesh& mesh) {
    const Object& object = GetObject();
    const Shape box{object.PointToWorld(center), object.Rotation(), glm::abs(size * object.Scale()) * 0.5f};
    // Compared with the pose of the last cut, not of the last call, so slow movement adds up: two
    // shifts of 0.06 make 0.12, which calls for a new cut.
    const bool inPlace = glm::distance(box.center, carved_.center) < kRecarveDistance &&
                         Angle(box.rotation, carved_.rotation) < kRecarveDegrees &&
                         Same(box.halfExtents, carved_.halfExtents);
    if (hole_ != 0 && !(carving && inPlace)) mesh.Mend(std::exchange(hole_, 0));
    if (hole_ != 0 || !carving) return;
    hole_ = mesh.Cut(box);
    carved_ = box;
}

void Navigation::SetSurface(NavSurface* surface) {
    surface_ = surface;
    mesh_.reset();
    // These numbers belonged to the old mesh, so they are forgotten rather than mended; the next
    // `Mesh` call cuts the obstacles into the new one.
    for (NavObstacle* obstacle : obstacles_) obstacle->hole_ = 0;
}

NavMesh* Navigation::Mesh() {
    if (!surface_) return nullptr;
    if (!mesh_) mesh_ = std::make_unique<NavMesh>(surface_->Bake());
    for (NavObstacle* obstacle : obstacles_) obstacle->Carve(*mesh_);
    return mesh_.get();
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point) {
    const NavMesh* mesh = Mesh();
    return mesh ? mesh->NearestPoint(point) : std::nullopt;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
    NavPath path;
    if (const NavMesh* mesh = Mesh()) mesh->FindPath(from, to, path);
    return path;
}

void Navigation::Run(Phase phase) {
    if (phase != Phase::Navigation) return;
    for (NavAgent* agent : agents_) {
        Guarded(agent, "navigation", [&] { agent->Step(DeltaTime()); });
    }
}

}  // namespace railhead
