#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_tree.h"
#include "engine/physics/contact_solver.h"

namespace railhead {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
/// A cast's reach when it has no limit.
inline constexpr float kEndless = std::numeric_limits<float>::infinity();

enum class Triggers { Hit, Ignore };

/// Which colliders a query sees. A bare `LayerMask` will do.
struct QueryFilter {
    constexpr QueryFilter(LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit)
        : layers(layers), triggers(triggers) {}

    LayerMask layers;
    Triggers triggers;
};

/// What a cast ran into.
struct CastHit {
    Ref<Collider> collider;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;

    Object& GetObject() const { return collider->GetObject(); }
};

/// A runtime's colliders and bodies: `Use<Physics>().Raycast(...)`.
///
/// Queries see every object where it is now. Contacts and triggers are reported after each fixed step, exits
/// before enters. Any trigger meets any other collider that the layer matrix allows; a collider that is
/// disabled or destroyed leaves without an exit.
class Physics : public System {
public:
    explicit Physics(Runtime& runtime);

    /// At first every layer meets every layer. The matrix has no bearing on queries.
    void SetLayersMeet(Layer first, Layer second, bool meet);
    /// Makes `layer` meet exactly these.
    void SetLayerMeetsOnly(Layer layer, LayerMask others);
    bool LayersMeet(Layer first, Layer second) const { return matrix_[static_cast<int>(first)].Has(second); }

    // Casts give the nearest hit, and ignore colliders they start inside. A direction may have any length.
    std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float reach, QueryFilter filter = {});
    std::optional<CastHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter = {});
    std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float reach,
                                      QueryFilter filter = {});
    std::optional<CastHit> BoxCast(const Pose& origin, Vec3 halfExtents, Vec3 direction, float reach,
                                   QueryFilter filter = {});
    std::optional<CastHit> Cast(const Shape& shape, Vec3 direction, float reach, QueryFilter filter = {});

    // Overlaps give each collider once, in the order they were enabled.
    std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
    std::vector<Ref<Collider>> OverlapBox(const Pose& pose, Vec3 halfExtents, QueryFilter filter = {});
    /// Reuses the memory of `found`.
    void Overlap(const Shape& shape, QueryFilter filter, std::vector<Ref<Collider>>& found);

    void Run(Phase phase) override;

private:
    friend class CharacterController;
    friend class Collider;
    friend class Rigidbody;

    /// Two colliders that touch, the earlier enabled one first.
    struct Touch {
        Touch(Collider& one, Collider& other, const Gap& gap = {});

        std::uint64_t pair;
        Collider* first;
        Collider* second;
        bool trigger;
        /// Met on the way, and perhaps left behind already.
        bool swept = false;
        Vec3 point;
        /// Out of `second`.
        Vec3 normal;
    };

    enum class Change : std::uint8_t { Exit, SweptEnter, Enter, Stay };

    static std::uint64_t PairOf(const Collider& one, const Collider& other);
    static bool IsPresent(const Collider& collider);
    static Motion* MotionOf(const Collider& collider);
    static bool Passes(const Collider& collider, const QueryFilter& filter);
    static void Tell(Change change, const Touch& touch, Collider& collider, Collider& other);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(Collider& collider);
    /// Catches up with the colliders that have moved or changed.
    void Sync();
    bool Meet(const Collider& one, const Collider& other) const;
    /// These two answers last until the next search.
    std::span<Collider* const> Near(const Extent& bounds);
    std::span<const Shape* const> SolidsNear(const Collider& collider, const Extent& bounds);

    void SolveContacts();
    void MoveBody(Rigidbody& body);
    void FindTriggerTouches();
    void CompareTouches();
    void Report();

    std::array<LayerMask, kLayerCount> matrix_;
    ColliderTree tree_;
    ContactSolver solver_;
    /// Both in the order of enabling.
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> stale_;
    std::uint32_t lastSerial_ = 0;
    /// As of the last step, sorted by pair.
    std::vector<Touch> touches_;

    // Working space, kept for its memory.
    std::vector<Collider*> moving_;
    std::vector<const Shape*> solids_;
    std::vector<Touch> found_;
    std::vector<std::pair<float, Touch>> ahead_;
    std::vector<std::pair<Change, Touch>> changes_;
};

}  // namespace railhead
