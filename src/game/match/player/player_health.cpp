/*
 * Carries a hit from the dealer's client to the victim's owner, and the outcome back to everyone.
 * TakeDamage runs where the hit was judged and calls _TakeDamage or _TakeShieldDamage on the
 * owner's copy, which subtracts it. At zero health Killed runs there, tells the others through
 * _Killed outside training, and starts the wait that leads through StartRespawn to _Respawn on all
 * clients. `dead` gates this path: Fall sets it and _Respawn clears it. Other copies learn the
 * health from the state stream and from _UpdateHealth.
 */
#include "game/match/player/player_health.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/effects/ribbon.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/view/vignette.h"
#include "game/backend/gateway/title_data.h"
#include "game/frontend/developer/developer_settings.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/audio/vibrations_manager.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/game_manager.h"
#include "game/match/hud/damage_text.h"
#include "game/match/hud/hit_direction_manager.h"
#include "game/match/hud/kill_feed_manager.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/match/player/player_shield.h"
#include "game/match/ultimate_manager.h"
#include "game/modes/training/dummy.h"
#include "game/weapons/flame/fire.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

// Seconds from Killed to StartRespawn.
constexpr float kRespawnTime = 3;
/// What a respawn gives, whatever the title data says the most is.
constexpr int kRespawnHealth = 100;
/// Damage numbers scatter this far from the hit point each way.
constexpr float kNumberScatter = 0.4f;
/// Where a pickup left by the dead lies.
constexpr float kDropHeight = 5.75f;
/// Stands for a cause that is not in the weapon index, such as a test volume.
constexpr std::uint8_t kUnlistedWeapon = 0xFF;

constexpr float kVignetteRest = 0.35f;
constexpr float kVignettePeak = 0.7f;
// Seconds for each half, so a whole pulse lasts 0.6.
constexpr float kVignetteHalfPulse = 0.3f;

// The player at this client, who need not own the avatar that the code is running on; OwnerActor
// gives that one.
int LocalActor() {
    return Rooms().LocalPlayer().Actor();
}

bool IsTraining() {
    const GameManager* game = GameManager::instance.Get();
    return game && game->training;
}

}  // namespace

void PlayerHealth::OnCreate() {
    if (const std::optional<int> configured = title::Integer(title::kMaxHealth)) maxHealth = *configured;
    playerManager = GetObject().GetInParents<PlayerManager>();
    playerMove = GetObject().GetInParents<PlayerMove>();
    if (IsMine()) {
        // A positive health kept in the GameManager is taken over together with its shield count;
        // zero means nothing was kept, and the avatar starts full.
        if (const GameManager* game = GameManager::instance.Get(); game && game->currentHealth > 0) {
            currentHealth = game->currentHealth;
            currentShieldHealth = game->currentShieldHealth;
        } else {
            currentHealth = maxHealth;
        }
    }
    if (GetObject().Get<Dummy>()) dummy = true;
    // Comes after the owner's branch, so that a dummy starts full even when the GameManager holds
    // a health.
    if (dummy) currentHealth = maxHealth;
    UpdateHealthBar();
}

void PlayerHealth::DeclareCalls(CallTable& calls) const {
    // Any shooter may report a hit; only the avatar's owner decides death and respawn.
    calls.Add<&PlayerHealth::_TakeDamage>("_TakeDamage", From::Anyone);
    calls.Add<&PlayerHealth::_TakeShieldDamage>("_TakeShieldDamage", From::Anyone);
    calls.Add<&PlayerHealth::_UpdatePlayerWeHaveTakenDamageFrom>("_UpdatePlayerWeHaveTakenDamageFrom",
                                                                 From::Anyone);
    calls.Add<&PlayerHealth::_SetOnFire>("_SetOnFire", From::Anyone);
    calls.Add<&PlayerHealth::_UpdateHealth>("_UpdateHealth", From::Anyone);
    calls.Add<&PlayerHealth::_Killed>("_Killed", From::Owner);
    calls.Add<&PlayerHealth::_Respawn>("_Respawn", From::Owner);
}

