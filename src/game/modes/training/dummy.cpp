/*
 * Takes a practice target through damage, death and revival. DamageDummy lowers the shared
 * PlayerHealth and calls Die at zero, which sets the dead flag, leaves a drop, reports the kill
 * and, if respawn is set, starts the countdown that ends in RespawnDummy. The dead flag ties these
 * together: it blocks further damage until the revival clears it, and AssaultRifleDummy watches it
 * to stop and resume walking.
 */
#include "game/modes/training/dummy.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/common/tags.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/hud/kill_feed_manager.h"
#include "game/match/player/player_health.h"
#include "game/matchmaking/data_extensions.h"
#include "game/modes/pickups/alpha_drop.h"
#include "game/modes/training/shoot_tutorial.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

/// Where a drop lies, as for a player.
constexpr float kDropHeight = 5.75f;
/// The revival's offsets on each axis are drawn from this, the upper bound never.
constexpr int kNearestOffset = -2;
constexpr int kOffsetBound = 2;

}  // namespace

void Dummy::Start() {
    playerHealth = GetObject().Get<PlayerHealth>();
    if (playerHealth) {
        playerHealth->currentHealth = playerHealth->maxHealth;
        playerHealth->UpdateHealthBar();
    }
    startPosition = GetObject().Position();
    ShowCountdown(false);
}

// Hits on a dead dummy are ignored, so one death is reported once. A hit of 20 on 20 health leaves
// 0 and kills; the bar is redrawn after either outcome.
void Dummy::DamageDummy(std::uint8_t amount, std::uint8_t weapon, int actor) {
    if (!playerHealth || playerHealth->dead) return;
    if (playerHealth->currentHealth > 0) playerHealth->currentHealth -= amount;
    if (playerHealth->currentHealth <= 0) {
        playerHealth->currentHealth = 0;
        Die(weapon, actor);
    }
    playerHealth->UpdateHealthBar();
}

// Needs playerHealth, which DamageDummy has checked. The collider goes off here and comes back in
// RespawnDummy.
void Dummy::Die(std::uint8_t weapon, int actor) {
    if (KillFeedManager* feed = KillFeedManager::instance.Get())
        feed->UpdateKillFeed(GetObject().name, actor, weapon);
    if (const Ref<Animator> animator = GetObject().Get<Animator>()) animator->SetTrigger("Killed");
    if (const Ref<CapsuleCollider> body = GetObject().Get<CapsuleCollider>()) body->SetEnabled(false);
    playerHealth->dead = true;
    if (respawn) StartRoutine("RespawnCountdown", RespawnCountdown());
    LeaveDrop();
    if (UIAudioManager* sounds = UIAudioManager::instance.Get()) sounds->PlayKill();
    if (shootTutorial) {
        switch (dummyId) {
            case 1:
                shootTutorial->Dummy1Killed();
                break;
            case 2:
                shootTutorial->Dummy2Killed();
                break;
            case 3:
                shootTutorial->Dummy3Killed();
                break;
            default:
                break;
        }
    }
    // So that the scoreboard counts it.
    DataExtensions::AddKills(Rooms().LocalPlayer());
}

void Dummy::LeaveDrop() {
    ParticlePool* pool = ParticlePool::instance.Get();
    if (!pool) return;
    Object& drop = pool->GetAlphaDrop();
    const Vec3 at = GetObject().Position();
    drop.SetPosition({at.x, kDropHeight, at.z});
    drop.SetActive(true);
}

void Dummy::ShowCountdown(bool shown) {
    if (!respawnTimer) return;
    if (Object* display = respawnTimer->GetObject().Parent()) display->SetActive(shown);
}

// One second into the four, 3 remain and the fill is 1 - 3/4 = 0.25. Without a timer image the
// wait still runs and the dummy still revives.
Routine Dummy::RespawnCountdown() {
    ShowCountdown(true);
    float remaining = kRespawnSeconds;
    while (remaining >= 0) {
        remaining -= DeltaTime();
        if (respawnTimer) respawnTimer->fillAmount = 1 - remaining / kRespawnSeconds;
        co_await NextFrame();
    }
    ShowCountdown(false);
    RespawnDummy();
}

void Dummy::RespawnDummy() {
    if (!IsMine() || !playerHealth) return;
    if (const Ref<Animator> animator = GetObject().Get<Animator>()) animator->SetTrigger("Respawn");
    playerHealth->currentHealth = playerHealth->maxHealth;
    playerHealth->dead = false;
    playerHealth->onFire = false;
    playerHealth->UpdateHealthBar();
    // Drawn around the starting place and not the place of death, so repeated revivals do not
    // drift away. The collider comes on after the move, when the body is already at its new place.
    GetObject().SetPosition(GetRandomSpawnPoint(startPosition));
    if (const Ref<CapsuleCollider> body = GetObject().Get<CapsuleCollider>()) body->SetEnabled(true);
}

// From (10, 0, 5), draws of -2 and 1 give (8, 0, 6). The height is kept, and two draws of 0 give
// the same point back.
Vec3 Dummy::GetRandomSpawnPoint(Vec3 currentPos) {
    const int i = RandomRange(kNearestOffset, kOffsetBound);
    const int k = RandomRange(kNearestOffset, kOffsetBound);
    return {currentPos.x + static_cast<float>(i), currentPos.y, currentPos.z + static_cast<float>(k)};
}

// AssaultRifleDummy calls this at death and revival; a dummy with no agent is left as it is.
void Dummy::ToggleNavMeshAgent(bool toggle) {
    if (const Ref<NavAgent> agent = GetObject().Get<NavAgent>()) agent->SetEnabled(toggle);
}

void Dummy::OnTriggerEnter(Collider& other) {
    if (other.GetObject().tag != tags::kAlphaDrop) return;
    if (const Ref<AlphaDrop> drop = other.GetObject().Get<AlphaDrop>()) drop->Collected();
}

}  // namespace railhead
