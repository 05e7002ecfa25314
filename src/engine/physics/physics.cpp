/*
 * Keeps the enabled colliders and their bounds tree in step with the scene, and answers casts and
 * overlaps from them. Colliders that move or change wait on a stale list until `Sync` refreshes
 * their shape, body and leaf, which queries do before they search. A search goes from coarse to
 * fine: the tree yields candidates by bounds, `Passes` or `Meet` drops those that do not count,
 * and the exact shape tests decide.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"

namespace railhead {
namespace {

constexpr float kLongestCast = 1e5f;
/// Room for a busy match, so that the lists of a step need not grow in the middle of one.
constexpr std::size_t kUsualTouches = 256;

// The search starts at the object itself, so the nearest running body wins over one further up. A
// body that is not running is skipped rather than ending the search, and null means that no body
// moves the collider.
Rigidbody* BodyAbove(const Object& start) {
    for (const Object* object = &start; object; object = object->Parent()) {
        const Ref<Rigidbody> body = object->Get<Rigidbody>();
        if (body && body->IsRunning()) return body.Get();
    }
    return nullptr;
}

}  // namespace

Physics::Physics(Runtime&) {
    matrix_.fill(LayerMask::All());
    touches_.reserve(kUsualTouches);
    found_.reserve(kUsualTouches);
    changes_.reserve(kUsualTouches);
}

void Physics::SetLayersMeet(Layer first, Layer second, bool meet) {
    // Both rows are written, so that `LayersMeet` answers alike in either order.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& row = matrix_[static_cast<int>(layer)];
        row = meet ? row.With(other) : row.Without(other);
    }
    // Trigger touches between unchanged colliders are carried from step to step without a test, so
    // all must count as changed for the new matrix to take effect.
    for (Collider* collider : colliders_) collider->changedSinceStep_ = true;
}

// This writes the rows of the other layers too, so a later call can undo part of an earlier one:
// if 1 meets only 2, and then 2 meets only 3, 1 and 2 no longer meet.
void Physics::SetLayerMeetsOnly(Layer layer, LayerMask others) {
    for (int index = 0; index < kLayerCount; ++index) {
        const auto other = static_cast<Layer>(index);
        SetLayersMeet(layer, other, others.Has(other));
    }
}

void Physics::Add(Collider& collider) {
    collider.physics_ = this;
    collider.serial_ = ++lastSerial_;
    colliders_.push_back(&collider);
    // The leaf is made by the next `Sync`; until then `IsPresent` is false.
    MarkStale(collider);
}

void Physics::Remove(Collider& collider) {
    std::erase(colliders_, &collider);
    if (collider.stale_) std::erase(stale_, &collider);
    std::erase_if(touches_,
                  [&](const Touch& touch) { return touch.first == &collider || touch.second == &collider; });
    if (collider.leaf_) tree_.Remove(collider.leaf_);
    collider.leaf_ = nullptr;
    collider.physics_ = nullptr;
    // `changes_` may still name this collider while `Report` is running. With the serial gone,
    // `PairOf` no longer gives the pair noted there, and the entry is passed over.
    collider.serial_ = 0;
    collider.stale_ = false;
}

void Physics::MarkStale(Collider& collider) {
    // The flag keeps a collider from being listed twice, so many moves between two searches cost
    // one refresh.
    if (!std::exchange(collider.stale_, true)) stale_.push_back(&collider);
}

void Physics::Sync() {
    for (Collider* collider : stale_) {
        collider->stale_ = false;
        collider->changedSinceStep_ = true;
        collider->body_ = BodyAbove(collider->GetObject());

        // A pose that is not a number, from a faulty peer perhaps, would spoil the tree for everything.
        const Shape shape = collider->WorldShape();
        // The collider keeps its last good shape and leaf, or stays absent if it never had a leaf.
        // It is looked at again once something marks it stale.
        if (!shape.IsFinite()) continue;
        collider->shape_ = shape;
        if (collider->leaf_) {
            tree_.Move(collider->leaf_, shape.Bounds());
        } else {
            collider->leaf_ = tree_.Insert(*collider, shape.Bounds());
        }
    }
    stale_.clear();
}

bool Physics::IsPresent(const Collider& collider) {
    return collider.leaf_ && (!collider.body_ || collider.body_->DetectsCollisions());
}

bool Physics::Meet(const Collider& one, const Collider& other) const {
    // The test for null matters: two colliders without a body have equal `body_` pointers, yet do
    // not belong together.
    const bool together = &one.GetObject() == &other.GetObject() || (one.body_ && one.body_ == other.body_);
    return !together && IsPresent(one) && IsPresent(other) &&
           LayersMeet(one.GetObject().layer, other.GetObject().layer);
}

bool Physics::Passes(const Collider& collider, const QueryFilter& filter) {
    if (collider.IsTrigger() && filter.triggers == Triggers::Ignore) return false;
    return filter.layers.Has(collider.GetObject().layer) && IsPresent(collider);
}

std::span<Collider* const> Physics::Near(const Extent& bounds) {
    std::vector<Collider*>& near = tree_.Near(bounds);
    // Serials rise as colliders are enabled, so this gives the order of enabling, however the tree
    // is arranged.
    std::ranges::sort(near, {}, &Collider::serial_);
    return near;
}

std::span<const Shape* const> Physics::SolidsNear(const Collider& collider, const Extent& bounds) {
    solids_.clear();
    for (const Collider* other : Near(bounds)) {
        // Dynamic bodies give way, and what a character carries goes along.
        if (other->IsTrigger() || MotionOf(*other) || other->GetObject().IsWithin(collider.GetObject()))
            continue;
        // The pointers lead to the colliders' own shapes, so a later `Sync` can change what they
        // show.
        if (Meet(collider, *other)) solids_.push_back(&other->shape_);
    }
    return solids_;
}

std::optional<CastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float reach, QueryFilter filter) {
    return Cast({.center = origin}, direction, reach, filter);
}

std::optional<CastHit> Physics::Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
    // `Cast` normalizes the direction, so the length has to go in as the reach: from (0, 0, 0) to
    // (3, 0, 4) it is 5. Equal ends give a reach of 0 and no hit.
    return Cast({.center = from}, to - from, glm::distance(from, to), filter);
}

std::optional<CastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float reach,
                                           QueryFilter filter) {
    return Cast({.center = origin, .radius = radius}, direction, reach, filter);
}

std::optional<CastHit> Physics::BoxCast(const Pose& origin, Vec3 halfExtents, Vec3 direction, float reach,
                                        QueryFilter filter) {
    return Cast({origin.position, origin.rotation, halfExtents}, direction, reach, filter);
}

std::optional<CastHit> Physics::Cast(const Shape& shape, Vec3 direction, float reach, QueryFilter filter) {
    direction = Normalized(direction);
    // Written as a negated conjunction so that a NaN in the direction or the reach fails it too.
    if (!(glm::length(direction) > 0 && reach > 0 && shape.IsFinite())) return std::nullopt;
    Sync();

    // `kEndless` is infinite; the cap gives the search a finite length. From here on
    // `nearest.distance` shrinks with each better hit, so later sweeps look no further than the
    // best one so far.
    Impact nearest{.distance = std::min(reach, kLongestCast)};
    Collider* hit = nullptr;
    for (Collider* collider : tree_.Along(shape.Bounds(), direction, nearest.distance)) {
        if (!Passes(*collider, filter)) continue;
        const auto impact = Sweep(shape, direction, nearest.distance, collider->shape_);
        if (!impact || impact->atStart) continue;
        // A tie goes to the collider enabled first, whatever order the tree yields: with serial 7
        // hit at 2.5, serial 9 at 2.5 is skipped and serial 3 replaces it.
        if (hit && impact->distance == nearest.distance && hit->serial_ < collider->serial_) continue;
        nearest = *impact;
        hit = collider;
    }
    if (!hit) return std::nullopt;
    return CastHit{hit, nearest.point, nearest.normal, nearest.distance};
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    std::vector<Ref<Collider>> found;
    Overlap({.center = center, .radius = radius}, filter, found);
    return found;
}

std::vector<Ref<Collider>> Physics::OverlapBox(const Pose& pose, Vec3 halfExtents, QueryFilter filter) {
    std::vector<Ref<Collider>> found;
    Overlap({pose.position, pose.rotation, halfExtents}, filter, found);
    return found;
}

void Physics::Overlap(const Shape& shape, QueryFilter filter, std::vector<Ref<Collider>>& found) {
    // Cleared before the check, so that a shape that is not finite leaves no old results behind.
    found.clear();
    if (!shape.IsFinite()) return;
    Sync();
    for (Collider* collider : Near(shape.Bounds())) {
        if (Passes(*collider, filter) && Overlaps(shape, collider->shape_)) found.emplace_back(collider);
    }
}

}  // namespace railhead
