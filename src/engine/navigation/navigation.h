#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/navigation/nav_mesh.h"

namespace railhead {

class NavAgent;

/// Makes the solid colliders on and below its object the ground and the walls of navigation, except those of
/// bodies, characters and obstacles. A scene has one.
///
/// They are baked when somebody first asks for a way, and once for all runtimes that load the same scenery.
class NavSurface : public Behaviour {
public:
    Walker walker;
    LayerMask layers = LayerMask::All();

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;
    const WalkableArea& Bake() const;
};

/// An upright box that is cut out of the walkable area while `carving`, also as it moves.
class NavObstacle : public Behaviour {
public:
    /// In the object's own space.
    Vec3 center{};
    Vec3 size{1};
    bool carving = true;

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;
    void Carve(NavMesh& mesh);

    NavMesh::Hole hole_ = 0;
    Shape carved_;
};

/// A runtime's walkable area and those who walk it: `Use<Navigation>().FindPath(...)`.
class Navigation : public System {
public:
    explicit Navigation(Runtime&) {}

    /// With the obstacles where they are now. Null without a surface; not to be kept.
    NavMesh* Mesh();
    std::optional<Vec3> NearestPoint(Vec3 point);
    NavPath FindPath(Vec3 from, Vec3 to);

    void Run(Phase phase) override;

private:
    friend class NavAgent;
    friend class NavObstacle;
    friend class NavSurface;

    void SetSurface(NavSurface* surface);

    NavSurface* surface_ = nullptr;
    std::unique_ptr<NavMesh> mesh_;
    std::vector<NavAgent*> agents_;
    std::vector<NavObstacle*> obstacles_;
};

}  // namespace railhead
