#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/physics/shape.h"

struct btDbvtNode;

namespace railhead {

class Physics;
class Rigidbody;

/// Gives its object a volume, on the object's layer, that follows the object's pose and scale.
///
/// A solid collider stops bodies and characters; a trigger only reports what enters it. Callbacks go to the
/// collider's object, and to that of the `Rigidbody` above it if there is one.
class Collider : public Behaviour, private PoseListener {
public:
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    /// In the object's own space, like all of a collider's measures.
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);

    Shape WorldShape() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// To be called when the volume has changed.
    void Invalidate();

private:
    friend class Physics;
    friend class Rigidbody;

    /// The size of the volume for an object of this scale.
    virtual Shape Measure(Vec3 scale) const = 0;
    void OnPoseChanged() override { Invalidate(); }

    Vec3 center_{};
    bool trigger_ = false;

    // Kept by `Physics` while the collider is enabled.
    Physics* physics_ = nullptr;
    Shape shape_;
    Rigidbody* body_ = nullptr;
    btDbvtNode* leaf_ = nullptr;
    /// Counts up in the order of enabling; 0 while disabled.
    std::uint32_t serial_ = 0;
    Layer layerAtLastStep_ = Layer::Default;
    bool stale_ = false;
    bool changedSinceStep_ = false;
};

/// A collider in the shape of a box.
class BoxCollider : public Collider {
public:
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);

private:
    Shape Measure(Vec3 scale) const override;

    Vec3 size_{1};
};

/// A collider in the shape of a ball. It grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    Shape Measure(Vec3 scale) const override;

    float radius_ = 0.5f;
};

/// A collider in the shape of a capsule along its object's y axis.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    /// From tip to tip.
    float Height() const { return height_; }
    void SetHeight(float height);

private:
    Shape Measure(Vec3 scale) const override;

    float radius_ = 0.5f;
    float height_ = 2;
};

/// What `OnCollisionEnter` and `OnCollisionExit` are told. Of two solid colliders that collide, at least one
/// belongs to a dynamic body.
struct Collision {
    Collider& other;
    Vec3 point;
    /// Out of `other`.
    Vec3 normal;
};

}  // namespace railhead
