/*
 * Wraps Bullet's dynamic bounding volume tree. Leaves hold a collider pointer and a box somewhat
 * larger than the collider, so searches return candidates that still need an exact test. Both
 * searches fill the one list in `Collector`, which `BeginSearch` empties first and so overwrites
 * the previous answer.
 */
#include "engine/physics/collider_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_math.h"

namespace railhead {
namespace {

/// Leaves are this much larger than their colliders, so that small movements leave the tree alone.
constexpr float kSlack = 0.1f;

btDbvtVolume ToVolume(const Extent& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct Collector : btDbvt::ICollide {
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }

    std::vector<Collider*> found;
};

}  // namespace

struct ColliderTree::Nodes {
    btDbvt tree;
    btNodeStack stack;
    Collector collector;
    /// Leaves come in scene order, which makes a lopsided tree; it is rebuilt when it has doubled.
    int leavesWhenBalanced = 0;

    void BeginSearch() {
        collector.found.clear();
        collector.found.reserve(tree.m_leaves);
        // Balanced at 100 leaves, the tree is rebuilt by the first search that finds 201. A new
        // tree counts from 0, so its first search with a leaf in it rebuilds.
        if (tree.m_leaves <= 2 * leavesWhenBalanced) return;
        constexpr int kBottomUpLeaves = 8;
        // Only the inner nodes are made anew; the leaves survive, so each `Leaf` handed out stays
        // valid.
        tree.optimizeTopDown(kBottomUpLeaves);
        leavesWhenBalanced = tree.m_leaves;
    }
};

ColliderTree::ColliderTree() : nodes_(std::make_unique<Nodes>()) {}

ColliderTree::~ColliderTree() = default;

ColliderTree::Leaf ColliderTree::Insert(Collider& collider, const Extent& bounds) {
    return nodes_->tree.insert(ToVolume(bounds.Grown(kSlack)), &collider);
}

void ColliderTree::Move(Leaf leaf, const Extent& bounds) {
    btDbvtVolume volume = ToVolume(bounds);
    // Bullet does nothing while the new bounds still fit into the leaf. After an insert, a shift
    // of 0.05 stays inside the slack, while one of 0.12 places the leaf anew with fresh slack.
    nodes_->tree.update(leaf, volume, kSlack);
}

void ColliderTree::Remove(Leaf leaf) {
    nodes_->tree.remove(leaf);
    // Growth is measured from the smallest size since the last rebuild: down from 100 to 40
    // leaves, the next one comes above 80.
    nodes_->leavesWhenBalanced = std::min(nodes_->leavesWhenBalanced, nodes_->tree.m_leaves);
}

std::vector<Collider*>& ColliderTree::Near(const Extent& bounds) {
    nodes_->BeginSearch();
    nodes_->tree.collideTVNoStackAlloc(nodes_->tree.m_root, ToVolume(bounds), nodes_->stack,
                                       nodes_->collector);
    return nodes_->collector.found;
}

std::vector<Collider*>& ColliderTree::Along(const Extent& start, Vec3 direction, float reach) {
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        // A direction of zero on an axis gets a huge inverse in place of a division by zero.
        inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
        signs[axis] = inverse[axis] < 0;
    }
    const btVector3 from = ToBullet(start.Center());
    const btVector3 half = ToBullet(start.Size() * 0.5f);
    nodes_->BeginSearch();
    // The line starts at the middle of `start`, and each node is widened by half its size, which
    // amounts to sweeping the whole box.
    nodes_->tree.rayTestInternal(nodes_->tree.m_root, from, from + ToBullet(direction * reach), inverse,
                                 signs, reach, -half, half, nodes_->stack, nodes_->collector);
    return nodes_->collector.found;
}

}  // namespace railhead
