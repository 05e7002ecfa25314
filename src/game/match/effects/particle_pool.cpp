/*
 * Keeps ready-made copies of effects in one list per template, so that most requests need no new
 * object. Start fills the lists, except those of the damage numbers, which wait until the team is
 * set. The getters go through Take, which hands out the front entry or makes an extra copy when
 * the list has run dry. An effect stays out of its list until someone pushes it back, as the
 * particle callbacks do.
 */
#include "game/match/effects/particle_pool.h"

#include "base/log.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/effects/particle_effect.h"
#include "game/match/hud/damage_text.h"
#include "game/matchmaking/match_making.h"
#include "game/weapons/stations/heal_tether.h"

namespace railhead {
namespace {

constexpr float kTeamPollSeconds = 0.5f;
constexpr char kRed[] = "Red";

// Each name is used both to fill a list and to make extra copies for it, and must be known to the
// registry as a template.
constexpr char kProjectileCollision[] = "particles/ProjectileCollision";
constexpr char kProjectileUltimateCollision[] = "particles/ProjectileUltimateCollision";
constexpr char kExplosion[] = "particles/Explosion";
constexpr char kUltimateExplosion[] = "particles/UltimateExplosion";
constexpr char kShotgunParticles[] = "particles/ShotgunParticles";
constexpr char kShotgunUltimateParticles[] = "particles/ShotgunUltimateParticles";
constexpr char kSparks[] = "particles/Sparks";
constexpr char kSparksUltimate[] = "particles/SparksUltimate";
constexpr char kFire[] = "particles/Fire";
constexpr char kUltimateFire[] = "particles/UltimateFire";
constexpr char kHealTether[] = "particles/HealTether";
constexpr char kPayloadTether[] = "particles/PayloadTether";
constexpr char kSparkleGreen[] = "particles/SparkleGreen";
constexpr char kPlayerProjectileCollision[] = "particles/PlayerProjectileCollision";
constexpr char kUltimateBlue[] = "particles/UltimateBlue";
constexpr char kUltimateRed[] = "particles/UltimateRed";
constexpr char kUltimateActivate[] = "particles/UltimateActivate";
constexpr char kAlphaDrop[] = "particles/AlphaDrop";
constexpr char kBulletRay[] = "particles/BulletRay";
constexpr char kDestroyExplosion[] = "particles/DestroyExplosion";
constexpr char kDamageText[] = "particles/DamageText";
constexpr char kRedDamageText[] = "particles/RedDamageText";

// Lists hold either plain objects or a component of them. A copy whose template lacks the
// component gets one added, so the result is always usable.
template <class Entry>
Entry& EntryOf(Object& copy) {
    if constexpr (std::is_same_v<Entry, Object>) {
        return copy;
    } else {
        const Ref<Entry> entry = copy.Get<Entry>();
        return entry ? *entry : copy.Add<Entry>();
    }
}

}  // namespace

void ParticlePool::Start() {
    Fill(kProjectileCollision, numberOfProjectileCollisions, availableProjectileCollisions);
    Fill(kProjectileUltimateCollision, numberOfProjectileUltimateCollisions,
         availableProjectileUltimateCollisions);
    Fill(kExplosion, numberOfExplosions, availableExplosions);
    Fill(kUltimateExplosion, numberOfUltimateExplosions, availableUltimateExplosions);
    Fill(kShotgunParticles, numberOfShotgunParticles, availableShotgunParticles);
    Fill(kShotgunUltimateParticles, numberOfShotgunUltimateParticles, availableShotgunUltimateParticles);
    Fill(kSparks, numberOfSparks, sparks);
    Fill(kSparksUltimate, numberOfSparksUltimate, sparksUltimate);
    Fill(kFire, numberOfFire, fire);
    Fill(kUltimateFire, numberOfUltimateFire, ultimateFire);
    Fill(kHealTether, numberOfHealTether, healTether);
    Fill(kPayloadTether, numberOfPayloadTether, payloadTether);
    Fill(kSparkleGreen, numberOfSparkleGreens, sparkleGreen);
    Fill(kPlayerProjectileCollision, numberOfPlayerProjectileCollisions, availablePlayerProjectileCollisions);
    Fill(kUltimateBlue, numberOfUltimateBlues, ultimateBlue);
    Fill(kUltimateRed, numberOfUltimateReds, ultimateRed);
    Fill(kUltimateActivate, numberOfUltimateActivates, ultimateActivate);
    Fill(kAlphaDrop, numberOfAlphaDrops, alphaDrop);
    Fill(kBulletRay, numberOfBulletRays, bulletRays);
    Fill(kDestroyExplosion, numberOfDestroyExplosions, availableDestroyExplosions);
    // The damage numbers are filled separately because their rotation depends on the team, which
    // may not be known yet.
    StartRoutine(WaitForTeam());
}

Routine ParticlePool::WaitForTeam() {
    co_await Seconds(kTeamPollSeconds);
    while (!MatchMaking::instance || !MatchMaking::instance->teamSet) {
        log::Info("waiting for team join");
        // Together with the pause this makes one check, and one log line, about every half second.
        co_await NextFrame();
        co_await Seconds(kTeamPollSeconds);
    }
    Fill(kDamageText, numberOfDamageText, damageTexts, true);
    Fill(kRedDamageText, numberOfRedDamageText, redDamageTexts, true);
}

// Copies become children of the pool's object. With inactive set, a copy is switched off whatever
// state its template is stored in, as it has to wait in a list until someone activates it.
Ref<Object> ParticlePool::Copy(const char* resource, bool inactive) {
    const auto deactivate = [](Object& copy) { copy.SetActive(false); };
    const Placement underPool{.parent = &GetObject()};
    return GetRuntime().Instantiate(resource, underPool, inactive ? Template(deactivate) : Template());
}

// Makes a half turn about the y axis for the red team and leaves other copies as they are. It is
// applied once, when a copy is made, so the team must be set by then.
void ParticlePool::TurnForRed(Object& number) const {
    if (MatchMaking::instance && MatchMaking::instance->CurrentTeamName() == kRed)
        number.SetLocalRotation(Euler(0, 180, 0));
}

template <class Entry>
void ParticlePool::Fill(const char* resource, int count, std::deque<Ref<Entry>>& list, bool turnForRed) {
    // A count of zero or less leaves the list empty, and Take then makes copies on demand.
    if (count <= 0) return;
    // Checking once up front gives a single error for the whole list instead of one for each copy.
    if (!GetRuntime().GetRegistry().FindTemplate(resource))
        return log::Error("The effect pool finds no template \"{}\"", resource);
    for (int i = 0; i < count; ++i) {
        const Ref<Object> copy = Copy(resource, true);
        if (turnForRed) TurnForRed(*copy);
        list.push_back(EntryOf<Entry>(*copy));
    }
}

// Takes from the front while returns go to the back, so the entry that has rested longest is used
// first. The pool grows to the peak demand: with 5 filled and 6 in use at once, the sixth is a new
// copy, and the list holds 6 once all are back.
template <class Entry>
Entry& ParticlePool::Take(const char* resource, std::deque<Ref<Entry>>& list, bool turnForRed) {
    while (!list.empty()) {
        const Ref<Entry> entry = list.front();
        // Popped before the test, so that a destroyed entry leaves the list as well.
        list.pop_front();
        // An entry destroyed with the parent that a user gave it is skipped.
        if (entry) return *entry;
    }
    // An extra copy comes as its template is stored.
    Ref<Object> copy = Copy(resource, false);
    // A missing template still yields an object, a bare child that is switched off, so callers can
    // use the returned reference without a check.
    if (!copy) {
        log::Error("The effect pool finds no template \"{}\"", resource);
        copy = GetObject().CreateChild(resource);
        copy->SetActive(false);
    }
    // Listed entries were turned when they were filled, so only a new copy needs it.
    if (turnForRed) TurnForRed(*copy);
    return EntryOf<Entry>(*copy);
}

Object& ParticlePool::GetProjectileCollision() {
    return Take(kProjectileCollision, availableProjectileCollisions);
}

Object& ParticlePool::GetProjectileUltimateCollision() {
    // This has to be read before Take removes the entry. A copy from the list gets a scale of 1,
    // since an earlier user may have changed it, while a new copy keeps the scale of its template.
    const bool reused = !availableProjectileUltimateCollisions.empty();
    Object& burst = Take(kProjectileUltimateCollision, availableProjectileUltimateCollisions);
    if (reused) burst.SetLocalScale(Vec3(1));
    return burst;
}

Object& ParticlePool::GetExplosionParticle() {
    return Take(kExplosion, availableExplosions);
}

Object& ParticlePool::GetUltimateExplosionParticle() {
    return Take(kUltimateExplosion, availableUltimateExplosions);
}

Object& ParticlePool::GetShotgunParticle() {
    return Take(kShotgunParticles, availableShotgunParticles);
}

Object& ParticlePool::GetShotgunUltimateParticle() {
    return Take(kShotgunUltimateParticles, availableShotgunUltimateParticles);
}

// The pose is set before the activation, so that whatever starts then starts in the right place.
// The caller gets no reference, so the return to the list is left to the effect's own callback.
void ParticlePool::ShowShotgunBlast(Vec3 position, Quat rotation, bool ultimate) {
    Object& blast = ultimate ? GetShotgunUltimateParticle() : GetShotgunParticle();
    blast.SetPosition(position);
    blast.SetLocalRotation(rotation);
    blast.SetActive(true);
}

Object& ParticlePool::GetSparksParticle() {
    return Take(kSparks, sparks);
}

Object& ParticlePool::GetSparksUltimateParticle() {
    return Take(kSparksUltimate, sparksUltimate);
}

Object& ParticlePool::GetFireParticle() {
    return Take(kFire, fire);
}

Object& ParticlePool::GetUltimateFireParticle() {
    return Take(kUltimateFire, ultimateFire);
}

// Both kinds of tether share one component type but have separate templates and lists, so a tether
// must go back to the list it came from.
HealTether& ParticlePool::GetHealTether() {
    return Take(kHealTether, healTether);
}

HealTether& ParticlePool::GetPayloadTether() {
    return Take(kPayloadTether, payloadTether);
}

Object& ParticlePool::GetSparkleGreen() {
    return Take(kSparkleGreen, sparkleGreen);
}

Object& ParticlePool::GetPlayerProjectileCollision() {
    return Take(kPlayerProjectileCollision, availablePlayerProjectileCollisions);
}

Object& ParticlePool::GetUltimateSparkleBlue() {
    return Take(kUltimateBlue, ultimateBlue);
}

Object& ParticlePool::GetUltimateSparkleRed() {
    return Take(kUltimateRed, ultimateRed);
}

Object& ParticlePool::GetUltimateActivate() {
    return Take(kUltimateActivate, ultimateActivate);
}

Object& ParticlePool::GetAlphaDrop() {
    return Take(kAlphaDrop, alphaDrop);
}

Object& ParticlePool::GetBulletRay() {
    return Take(kBulletRay, bulletRays);
}

Object& ParticlePool::GetDestroyExplosionParticle() {
    return Take(kDestroyExplosion, availableDestroyExplosions);
}

// The flag matters only for an extra copy made once the list is empty.
DamageText& ParticlePool::GetDamageText() {
    return Take(kDamageText, damageTexts, true);
}

DamageText& ParticlePool::GetRedDamageText() {
    return Take(kRedDamageText, redDamageTexts, true);
}

// This only stops the particles; putting the object back is a separate step. An object without a
// ParticleEffect is left as it is.
void ParticlePool::StopFire(Object& effect) {
    if (const Ref<ParticleEffect> particles = effect.Get<ParticleEffect>()) particles->Stop();
}

// The caller must pass the list that the effect came from, and only once per use: a second push
// would hand the same object to two users. Switching it off is also left to the caller, as in
// UltimateParticleCallback.
void ParticlePool::MoveFireBackToPool(Object& effect, std::deque<Ref<Object>>& list) {
    list.push_back(effect);
    // The local pose is kept, not the place in the world, so the effect can jump when its parent
    // changes and has to be placed again at its next use.
    effect.SetParent(&GetObject(), Keep::LocalPose);
}

}  // namespace railhead