// Only the health is streamed. ReadState must read the same values in the same order, so a field
// added here needs its counterpart there.
void PlayerHealth::WriteState(StateWriter& state) {
    state.Write(currentHealth);
}

void PlayerHealth::ReadState(StateReader& state) {
    currentHealth = state.ReadInt();
    // Moves the bar over the head on copies that do not own the avatar.
    UpdateHealthBar();
}

// The dealer's side.

void PlayerHealth::TakeDamage(float amount, std::uint8_t weapon, Vec3 direction, Vec3 hitpoint, bool ultimate,
                              bool shield) {
    const std::uint8_t hit = ToByte(amount);
    const std::uint8_t local = static_cast<std::uint8_t>(LocalActor());
    if (!dead) {
        // Fire goes to all clients because each lights its own effect. It is sent before the dummy
        // test, so dummies burn too, while a hit on a shield ignites nobody.
        if (!shield && weapon == weapon_bytes::kFlame) Call<&PlayerHealth::_SetOnFire>(Target::All, local, 0);
        if (!shield && weapon == weapon_bytes::kUltimateFlame)
            Call<&PlayerHealth::_SetOnFire>(Target::All, local, 1);
        // A training dummy keeps its own count, on the client that controls it; its owner is told nothing.
        if (dummy && IsMine()) {
            if (const Ref<Dummy> target = GetObject().Get<Dummy>())
                target->DamageDummy(hit, weapon, LocalActor());
        }
        if (!dummy) {
            if (shield) {
                Call<&PlayerHealth::_TakeShieldDamage>(Target::Owner, hit, weapon, LocalActor(), hitpoint,
                                                       ultimate);
            } else {
                Call<&PlayerHealth::_TakeDamage>(Target::Owner, hit, weapon, LocalActor(), direction,
                                                 hitpoint, ultimate);
            }
        }
    }
    // Outside the test for `dead`, and not sent: the number appears on the dealer's client alone,
    // even for a hit on a fallen avatar.
    ShowDamageNumber(amount, hitpoint);
}

void PlayerHealth::TakeDamage(float amount, std::string_view weapon) {
    if (dead || dummy) return;
    log::Debug("{} hurts {}", weapon, GetObject().name);
    // The zero vector tells ShowImpact that there is no hit point, so this harm shows no impact.
    Call<&PlayerHealth::_TakeDamage>(Target::Owner, ToByte(amount), kUnlistedWeapon, LocalActor(),
                                     GetObject().Position(), Vec3(0), false);
}

void PlayerHealth::HurtSelf(std::uint8_t amount, std::uint8_t weapon) {
    if (!IsMine()) return;
    // Called directly rather than over the network, as this is already the owner's copy. Naming
    // the owner as attacker passes the team test in TakesHitFrom and keeps the hit out of the
    // assist tally.
    _TakeDamage(amount, weapon, OwnerActor(), GetObject().Position(), Vec3(0), false);
}

void PlayerHealth::ShowDamageNumber(float amount, Vec3 hitpoint) {
    ParticlePool* pool = ParticlePool::instance.Get();
    if (!pool) return;
    DamageText& number = pool->GetDamageText();
    if (number.amount) number.amount->SetText(fmt::format("{}", ToInt(amount)));
    // Off and on again, so that a number still active from an earlier hit counts as newly enabled.
    number.GetObject().SetActive(false);
    number.GetObject().SetActive(true);
    const Vec3 scatter{RandomRange(-kNumberScatter, kNumberScatter),
                       RandomRange(-kNumberScatter, kNumberScatter),
                       RandomRange(-kNumberScatter, kNumberScatter)};
    number.GetObject().SetPosition(hitpoint + scatter);
}

// The owner's side.

