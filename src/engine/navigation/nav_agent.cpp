/*
 * Moves an agent toward its goal one Step at a time: it renews the path when that is stale, picks
 * a heading to the next corner, bends it round other characters, then turns and walks. Plan fills
 * the path and the index of the next corner, which the later stages read. A character that hinders
 * the agent too long becomes the blocker, and following plans lead round the spot where it stood.
 * While enabled, the agent is listed in Navigation.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"

namespace railhead {
namespace {

/// The way is found anew after this time or this distance, which covers obstacles, shoves and teleports
/// alike.
constexpr float kPlanLife = 0.25f;
constexpr float kPlanReach = 1;
constexpr float kCornerReach = 0.3f;
// Nearer than this there is no usable direction, and normalizing a zero vector would give NaN.
constexpr float kArrivalReach = 0.01f;
/// The gap left when passing another character.
constexpr float kElbowRoom = 0.15f;
/// After trying this long to get past somebody, it looks for another way.
constexpr float kPatience = 1;
/// How fast that time is forgotten, against how fast it mounts up.
constexpr float kCalming = 0.1f;
/// A blocker this far off has no bearing on a new destination.
constexpr float kBlockerRange = 4;

float FlatDistance(Vec3 from, Vec3 to) {
    return glm::length(Flat(to - from));
}

bool StandsIn(const Collider& character, const Shape& spot) {
    return character.IsRunning() && Overlaps({.center = character.WorldShape().center}, spot);
}

}  // namespace

void NavAgent::OnEnable() {
    GetRuntime().Use<Navigation>().agents_.push_back(this);
}

void NavAgent::OnDisable() {
    std::erase(GetRuntime().Use<Navigation>().agents_, this);
    velocity_ = {};
}

bool NavAgent::SetDestination(Vec3 point) {
    goal_ = point;
    // Emptying the path first makes the result false when there is no mesh or no way is found.
    path_.corners.clear();
    if (FlatDistance(Feet(), blockedSpot_.center) > kBlockerRange) blocker_ = nullptr;
    if (NavMesh* mesh = GetRuntime().Use<Navigation>().Mesh()) Plan(*mesh);
    return !path_.corners.empty();
}

Vec3 NavAgent::Destination() const {
    return path_.corners.empty() ? goal_.value_or(GetObject().Position()) : path_.corners.back();
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = Feet();
    for (std::size_t i = nextCorner_; i < path_.corners.size(); ++i) {
        // The exchange passes on the previous point and moves `from` to this corner. With the next
        // corner 3 away and one more leg of 4, the sum is 7; height is ignored.
        distance += FlatDistance(std::exchange(from, path_.corners[i]), path_.corners[i]);
    }
    return distance;
}

Vec3 NavAgent::Feet() const {
    return GetObject().Position() - kUp * baseOffset;
}

void NavAgent::Plan(NavMesh& mesh) {
    plannedFrom_ = Feet();
    planAge_ = 0;
    // The blocker is forgotten once its centre has left the spot or its collider no longer runs.
    if (blocker_ && !StandsIn(*blocker_, blockedSpot_)) blocker_ = nullptr;
    // The hole exists for this one search only. It is mended straight afterwards, so other agents
    // on the same mesh do not plan round it.
    const NavMesh::Hole hole = blocker_ ? mesh.Cut(blockedSpot_) : 0;
    mesh.FindPath(plannedFrom_, *goal_, path_);
    if (hole != 0) mesh.Mend(hole);
    // Corner 0 is the start of the path, so the agent heads for corner 1 if there is one.
    nextCorner_ = path_.corners.size() > 1 ? 1 : 0;
    // A goal inside a moving obstacle would otherwise snap now to one side of it and now to the other.
    if (path_.complete) goal_ = path_.corners.back();
}

void NavAgent::Step(float seconds) {
    NavMesh* mesh = goal_ ? GetRuntime().Use<Navigation>().Mesh() : nullptr;
    if (!mesh) return;
    planAge_ += seconds;
    // Hindrance mounts by one a second and fades by a tenth, so a single character constantly in
    // the way exhausts the patience after about 1 / 0.9 = 1.1 seconds.
    hinderedFor_ = std::max(0.0f, hinderedFor_ - kCalming * seconds);
    if (planAge_ >= kPlanLife || glm::distance(Feet(), plannedFrom_) >= kPlanReach) Plan(*mesh);

    // A zero heading still goes on to Walk, which then brakes instead of stopping dead.
    const Vec3 heading = stopped_ || path_.corners.empty() ? Vec3{} : GiveWay(*mesh, Heading(), seconds);
    if (!IsZero(heading)) {
        Object& object = GetObject();
        object.SetRotation(RotateTowards(object.Rotation(), LookRotation(heading), angularSpeed * seconds));
    }
    Walk(*mesh, heading, seconds);
}

Vec3 NavAgent::Heading() {
    const Vec3 feet = Feet();
    for (; nextCorner_ + 1 < path_.corners.size(); ++nextCorner_) {
        const Vec3 corner = path_.corners[nextCorner_];
        const Vec3 leg = Flat(corner - path_.corners[nextCorner_ - 1]);
        // Negative once the feet are beyond the corner along its leg: with a leg of (2, 0, 0), the
        // corner at x = 5 and the feet at x = 6, the product is -2. An agent pushed past a corner
        // therefore does not turn back. The last corner is never skipped.
        const bool passed = glm::dot(corner - feet, leg) < 0;
        if (!passed && FlatDistance(feet, corner) > kCornerReach) break;
    }
    const Vec3 ahead = Flat(path_.corners[nextCorner_] - feet);
    return glm::length(ahead) > kArrivalReach ? glm::normalize(ahead) : Vec3{};
}

Vec3 NavAgent::GiveWay(const NavMesh& mesh, Vec3 heading, float seconds) {
    const Vec3 feet = Feet();
    const Ref<CharacterController> self = GetObject().Get<CharacterController>();
    const float girth = self ? self->WorldShape().radius : radius;
    const float room = std::max(radius, girth + kElbowRoom);
    const Shape surroundings{
        .center = feet + kUp * height / 2.0f, .halfExtents = kUp * height / 2.0f, .radius = room};
    GetRuntime().Use<Physics>().Overlap(surroundings, {LayerMask::All(), Triggers::Ignore}, neighbours_);

    for (const Ref<Collider>& neighbour : neighbours_) {
        // The path already leads round the blocker, so dodging it here as well would work against
        // the plan.
        if (neighbour == self.Get() || neighbour == blocker_ || !neighbour.As<CharacterController>())
            continue;
        const Shape other = neighbour->WorldShape();
        const Vec3 offset = Flat(other.center - feet);
        // With both radii 0.3 this is 0.3 + 0.3 + 0.15 = 0.75, so a character 0.8 to the side of
        // the heading is ignored.
        const float passing = girth + other.radius + kElbowRoom;
        const Vec3 right = Normalized(glm::cross(kUp, offset));
        const float sideways = glm::dot(offset, glm::cross(kUp, heading));
        if (glm::dot(offset, heading) <= 0 || std::abs(sideways) >= passing) continue;

        if (FlatDistance(other.center, Destination()) < passing) {
            // Somebody is standing on the destination: next to them is as near as it gets.
            if (glm::length(offset) > passing) continue;
            // Making its own position the goal ends the journey. This replaces the path, so the
            // heading worked out earlier no longer holds and the loop must not go on.
            SetDestination(feet);
            return {};
        }
        // The destination comes before this character, so there is no need to pass it.
        if (RemainingDistance() < glm::length(offset)) continue;
        NoteHindrance(*neighbour, seconds);
        const float nearerSide = sideways > 0 ? -1.0f : 1.0f;
        // The side needing the smaller detour is tried first. A side counts only if the mesh has a
        // walkable point within the elbow room of it; if neither does, the agent keeps its heading
        // toward this character.
        for (const float side : {nearerSide, -nearerSide}) {
            const Vec3 beside = feet + offset + right * side * passing;
            const auto walkable = mesh.NearestPoint(beside);
            if (walkable && FlatDistance(*walkable, beside) < kElbowRoom) return Normalized(beside - feet);
        }
    }
    return heading;
}

void NavAgent::NoteHindrance(Collider& other, float seconds) {
    hinderedFor_ += seconds;
    if (hinderedFor_ < kPatience) return;
    hinderedFor_ = 0;
    blocker_ = other;
    const Shape body = other.WorldShape();
    // The box stays where the character stands now, facing away from the agent and widened by the
    // body's radius. The next Plan cuts it out of the mesh.
    blockedSpot_ = {body.center, LookRotation(Flat(body.center - Feet())), body.halfExtents + body.radius};
}

void NavAgent::Walk(const NavMesh& mesh, Vec3 heading, float seconds) {
    const float toGo = std::max(0.0f, RemainingDistance() - stoppingDistance);
    // Braking from speed v takes v * v / (2 * acceleration), which here is half of what remains.
    // With acceleration 8 and 0.5 to go, the limit is 2, and stopping from that needs 0.25.
    const float fastestToStopFrom = std::sqrt(acceleration * toGo);
    velocity_ = MoveTowards(velocity_, heading * std::min(speed, fastestToStopFrom), acceleration * seconds);
    if (IsZero(velocity_)) return;

    const Vec3 feet = Feet();
    const auto end = mesh.Slide(feet, feet + velocity_ * seconds);
    if (!end) return;
    // Off the walkable area, it walks back rather than jumps.
    const Vec3 step = ClampLength(*end - feet, std::max(speed, glm::length(velocity_)) * seconds);
    const Ref<CharacterController> controller = GetObject().Get<CharacterController>();
    // Without a running controller the object is placed directly.
    if (controller && controller->IsRunning()) {
        controller->Move(step);
    } else {
        GetObject().SetPosition(GetObject().Position() + step);
    }
}

}  // namespace railhead
