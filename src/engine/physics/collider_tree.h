#pragma once

#include <memory>
#include <vector>

#include "engine/physics/shape.h"

struct btDbvtNode;

namespace railhead {

class Collider;

/// Finds the colliders near a volume or along a line. Results come in no particular order.
class ColliderTree {
public:
    using Leaf = btDbvtNode*;

    ColliderTree();
    ~ColliderTree();

    Leaf Insert(Collider& collider, const Extent& bounds);
    void Move(Leaf leaf, const Extent& bounds);
    void Remove(Leaf leaf);

    /// Both answers last until the next search.
    std::vector<Collider*>& Near(const Extent& bounds);
    std::vector<Collider*>& Along(const Extent& start, Vec3 direction, float reach);

private:
    struct Nodes;
    std::unique_ptr<Nodes> nodes_;
};

}  // namespace railhead
