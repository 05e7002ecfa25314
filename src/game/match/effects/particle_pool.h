#pragma once

#include <deque>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/math.h"

namespace railhead {

class DamageText;
class HealTether;

/// Ready-made copies of the match's short-lived effects, so that hits make no objects while copies are free.
/// Each getter gives the first free one of its kind, or a new copy when none is free; an effect comes back by
/// its own callback or by the user that owns its life. Every client keeps its own.
class ParticlePool : public Behaviour {
public:
    static constexpr Instance<ParticlePool> instance{};

    // How many of each kind are made at the start, and the free ones, first in first out.
    int numberOfProjectileCollisions = 0;
    std::deque<Ref<Object>> availableProjectileCollisions;
    int numberOfProjectileUltimateCollisions = 0;
    std::deque<Ref<Object>> availableProjectileUltimateCollisions;
    int numberOfExplosions = 0;
    std::deque<Ref<Object>> availableExplosions;
    int numberOfUltimateExplosions = 0;
    std::deque<Ref<Object>> availableUltimateExplosions;
    int numberOfShotgunParticles = 0;
    std::deque<Ref<Object>> availableShotgunParticles;
    int numberOfShotgunUltimateParticles = 0;
    std::deque<Ref<Object>> availableShotgunUltimateParticles;
    int numberOfSparks = 0;
    std::deque<Ref<Object>> sparks;
    int numberOfSparksUltimate = 0;
    std::deque<Ref<Object>> sparksUltimate;
    int numberOfFire = 0;
    std::deque<Ref<Object>> fire;
    int numberOfUltimateFire = 0;
    std::deque<Ref<Object>> ultimateFire;
    int numberOfHealTether = 0;
    std::deque<Ref<HealTether>> healTether;
    int numberOfPayloadTether = 0;
    std::deque<Ref<HealTether>> payloadTether;
    int numberOfSparkleGreens = 0;
    std::deque<Ref<Object>> sparkleGreen;
    int numberOfPlayerProjectileCollisions = 0;
    std::deque<Ref<Object>> availablePlayerProjectileCollisions;
    int numberOfUltimateBlues = 0;
    std::deque<Ref<Object>> ultimateBlue;
    int numberOfUltimateReds = 0;
    std::deque<Ref<Object>> ultimateRed;
    int numberOfUltimateActivates = 0;
    std::deque<Ref<Object>> ultimateActivate;
    int numberOfAlphaDrops = 0;
    std::deque<Ref<Object>> alphaDrop;
    int numberOfBulletRays = 0;
    std::deque<Ref<Object>> bulletRays;
    int numberOfDestroyExplosions = 0;
    std::deque<Ref<Object>> availableDestroyExplosions;
    /// Made once the local team is known, turned round for Red, whose camera looks the other way.
    int numberOfDamageText = 0;
    std::deque<Ref<DamageText>> damageTexts;
    int numberOfRedDamageText = 0;
    std::deque<Ref<DamageText>> redDamageTexts;

    Object& GetProjectileCollision();
    /// Also undoes a scale that a user gave it.
    Object& GetProjectileUltimateCollision();
    Object& GetExplosionParticle();
    Object& GetUltimateExplosionParticle();
    Object& GetShotgunParticle();
    Object& GetShotgunUltimateParticle();
    /// Takes a shotgun's blast, of the ultimate when `ultimate`, and fires it off at this pose.
    void ShowShotgunBlast(Vec3 position, Quat rotation, bool ultimate = false);
    Object& GetSparksParticle();
    Object& GetSparksUltimateParticle();
    Object& GetFireParticle();
    Object& GetUltimateFireParticle();
    HealTether& GetHealTether();
    HealTether& GetPayloadTether();
    Object& GetSparkleGreen();
    Object& GetPlayerProjectileCollision();
    Object& GetUltimateSparkleBlue();
    Object& GetUltimateSparkleRed();
    Object& GetUltimateActivate();
    Object& GetAlphaDrop();
    Object& GetBulletRay();
    Object& GetDestroyExplosionParticle();
    /// Not before the local team is known.
    DamageText& GetDamageText();
    DamageText& GetRedDamageText();

    /// Ends the effect's emission; what it has emitted plays out.
    void StopFire(Object& effect);
    /// For the users that own an effect's life, once its particles are gone; they deactivate it themselves.
    void MoveFireBackToPool(Object& effect, std::deque<Ref<Object>>& list);

private:
    void OnCreate() override { instance = this; }
    void Start() override;
    Routine WaitForTeam();

    template <class Entry>
    void Fill(const char* resource, int count, std::deque<Ref<Entry>>& list, bool turnForRed = false);
    template <class Entry>
    Entry& Take(const char* resource, std::deque<Ref<Entry>>& list, bool turnForRed = false);
    Ref<Object> Copy(const char* resource, bool inactive);
    void TurnForRed(Object& number) const;
};

}  // namespace railhead