bool PlayerHealth::TakesHitFrom(int actor) const {
    if (!IsMine() || dead || dummy) return false;
    // Shots that a team-mate's client has misjudged hurt nobody; an attacker who has left still counts.
    const Ref<RoomPlayer> attacker = Rooms().CurrentRoom().FindPlayer(actor);
    const Ref<RoomPlayer> owner = Owner();
    // Harm done to oneself counts too, so it must be let through before the teams are compared: an
    // avatar is always in its own team.
    if (!attacker || !owner || actor == owner->Actor()) return true;
    // An attacker without a team can hurt anyone, which keeps hits working where no teams are set.
    return attacker->GetTeam() == Team::None || attacker->GetTeam() != owner->GetTeam();
}

void PlayerHealth::_TakeDamage(std::uint8_t amount, std::uint8_t weapon, int actor, Vec3 direction,
                               Vec3 hitpoint, bool ultimate) {
    if (!TakesHitFrom(actor)) return;
    // Booked before the death test, so that the lethal hit counts toward this life's assist and no further.
    BookHit(static_cast<std::uint8_t>(actor), amount);
    // May dip below zero, as 30 - 45 = -15; the next step sets it to 0 before anything shows or
    // streams it.
    if (currentHealth >= 1) currentHealth -= amount;
    if (currentHealth <= 0) {
        currentHealth = 0;
        // Sets `dead` through Fall, yet the steps below still run, so the lethal hit gets its
        // impact, sound and an empty bar.
        Killed(weapon, actor);
    }
    // A burn hurts again and again; without this test its hits would keep raising direction
    // markers.
    if (weapon != weapon_bytes::kBurn) {
        if (HitDirectionManager* markers = HitDirectionManager::instance.Get())
            markers->ActivateHitDirectionMarker(direction);
    }
    ShowImpact(hitpoint, ultimate);
    UpdateHealthBar();
    if (VibrationsManager* haptics = VibrationsManager::instance.Get()) haptics->LightImpact();
    // One pulse at a time: two routines would both write the softness. A hit during a pulse
    // neither restarts nor lengthens it.
    if (!vigFadeStarted) StartRoutine("PulseVignette", PulseVignette());
    if (UIAudioManager* audio = UIAudioManager::instance.Get()) audio->PlayDamageReceived();
}

void PlayerHealth::_TakeShieldDamage(std::uint8_t amount, std::uint8_t /*weapon*/, int actor, Vec3 hitpoint,
                                     bool ultimate) {
    if (!TakesHitFrom(actor)) return;
    // Never falls below zero: 250 - 40 leaves 210, while 30 - 45 leaves 0. The surplus of 15 is
    // dropped, not taken from the health, so a shield hit cannot kill.
    currentShieldHealth =
        currentShieldHealth >= 1 && currentShieldHealth - amount > 0 ? currentShieldHealth - amount : 0;
    ShowImpact(hitpoint, ultimate);
    UpdateHealthBar();
    if (UIAudioManager* audio = UIAudioManager::instance.Get()) audio->PlayShieldDamageReceived();
}

// Books a hit toward the assist without subtracting anything.
void PlayerHealth::_UpdatePlayerWeHaveTakenDamageFrom(std::uint8_t attacker, std::uint8_t amount) {
    if (IsMine() && !dead) BookHit(attacker, amount);
}

void PlayerHealth::BookHit(std::uint8_t attacker, std::uint8_t amount) {
    // Both callers run on the owner's copy, so the local actor is the victim, who cannot assist in
    // their own death. Both sides are compared as bytes because the attacker arrives as one.
    if (attacker == static_cast<std::uint8_t>(LocalActor())) return;
    accomplices.Book(attacker, amount);
}

// Empties the tally as it reads it, so that the next life starts with no helpers. Call it once per
// death and keep the result, as Killed does for the feed and the call.
int PlayerHealth::GetAccomplace(int killer) {
    const int accomplice = accomplices.Accomplice(killer);
    accomplices.Clear();
    return accomplice;
}

