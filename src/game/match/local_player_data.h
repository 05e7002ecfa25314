/*
 * Adds up the local player's figures and hands them out as plain numbers. Callers report events
 * through the Add and Increment methods and read totals through the getters; nothing here checks
 * or limits the amounts. The killstreak is kept in two counters, one for the running streak and
 * one for the best that has ended.
 */
#pragma once

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// The local player's figures of one match that the room does not keep.
class LocalPlayerData : public Behaviour {
public:
    static constexpr Instance<LocalPlayerData> instance{};

    int xpGained = 0;
    float damageDealt = 0;
    float damageBlocked = 0;
    float objectiveTime = 0;
    float distanceTravelled = 0;
    // Goes back to 0 in ResetKillstreak, which first saves it if it beats the best so far.
    int currentKillstreak = 0;
    /// Of the streaks that a death has ended.
    int highestKillstreak = 0;
    int alphaKills = 0;
    int meleeKills = 0;
    int sentryGunKills = 0;

    // Adds the amount as given, so a negative one lowers the total.
    void AddXPGained(int xp) { xpGained += xp; }
    void AddDamageDealt(float damage) { damageDealt += damage; }
    void AddDamamgedBlocked(float damage) { damageBlocked += damage; }
    void AddObjectiveTime(float time) { objectiveTime += time; }
    void AddDistanceTravelled(float distance) { distanceTravelled += distance; }
    void IncrementKillstreak() { ++currentKillstreak; }
    void ResetKillstreak();
    void IncrementAlphaKills() { ++alphaKills; }
    void IncrementMeleeKills() { ++meleeKills; }
    void IncrementSentryGunKills() { ++sentryGunKills; }

    int GetXPGained() const { return xpGained; }
    float GetDamageDealt() const { return damageDealt; }
    float GetDamageBlocked() const { return damageBlocked; }
    float GetObjectiveTime() const { return objectiveTime; }
    float GetDistanceTravelled() const { return distanceTravelled; }
    /// The streak that is still running counts too.
    int GetHighestKillstreak() const { return std::max(highestKillstreak, currentKillstreak); }
    int GetAlphaKills() const { return alphaKills; }
    int GetMeleeKills() const { return meleeKills; }
    int GetSentryGunKills() const { return sentryGunKills; }

private:
    void OnCreate() override;
    void Start() override;
};

}  // namespace railhead
