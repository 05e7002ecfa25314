/*
 * Lets Bullet's impulse solver change the velocities of touching bodies without a Bullet world. In
 * each step, `Add` is called for the contacts and copies each `Motion` it meets into a pooled
 * Bullet body; `Solve` then runs the solver, writes the velocities back and empties the step's
 * lists. Positions are left alone. The patches outlive the step, so points gather as long as their
 * pair keeps touching. Motions are held by pointer and must stay where they are from `Add` to
 * `Solve`.
 */
#include "engine/physics/contact_solver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/physics/bullet_math.h"

namespace railhead {
namespace {

/// Slower impacts do not bounce, so that bodies come to rest.
constexpr float kSlowestBounce = 1.0f;
// A stored point is dropped when its two ends have drifted further apart than this.
constexpr float kPointLifeDistance = 2 * ContactSolver::kContactDistance;

/// Bodies are copied from this one, because Bullet's constructor counts in a process-wide variable.
const btRigidBody& BlankBody() {
    static const btRigidBody blank(0, nullptr, nullptr);
    return blank;
}

/// The points at which two colliders touch. They gather over several steps, which lets a box lie flat.
struct Patch {
    std::uint64_t pair = 0;
    // Set by `Add` and cleared by `Solve`; a pair not added in between loses its patch at the next
    // `Solve`.
    bool touched = false;
    btPersistentManifold points;
};

}  // namespace

struct ContactSolver::State {
    btSequentialImpulseConstraintSolver solver;
    btCollisionObject scenery;
    // A deque, because growing it at the end leaves the bodies in place, and `bodies` and the
    // manifolds point to them.
    std::deque<btRigidBody> bodyPool;
    std::vector<Motion*> motions;
    std::vector<btCollisionObject*> bodies;
    std::vector<Patch> patches;
    // Filled only in `Solve`, since `patches` may move its elements while contacts are being
    // added.
    std::vector<btPersistentManifold*> manifolds;

    btCollisionObject& BodyFor(Motion& motion) {
        // A motion has the same index in `motions`, `bodies` and `bodyPool`. One that is already
        // listed gets its body back, so all its contacts act on one velocity.
        const std::size_t index = std::ranges::find(motions, &motion) - motions.begin();
        if (index < motions.size()) return *bodies[index];

        if (index == bodyPool.size()) bodyPool.push_back(BlankBody());
        btRigidBody& body = bodyPool[index];
        // Turns off the gyroscopic forces that Bullet enables by default.
        body.setFlags(0);
        // Mass and inertia go before the transform, because setting the transform derives the
        // world inertia from them.
        body.setMassProps(motion.mass, ToBullet(Vec3(motion.inertia)));
        body.setCenterOfMassTransform(ToBullet(motion.position, motion.rotation));
        body.setLinearVelocity(ToBullet(motion.velocity));
        body.setAngularVelocity(ToBullet(motion.angularVelocity));
        motions.push_back(&motion);
        bodies.push_back(&body);
        return body;
    }

    Patch& PatchFor(std::uint64_t pair) {
        const auto known = std::ranges::find(patches, pair, &Patch::pair);
        if (known != patches.end()) return *known;
        return patches.emplace_back(Patch{
            pair, false, btPersistentManifold(nullptr, nullptr, 0, kPointLifeDistance, BT_LARGE_FLOAT)});
    }
};

ContactSolver::ContactSolver() : state_(std::make_unique<State>()) {}

ContactSolver::~ContactSolver() = default;

// Without `other`, the contact is with the scenery. A pair must name its bodies in the same order
// each step, as the kept points are stored in the space of the first and of the second.
void ContactSolver::Add(std::uint64_t pair, Motion& body, Motion* other, const Gap& gap) {
    const btCollisionObject& first = state_->BodyFor(body);
    const btCollisionObject& second = other ? state_->BodyFor(*other) : state_->scenery;
    Patch& patch = state_->PatchFor(pair);
    patch.touched = true;
    btPersistentManifold& points = patch.points;
    // Needed each time, because pool bodies are dealt out anew in each step and last step's
    // pointers may now stand for other motions.
    points.setBodies(&first, &second);

    // `gap.point` lies on the second body and the normal points to the first. With a distance of
    // -0.02, the first body's point is 0.02 back against the normal, inside the second.
    const btVector3 onFirst = ToBullet(gap.point + gap.normal * gap.distance);
    btManifoldPoint point(first.getWorldTransform().invXform(onFirst),
                          second.getWorldTransform().invXform(ToBullet(gap.point)), ToBullet(gap.normal),
                          gap.distance);
    point.m_combinedFriction = other ? (body.friction + other->friction) / 2 : body.friction;
    point.m_combinedRestitution = other ? (body.bounciness + other->bounciness) / 2 : body.bounciness;
    if (const int known = points.getCacheEntry(point); known >= 0) {
        // Replacing a nearby point keeps the impulses found for it, which gives the solver a
        // better start than a new point.
        points.replaceContactPoint(point, known);
    } else {
        points.addManifoldPoint(point);
    }
    // Older points are measured again at the bodies' present poses, and those that have come apart
    // or slid away are removed.
    points.refreshContactPoints(first.getWorldTransform(), second.getWorldTransform());
}

void ContactSolver::Solve(float seconds) {
    State& state = *state_;
    std::erase_if(state.patches, [](const Patch& patch) { return !patch.touched; });
    // Each `Add` leaves a touched patch, so with no patches there are no motions to write back
    // either.
    if (state.patches.empty()) return;

    for (Patch& patch : state.patches) {
        patch.touched = false;
        state.manifolds.push_back(&patch.points);
    }
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    settings.m_restitutionVelocityThreshold = kSlowestBounce;
    settings.m_splitImpulse = false;  // It counts in a process-wide variable.
    // Friction then acts along both directions of the contact plane rather than one.
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    state.solver.solveGroup(state.bodies.data(), static_cast<int>(state.bodies.size()),
                            state.manifolds.data(), static_cast<int>(state.manifolds.size()), nullptr, 0,
                            settings, nullptr, nullptr);

    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        state.motions[i]->velocity = FromBullet(state.bodyPool[i].getLinearVelocity());
        state.motions[i]->angularVelocity = FromBullet(state.bodyPool[i].getAngularVelocity());
    }
    // The pool keeps its bodies for reuse; `BodyFor` overwrites their state.
    state.motions.clear();
    state.bodies.clear();
    state.manifolds.clear();
}

}  // namespace railhead