void PlayerHealth::ShowImpact(Vec3 hitpoint, bool ultimate) {
    ParticlePool* pool = ParticlePool::instance.Get();
    if (!pool || hitpoint == Vec3(0)) return;
    Object& impact = ultimate ? pool->GetProjectileUltimateCollision() : pool->GetPlayerProjectileCollision();
    impact.SetPosition(hitpoint);
    impact.SetActive(true);
}

// Runs on the owner's copy only. What it switches off in PlayerMove and the UltimateManager is
// given back in StartRespawn, so a new restriction added here needs its release there.
void PlayerHealth::Killed(std::uint8_t weapon, int attacker) {
    log::Info("I have been killed");
    StartRoutine("RespawnLater", RespawnLater());
    Fall();
    if (playerMove) {
        playerMove->disable = true;
        playerMove->readyToFire = false;
    }
    if (!IsTraining()) {
        const int victim = OwnerActor();
        const int accomplice = GetAccomplace(attacker);
        // The owner writes its own feed here and sends the call to the others only, so no client
        // lists the death twice.
        if (KillFeedManager* feed = KillFeedManager::instance.Get())
            feed->UpdateKillFeed(victim, attacker, accomplice, weapon);
        Call<&PlayerHealth::_Killed>(Target::Others, victim, attacker, accomplice, weapon);
    }
    // A carried flag falls where its carrier does.
    if (DeveloperSettings::instance && DeveloperSettings::instance->isDeveloper && playerManager)
        playerManager->DropFlag();
    if (UltimateManager* ultimate = UltimateManager::instance.Get()) {
        ultimate->DeactivateUltimate();
        ultimate->ActivateUltimateButton(false);
    }
    // Each client keeps its own player's score: the death is counted here, the kill and the assist
    // in _Killed on the clients of those who earned them.
    if (playerManager) playerManager->IncrementDeath();
    LeaveDrop();
    if (UIAudioManager* audio = UIAudioManager::instance.Get()) audio->PlayDeath();
    // Neither item can be placed by the dead.
    if (playerManager) playerManager->CancelBlueprints();
}

void PlayerHealth::_Killed(int victim, int attacker, int accomplice, std::uint8_t weapon) {
    log::Info("Somebody killed this player");
    // A copy that has already fallen ignores a repeated message, which would otherwise count the
    // kill again.
    if (dead) return;
    Fall();
    if (KillFeedManager* feed = KillFeedManager::instance.Get())
        feed->UpdateKillFeed(victim, attacker, accomplice, weapon);
    const int local = LocalActor();
    if (GameManager* game = GameManager::instance.Get();
        game && game->localPlayerManager && local != victim) {
        // Either a kill or an assist, never both for one death.
        if (attacker == local) {
            game->localPlayerManager->IncrementKills(weapon);
        } else if (accomplice == local) {
            game->localPlayerManager->IncreamentAssists();
        }
    }
    // Not networked: each client takes a drop from its own pool and places it where its own copy
    // of the avatar stands.
    LeaveDrop();
    if (playerManager && playerManager->playerCanvas) playerManager->playerCanvas->SetActive(false);
}

// Shared by Killed on the owner and _Killed elsewhere, so only steps that every client needs
// belong here. The trail and the body stay off until _Respawn.
void PlayerHealth::Fall() {
    dead = true;
    onFire = false;
    if (playerManager && playerManager->anim) playerManager->anim->SetTrigger("Killed");
    if (playerManager && playerManager->playerShield) playerManager->playerShield->ActivateShield(false);
    if (playerManager && playerManager->trailRenderer) playerManager->trailRenderer->SetEnabled(false);
    // The body goes, and with it every exit from the zones it stood in.
    if (playerManager) playerManager->ExitAllTethers();
    if (const Ref<CharacterController> body = GetObject().Get<CharacterController>()) body->SetEnabled(false);
}

