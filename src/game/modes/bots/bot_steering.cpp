/*
 * Drives an avatar by writing movement into `PlayerMove`, while the navigation agent supplies the
 * path and the heading. `Start` gathers the references and hands over to the subclass through
 * `Begin`; `Update` then turns changes in the player's health into single calls of `OnDeath` and
 * `OnRevival`. The subclasses' routines combine the small steps below, and share `isRunning`,
 * `isDead` and `distance` with them.
 */
#include "game/modes/bots/bot_steering.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/common/layers.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/modes/bots/bots_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr float kRunningSpeed = 1;
constexpr float kWalkingSpeed = 0.2f;
constexpr float kRunningArrival = 2;
constexpr float kWalkingArrival = 0.5f;

}  // namespace

void BotSteering::Start() {
    playerMove = GetObject().Get<PlayerMove>();
    playerHealth = GetObject().Get<PlayerHealth>();
    agent = GetObject().Get<NavAgent>();
    if (!playerMove || !agent) {
        log::Warning("A bot's avatar needs its movement and a navigation agent; it stands still");
        // `Begin` is skipped as well, so no routine starts that would use the missing reference.
        SetEnabled(false);
        return;
    }
    if (GameManager::instance) payload = GameManager::instance->payload;
    // Any team but red, no team included, takes the red layer as its opponents'.
    targetLayer = Rooms().LocalPlayer().GetTeam() == Team::Red ? layers::kBlue : layers::kRed;
    playerMove->ignore = true;
    Begin();
}

void BotSteering::Update() {
    const bool dead = playerHealth && playerHealth->dead;
    const Ref<PlayerManager> manager = GetObject().Get<PlayerManager>();
    // Comparing with the remembered `isDead` makes each hook run once per change, not on each
    // frame spent dead. A subclass that sets `isDead` in `Begin` gets `OnRevival` on its first
    // living frame.
    if (dead && !isDead) {
        if (manager) manager->ToggleNavMeshAgent(false);
        isDead = true;
        Halt();
        OnDeath();
    } else if (!dead && isDead) {
        // `Retire` clears `isBot`, so an avatar that revives after it does not get its agent
        // switched back on here.
        if (manager && BotsManager::instance && BotsManager::instance->isBot)
            manager->ToggleNavMeshAgent(true);
        isDead = false;
        OnRevival();
    }
}

bool BotSteering::IsFrozen() const {
    return playerMove->disable;
}

bool BotSteering::HasArrived() const {
    return glm::distance(GetObject().Position(), agent->Destination()) < distance;
}

Vec3 BotSteering::Near(Vec3 point) const {
    return point + kScatter * InsideUnitSphere(GetRuntime().GetRandom());
}

Vec3 BotSteering::CartPosition() const {
    return payload ? payload->Position() : GetObject().Position();
}

std::vector<Ref<Collider>> BotSteering::Opponents(float radius) const {
    return Use<Physics>().OverlapSphere(GetObject().Position(), radius, QueryFilter(LayerMask{targetLayer}));
}

bool BotSteering::IsMatchRunning() {
    return GameManager::instance && GameManager::instance->isActive;
}

void BotSteering::Halt() {
    playerMove->moveDirection = {};
}

void BotSteering::WalkOn() {
    const Vec3 forward = GetObject().Forward();
    // The height is dropped without rescaling, so a tilted avatar gets a shorter stick vector than
    // a level one.
    playerMove->moveDirection = {forward.x, 0, forward.z};
}

void BotSteering::SetPace() {
    playerMove->maxSpeed = isRunning ? kRunningSpeed : kWalkingSpeed;
    distance = isRunning ? kRunningArrival : kWalkingArrival;
}

void BotSteering::Stroll(Vec3 destination) {
    agent->SetDestination(destination);
    // Only the flag changes here. Speed and arrival distance stay as they were until the next
    // `SetPace`.
    isRunning = false;
}

void BotSteering::Face(Vec3 point) {
    const Vec3 position = GetObject().Position();
    // A point straight above or below gives no direction to turn to, so the heading is kept.
    if (IsZero(Flat(point - position))) return;
    GetObject().LookAt({point.x, position.y, point.z});
}

bool BotSteering::CountDownToRoll(int shortestDelay, int longestDelay) {
    // A delay of 10 lets ten calls pass and rolls on the eleventh.
    if (rollDelay > 0) {
        --rollDelay;
        return false;
    }
    rollDelay = RandomRange(shortestDelay, longestDelay + 1);
    playerMove->Roll();
    return true;
}

}  // namespace railhead
