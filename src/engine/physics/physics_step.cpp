/*
 * Runs one fixed step: bodies take up their poses, contacts are solved into new velocities, bodies
 * are swept along them, and the touches found are compared with those of the last step to tell
 * behaviours what began, lasted or ended. Contacts, moves and trigger tests all add to `found_`,
 * which `CompareTouches` sorts, thins out and swaps into `touches_`. The order matters: moving
 * needs the solver's velocities and its list of contacts, and callbacks come last, when the lists
 * are complete.
 */
#include <algorithm>
#include <limits>

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace railhead {
namespace {

/// How far a trigger body goes into what it pauses at, so that the two overlap and do not merely touch.
constexpr float kTriggerBite = 0.002f;

}  // namespace

Physics::Touch::Touch(Collider& one, Collider& other, const Gap& gap)
    : pair(PairOf(one, other)),
      first(&one),
      second(&other),
      trigger(one.IsTrigger() || other.IsTrigger()),
      point(gap.point),
      normal(gap.normal) {
    // The gap's normal points out of `other`, so it has to turn round when the two change places.
    if (one.serial_ < other.serial_) return;
    std::swap(first, second);
    normal = -normal;
}

std::uint64_t Physics::PairOf(const Collider& one, const Collider& other) {
    const auto [low, high] = std::minmax(one.serial_, other.serial_);
    // The earlier serial fills the upper half, so 3 and 5 give 3 * 2^32 + 5 in either order.
    // Sorting by pair thus sorts by the earlier collider, then by the later.
    return std::uint64_t{low} << std::numeric_limits<std::uint32_t>::digits | high;
}

Motion* Physics::MotionOf(const Collider& collider) {
    // Null stands for no body and for a kinematic one alike, so the solver sees both as immovable.
    // Otherwise the pointer leads into the body itself, and what the solver writes there is the
    // body's new velocity.
    return collider.body_ && !collider.body_->IsKinematic() ? &collider.body_->motion_ : nullptr;
}

void Physics::Run(Phase phase) {
    if (phase != Phase::FixedStep) return;
    Sync();
    found_.clear();
    moving_.clear();
    for (Collider* collider : colliders_) {
        if (MotionOf(*collider)) moving_.push_back(collider);
        const Layer layer = collider->GetObject().layer;
        // A new layer may change what the collider meets without its having moved, so it is
        // noticed here by comparison.
        if (std::exchange(collider->layerAtLastStep_, layer) != layer) collider->changedSinceStep_ = true;
    }

    // All bodies begin before any contact is solved, since one contact may involve two of them.
    for (Rigidbody* body : bodies_) {
        if (!body->IsKinematic()) body->BeginStep();
    }
    SolveContacts();
    for (Rigidbody* body : bodies_) {
        if (!body->IsKinematic()) MoveBody(*body);
    }
    FindTriggerTouches();
    CompareTouches();
    Report();
}

void Physics::SolveContacts() {
    for (Collider* collider : moving_) {
        if (collider->IsTrigger()) continue;
        for (Collider* other : Near(collider->shape_.Bounds().Grown(ContactSolver::kContactDistance))) {
            // Two dynamic bodies find each other, and without this the solver would get their
            // contact twice. The collider enabled first adds it.
            const bool seenFromOther = MotionOf(*other) && other->serial_ < collider->serial_;
            if (other->IsTrigger() || seenFromOther || !Meet(*collider, *other)) continue;
            const Gap gap = GapBetween(collider->shape_, other->shape_);
            if (gap.distance > ContactSolver::kContactDistance) continue;
            const Touch& touch = found_.emplace_back(*collider, *other, gap);
            // The solver gets `gap` as measured, which fits the order of the two motions here; the
            // normal in `touch` may have been reversed.
            solver_.Add(touch.pair, *MotionOf(*collider), MotionOf(*other), gap);
        }
    }
    solver_.Solve(kFixedStep);
}

void Physics::MoveBody(Rigidbody& body) {
    const Vec3 direction = Normalized(body.Velocity());
    const float reach = glm::length(body.Velocity()) * kFixedStep;
    // Without travel there is nothing to sweep, and `reach` could not serve as a divisor below.
    // The body may still spin.
    if (IsZero(direction)) return body.Advance(kFixedStep);

    // What it already touches is the solver's business, or a trigger that it is passing through.
    const auto isKnown = [&](const Touch& touch) {
        // `touches_` is sorted by pair and can be searched by halves; `found_` is not sorted until
        // `CompareTouches`.
        return touch.trigger ? std::ranges::binary_search(touches_, touch.pair, {}, &Touch::pair)
                             : std::ranges::count(found_, touch.pair, &Touch::pair) > 0;
    };
    float free = reach;
    ahead_.clear();
    for (Collider* collider : moving_) {
        if (collider->body_ != &body) continue;
        const Shape& shape = collider->shape_;
        for (Collider* other : Near(shape.Bounds().Joined(shape.Moved(direction * reach).Bounds()))) {
            if (!Meet(*collider, *other) || isKnown(Touch(*collider, *other))) continue;
            const auto impact = Sweep(shape, direction, free, other->shape_);
            if (!impact) continue;
            ahead_.emplace_back(impact->distance,
                                Touch(*collider, *other, {0, impact->point, impact->normal}));
            if (other->IsTrigger()) continue;
            // A solid collider stops where it meets the other, a trigger slightly inside: an
            // impact at 0.1 leaves 0.102 free. Triggers in the way were skipped above and do not
            // shorten the move.
            free = std::min(free, impact->distance + (collider->IsTrigger() ? kTriggerBite : 0));
        }
    }
    for (auto& [distance, touch] : ahead_) {
        // With 0.5 free, a trigger met at 0.3 counts as swept and one met at 0.498 does not. The
        // margin is twice the bite, so that whatever a trigger body pauses in is reported as an
        // ordinary enter.
        touch.swept = touch.trigger && distance < free - 2 * kTriggerBite;
        // `free` may have shrunk since the touch was noted, so those beyond the final stop are
        // dropped.
        if (distance <= free) found_.push_back(touch);
    }
    // The time is cut, not just the distance, so a body stopped after a quarter of its way also
    // makes a quarter of its turn.
    body.Advance(kFixedStep * free / reach);
    // Bodies later in the list must sweep against this one's new place.
    Sync();
}

void Physics::FindTriggerTouches() {
    Sync();
    for (const Touch& touch : touches_) {
        const bool unchanged = !touch.first->changedSinceStep_ && !touch.second->changedSinceStep_;
        // A swept touch is not carried over, because the body may have left it behind; it must be
        // found again by a test.
        if (touch.trigger && unchanged && !touch.swept) found_.push_back(touch);
    }
    for (Collider* collider : colliders_) {
        if (!collider->changedSinceStep_) continue;
        for (Collider* other : tree_.Near(collider->shape_.Bounds())) {
            // Of two that have both changed, the later one makes the test.
            if (other->changedSinceStep_ || !(collider->IsTrigger() || other->IsTrigger())) continue;
            if (Meet(*collider, *other) && Overlaps(collider->shape_, other->shape_)) {
                found_.emplace_back(*collider, *other);
            }
        }
        // Cleared only after the collider's own turn. Until then the flag makes it skip itself,
        // and it makes the earlier of two changed colliders leave the pair to the later, which
        // then finds the flag down.
        collider->changedSinceStep_ = false;
    }
}

void Physics::CompareTouches() {
    // False sorts before true, so where a pair was found twice, the touch that is not swept comes
    // first and is the one kept.
    std::ranges::sort(found_, {}, [](const Touch& touch) { return std::pair(touch.pair, touch.swept); });
    found_.erase(std::ranges::unique(found_, {}, &Touch::pair).begin(), found_.end());

    changes_.clear();
    auto old = touches_.begin();
    // Both lists are sorted by pair, so one pass merges them. Old pairs 1, 2, 4 against new pairs
    // 2, 3 give an exit for 1, a stay for 2 if it is a trigger, an enter for 3 and an exit for 4.
    // A lasting collision makes no entry.
    for (const Touch& touch : found_) {
        for (; old != touches_.end() && old->pair < touch.pair; ++old)
            changes_.emplace_back(Change::Exit, *old);
        const bool known = old != touches_.end() && old->pair == touch.pair;
        if (!known || old->trigger != touch.trigger) {
            changes_.emplace_back(touch.swept ? Change::SweptEnter : Change::Enter, touch);
        } else if (touch.trigger) {
            changes_.emplace_back(Change::Stay, touch);
        }
        if (known) ++old;
    }
    for (; old != touches_.end(); ++old) changes_.emplace_back(Change::Exit, *old);
    touches_.swap(found_);
}

void Physics::Report() {
    // What a body flew through comes before what stopped it, whose callback may well disable it.
    for (const Change turn : {Change::Exit, Change::SweptEnter, Change::Enter, Change::Stay}) {
        for (const auto& [change, touch] : changes_) {
            if (change != turn) continue;
            Collider& first = *touch.first;
            Collider& second = *touch.second;
            // A callback earlier in this loop may have disabled a collider or switched off its
            // body's detection, so each entry is checked again before it is told, exits included.
            if (PairOf(first, second) != touch.pair || !IsPresent(first) || !IsPresent(second)) continue;
            Tell(change, touch, first, second);
            Tell(change, touch, second, first);
        }
    }
}

void Physics::Tell(Change change, const Touch& touch, Collider& collider, Collider& other) {
    // The stored normal points out of `second`; turned where needed, it points out of `other` for
    // whoever is told.
    const Collision collision{other, touch.point, &other == touch.second ? touch.normal : -touch.normal};
    const auto tell = [&](Behaviour& behaviour) {
        if (change == Change::Stay) {
            behaviour.OnTriggerStay(other);
        } else if (change == Change::Exit) {
            touch.trigger ? behaviour.OnTriggerExit(other) : behaviour.OnCollisionExit(collision);
        } else {
            touch.trigger ? behaviour.OnTriggerEnter(other) : behaviour.OnCollisionEnter(collision);
        }
    };
    const char* activity = touch.trigger ? "a trigger callback" : "a collision callback";
    Object& object = collider.GetObject();
    Object& bodyObject = collider.body_ ? collider.body_->GetObject() : object;
    object.Notify(activity, tell);
    if (&bodyObject != &object) bodyObject.Notify(activity, tell);
}

}  // namespace railhead