void PlayerHealth::LeaveDrop() {
    ParticlePool* pool = ParticlePool::instance.Get();
    if (!pool) return;
    Object& drop = pool->GetAlphaDrop();
    const Vec3 at = GetObject().Position();
    // Takes x and z from the avatar and a fixed height: a death at (3, 0, -8) leaves the drop at
    // (3, 5.75, -8).
    drop.SetPosition({at.x, kDropHeight, at.z});
    drop.SetActive(true);
}

Routine PlayerHealth::RespawnLater() {
    co_await Seconds(kRespawnTime);
    StartRespawn();
}

void PlayerHealth::StartRespawn() {
    log::Info("START_RESPAWN");
    // Only the owner may pick the point; otherwise each client would draw a random one of its own.
    if (!IsMine()) return;
    GameManager* game = GameManager::instance.Get();
    // Without a GameManager the avatar comes back where it fell.
    const Vec3 point = game ? game->GetRandomSpawnPoint(GameManager::LocalTeam()) : GetObject().Position();
    // Sent to all, the owner included, so every copy is restored by the same code at the same
    // point.
    Call<&PlayerHealth::_Respawn>(Target::All, point);
    if (playerMove) {
        playerMove->disable = false;
        playerMove->RespawnReset();
    }
    if (playerManager && playerManager->playerAmmo) playerManager->playerAmmo->RestoreAmmo();
    if (UltimateManager* ultimate = UltimateManager::instance.Get()) {
        ultimate->DeactivateUltimate();
        ultimate->ActivateUltimateButton(true);
    }
}

void PlayerHealth::_Respawn(Vec3 point) {
    log::Info("RESPAWN CALLED");
    if (playerManager && playerManager->trailRenderer) {
        playerManager->trailRenderer->Clear();
        playerManager->trailRenderer->SetEnabled(true);
    }
    if (playerManager && playerManager->anim) playerManager->anim->SetTrigger("Respawn");
    // With a configured maximum of 150 the avatar returns with 100, and the bar stands at two
    // thirds.
    currentHealth = kRespawnHealth;
    onFire = false;
    currentShieldHealth = maxShieldHealth;
    // Moved while the body is still off from Fall; the controller is switched on only once the
    // avatar stands at its new place.
    GetObject().SetPosition(point);
    // The jump to the spawn point is no distance walked.
    if (playerManager) playerManager->lastPosition = point;
    if (const Ref<CharacterController> body = GetObject().Get<CharacterController>()) body->SetEnabled(true);
    // From here on TakesHitFrom accepts hits again.
    dead = false;
    UpdateHealthBar();
    if (playerManager && playerManager->playerCanvas) playerManager->playerCanvas->SetActive(true);
    // Takes the team afresh from the owner, and with it the layer and the colours.
    if (playerManager) playerManager->CheckTeam();
}

// Runs on every client. An avatar carries one fire at a time: while it burns, a further hit
// changes neither the effect nor the attacker to whom the burn belongs, even if it comes from the
// ultimate.
void PlayerHealth::_SetOnFire(std::uint8_t attacker, std::uint8_t ultimate) {
    if (onFire) {
        // A fresh hit restarts the count; the burn keeps its rhythm.
        if (currentFire) currentFire->timer = 0;
        return;
    }
    ParticlePool* pool = ParticlePool::instance.Get();
    if (!pool) return;
    Object& effect = ultimate == 1 ? pool->GetUltimateFireParticle() : pool->GetFireParticle();
    const Ref<Fire> fire = effect.Get<Fire>();
    // Tested before `onFire` is set, so that a failure leaves the avatar able to catch fire later.
    if (!fire)
        return log::Error("The fire effect {} has no Fire to burn {}", effect.Path(), GetObject().Path());
    fireOwner = attacker;
    onFire = true;
    effect.SetParent(&GetObject(), Keep::LocalPose);
    effect.SetLocalPosition({});
    // The attacker and the victim are filled in before the effect is activated, so the fire never
    // runs without them.
    fire->attacker = attacker;
    fire->playerHealth = *this;
    currentFire = fire;
    fireParticles = effect;
    effect.SetActive(true);
}

