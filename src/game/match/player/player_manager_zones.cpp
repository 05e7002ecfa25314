#include "base/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/common/tags.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/game_manager.h"
#include "game/match/local_player_data.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/match/ultimate_manager.h"
#include "game/modes/payload/payload_manager.h"
#include "game/modes/pickups/alpha_drop.h"
#include "game/weapons/stations/heal_tether.h"

namespace railhead {
namespace {

/// One routine of each kind at a time, whatever enters and leaves.
constexpr char kCartRoutine[] = "PayloadReplenish";
constexpr char kStationRoutine[] = "Replenish";

constexpr float kCartTick = 0.5f;
constexpr float kStationTick = 0.05f;
constexpr int kHealthPerTick = 4;
constexpr float kAmmoRate = 25;
constexpr int kChargePerCartTick = 1;

bool MatchRunning() {
    return GameManager::instance && GameManager::instance->isActive;
}

bool Tagged(const Object& object, const char* tag) {
    return object.tag == tag;
}

}  // namespace

void PlayerManager::OnTriggerEnter(Collider& other) {
    Object& volume = other.GetObject();
    if (Tagged(volume, tags::kCart)) EnterCart(other);
    if (Tagged(volume, tags::kAlphaDrop)) {
        if (const Ref<AlphaDrop> drop = volume.Get<AlphaDrop>()) {
            if (IsMine() && playerHealth && playerAmmo) {
                drop->Collect(*playerHealth, *playerAmmo);
            } else {
                drop->Collected();
            }
        }
    }
    if (IsMine() && Tagged(volume, tags::kMapBounds) && playerMove) playerMove->IsOutOfBounds(false);
}

void PlayerManager::OnTriggerStay(Collider& other) {
    if (!IsMine() || !Tagged(other.GetObject(), tags::kCart)) return;
    // Standing on the cart when the payload starts counts from then on.
    if (PayloadManager::payloadActivated() && MatchRunning() && !isOnObjective && payloadReplenishing)
        isOnObjective = true;
}

void PlayerManager::OnTriggerExit(Collider& other) {
    const Object& volume = other.GetObject();
    if (Tagged(volume, tags::kCart)) ExitCartTether();
    if (IsMine() && Tagged(volume, tags::kMapBounds) && playerMove) playerMove->IsOutOfBounds(true);
}

void PlayerManager::EnterCart(Collider& zone) {
    if (onCart_) return;
    // The dead are carried off on their respawn, and their exits never come.
    if (playerHealth && playerHealth->dead) return;
    onCart_ = true;
    if (IsMine()) {
        StartRoutine(kCartRoutine, _PayloadReplenish());
        if (PayloadManager::payloadActivated() && MatchRunning()) isOnObjective = true;
    }
    if (ParticlePool* pool = ParticlePool::instance.Get()) {
        currentPayloadTether = pool->GetPayloadTether();
        ShowBeam(*currentPayloadTether, zone.GetObject());
    }
}

void PlayerManager::ShowBeam(HealTether& tether, Object& source) {
    // PENDING(stations): the beam's ends follow the station and the avatar once the tether is built.
    tether.GetObject().SetPosition(source.Position());
    tether.GetObject().SetActive(true);
    if (AudioManager* audio = AudioManager::instance.Get())
        audio->Play3DSound(soundLayer, GetObject(), audio->replenisherActivated);
}

void PlayerManager::ExitCartTether() {
    if (!onCart_) return;
    onCart_ = false;
    payloadReplenishing = false;
    StopRoutine(kCartRoutine);
    if (currentPayloadTether) {
        currentPayloadTether->GetObject().SetActive(false);
        if (ParticlePool* pool = ParticlePool::instance.Get())
            pool->payloadTether.push_back(currentPayloadTether);
        currentPayloadTether = {};
    }
    if (IsMine()) {
        isOnObjective = false;
        if (LocalPlayerData::instance) LocalPlayerData::instance->AddObjectiveTime(objectiveTime);
        objectiveTime = 0;
    }
    if (AudioManager* audio = AudioManager::instance.Get())
        audio->Play3DSound(soundLayer, GetObject(), audio->replenisherDeActivated);
}

void PlayerManager::ExitReplenisherTether() {
    if (!currentTether) return;
    replenishing = false;
    StopRoutine(kStationRoutine);
    ReturnTethers();
}

void PlayerManager::ExitMiniReplenisherTether(Team /*team*/) {
    ExitReplenisherTether();
}

void PlayerManager::ExitAllTethers() {
    ExitReplenisherTether();
    ExitCartTether();
}

void PlayerManager::ReturnTethers() {
    ParticlePool* pool = ParticlePool::instance.Get();
    if (currentTether) {
        currentTether->GetObject().SetActive(false);
        if (pool) pool->healTether.push_back(currentTether);
        currentTether = {};
    }
    if (currentSparkle) {
        currentSparkle->SetActive(false);
        if (pool) pool->MoveFireBackToPool(*currentSparkle, pool->sparkleGreen);
        currentSparkle = {};
    }
}

void PlayerManager::Refill(int shieldAmount) {
    static_cast<void>(shieldAmount);  // PENDING(shield): the shield takes its share once it can be raised.
    if (playerHealth && playerHealth->currentHealth < playerHealth->maxHealth)
        playerHealth->ReplenishHealth(kHealthPerTick);
    if (playerAmmo && playerAmmo->currentAmmo < playerAmmo->maxAmmo) playerAmmo->ReplenishAmmo(kAmmoRate);
}

Routine PlayerManager::_PayloadReplenish() {
    payloadReplenishing = true;
    while (payloadReplenishing) {
        Refill(15);
        if (PayloadManager::payloadActivated() && UltimateManager::instance)
            UltimateManager::instance->AddUltimateProgress(kChargePerCartTick);
        co_await Seconds(kCartTick);
    }
}

Routine PlayerManager::_Replenish() {
    replenishing = true;
    while (replenishing) {
        Refill(kHealthPerTick);
        co_await Seconds(kStationTick);
    }
}

}  // namespace railhead