void PlayerHealth::OnDestroy() {
    // A burn in progress goes back to the pool rather than with the avatar; at a scene's end both go.
    const Ref<Fire> fire = std::exchange(currentFire, {});
    onFire = false;
    fireParticles = {};
    if (fire && ParticlePool::instance && !ParticlePool::instance->GetObject().IsDoomed())
        fire->ReturnToPool();
}

void PlayerHealth::_UpdateHealth(int health) {
    // A heal that arrives after the death must not give a fallen avatar health; _Respawn sets it
    // anew.
    if (dead) return;
    currentHealth = health;
    UpdateHealthBar();
}

// Heals and regeneration.

void PlayerHealth::ReplenishHealth(int amount) {
    // The amount is read as a signed byte, so it has to lie between 0 and 127 to count as given.
    // At 90 of 100, a heal of 20 stops at 100. No call is sent; other copies get the result from
    // the state stream.
    currentHealth = std::min(maxHealth, currentHealth + static_cast<std::int8_t>(amount & 0xFF));
    UpdateHealthBar();
}

void PlayerHealth::RestoreHealth() {
    currentHealth = maxHealth;
    UpdateHealthBar();
    // This copy is already up to date, so only the others are told.
    Call<&PlayerHealth::_UpdateHealth>(Target::Others, currentHealth);
}

void PlayerHealth::Update() {
    if (!isRegeneratingHealth) return;
    // The fraction is dropped each frame, not saved up: at 0.02 seconds a frame, a rate of 120
    // gives 2.4 and adds 2.
    currentHealth = std::min(maxHealth, currentHealth + ToInt(DeltaTime() * regenRate));
    // Sent to all, so that this copy's bar is redrawn in _UpdateHealth as well. It goes out on
    // each frame while regeneration is on, even at full health.
    Call<&PlayerHealth::_UpdateHealth>(Target::All, currentHealth);
}

void PlayerHealth::UpdateHealthBar() {
    // A maximum of zero gives an empty bar instead of a division by zero. Health above the
    // maximum, such as 100 of 80, is clamped to a full one.
    const float fill = maxHealth > 0 ? static_cast<float>(currentHealth) / static_cast<float>(maxHealth) : 0;
    if (HealthBar) HealthBar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
    // Only the player's own avatar writes the HUD; a dummy never does.
    const GameManager* game = GameManager::instance.Get();
    if (dummy || !game || !IsMine()) return;
    if (game->HUDHealthBar) game->HUDHealthBar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
    // Pads to two digits, so 7 reads 07.
    if (game->HUDHealthText) game->HUDHealthText->SetText(fmt::format("{:02}", currentHealth));
}

// Each half moves the softness evenly over 0.3 seconds: 0.15 seconds into the first, the fraction
// is 0.5 and the softness 0.35 + 0.35 * 0.5 = 0.525.
Routine PlayerHealth::PulseVignette() {
    vigFadeStarted = true;
    // Up for the first half, down for the second.
    for (int half = 0; half < 2; ++half) {
        const float from = half == 0 ? kVignetteRest : kVignettePeak;
        const float to = half == 0 ? kVignettePeak : kVignetteRest;
        float elapsed = 0;
        float fraction = 0;
        while (fraction < 1) {
            elapsed += DeltaTime();
            // Capped at 1, so a long frame cannot overshoot and each half ends exactly on its
            // target.
            fraction = std::min(elapsed / kVignetteHalfPulse, 1.0f);
            SetVignette(from + (to - from) * fraction);
            co_await NextFrame();
        }
    }
    // Cleared only after the second half, which lets the next hit start a new pulse from rest.
    vigFadeStarted = false;
}

void PlayerHealth::SetVignette(float softness) {
    const GameManager* game = GameManager::instance.Get();
    // Without a vignette to write to, the pulse still runs its course and changes nothing.
    if (game && game->mobilePP) game->mobilePP->softness = softness;
}

}  // namespace railhead
