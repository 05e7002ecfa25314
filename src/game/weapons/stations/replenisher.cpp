/*
 * Runs a base station through damage, destruction and return. AddDamage sends a hit, and
 * _AddDamage lowers the health on each client. At zero DestroyReplenisher gives the rewards and
 * sends _DestroyReplenisher, which moves the zone away and starts the countdown. When that
 * expires, _ReactivateReplenisher restores everything. Health, not the destroyed flag, decides
 * here whether a hit counts.
 */
#include "game/weapons/stations/replenisher.h"

#include <string>

#include "base/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/progress/level_manager.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/countdown_timer.h"
#include "game/match/game_manager.h"
#include "game/match/hud/kill_feed_manager.h"
#include "game/match/ultimate_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

/// Where the zone goes while the station is down: far above the field, where nobody stands.
constexpr Vec3 kZoneAway{0, 500, 0};

}  // namespace

// Picks by the opponents' team, so a team that is neither Red nor Blue gives an empty reference.
Ref<replenisher> replenisher::enemyReplenisher() {
    GameManager* game = GameManager::instance.Get();
    if (!game) return {};
    switch (game->OpponentTeam()) {
        case Team::Red:
            return game->replenisherRed;
        case Team::Blue:
            return game->replenisherBlue;
        default:
            return {};
    }
}

void replenisher::DeclareCalls(CallTable& calls) const {
    calls.Add<&replenisher::_AddDamage>("_AddDamage", From::Anyone);
    calls.Add<&replenisher::_DestroyReplenisher>("_DestroyReplenisher", From::Anyone);
    calls.Add<&replenisher::_ReactivateReplenisher>("_ReactivateReplenisher", From::Master);
}

void replenisher::Start() {
    if (respawnTimer)
        respawnTimer->OnCountdownTimerHasExpired.Subscribe(*this, &replenisher::respawnTimerHasExpired);
    if (respawnTimer && respawnTimer->Text) respawnTimer->Text->SetText(kVictimName);
}

// Compares names and does not read the team field, so it does not depend on StartAfterTeamJoin
// having set it.
bool replenisher::OwnTeam() const {
    return TeamName(GameManager::LocalTeam()) == teamName;
}

void replenisher::StartAfterTeamJoin() {
    PaintSide(healthForeground, label, OwnTeam());
    // Tags and layer change on this client's copy only. The same station is therefore untagged for
    // its own team and keeps its tags for the opponents.
    if (OwnTeam()) {
        if (damageCollider) damageCollider->tag = tags::kUntagged;
        GetObject().layer = layers::kDefault;
        GetObject().tag = tags::kUntagged;
        team = GameManager::LocalTeam();
    } else {
        if (canvas) TurnForOpponents(*canvas);
        if (GameManager::instance) team = GameManager::instance->OpponentTeam();
    }
    SetFill(1);
}

void replenisher::AddDamage(std::uint8_t amount, std::uint8_t weapon) {
    // A station that is down takes no hits until _ReactivateReplenisher restores its health.
    if (health <= 0 || OwnTeam()) return;
    Call<&replenisher::_AddDamage>(Target::All, amount, Rooms().LocalPlayer().Actor(), weapon);
    ShowDamageNumber(amount);
}

void replenisher::_AddDamage(std::uint8_t amount, int actorNumber, std::uint8_t weapon) {
    // DeclareCalls admits this call from anyone, so FromAttacker is what ties the hit to the
    // player it names.
    if (!FromAttacker(actorNumber) || health <= 0) return;
    health -= amount;
    if (health <= 0) {
        health = 0;
        DestroyReplenisher(actorNumber, weapon);
    }
    accomplices.Book(actorNumber, amount);
    // With 150 of 200 left the bar shows 0.75. The casts keep the fraction even if both values are
    // whole numbers.
    SetFill(static_cast<float>(health) / static_cast<float>(maxHealth));
}

void replenisher::DestroyReplenisher(int killer, std::uint8_t weapon) {
    destroyed = true;
    // Each client of the opposing team gets the experience and the ultimate charge, whoever fired
    // the last hit. The kill sound further down is for the killer alone.
    if (!OwnTeam()) {
        if (LevelManager::instance) LevelManager::instance->AddExperienceInGame(kExperience);
        if (UltimateManager::instance) UltimateManager::instance->AddUltimateProgress(kUltimateCharge);
    }
    if (KillFeedManager::instance)
        KillFeedManager::instance->UpdateKillFeed(kVictimName, killer, GetAccomplace(killer), weapon);
    if (killer == Rooms().LocalPlayer().Actor() && UIAudioManager::instance)
        UIAudioManager::instance->PlayKill();
    Call<&replenisher::_DestroyReplenisher>(Target::All);
}

void replenisher::_DestroyReplenisher() {
    destroyed = true;
    // Moving the centre takes the zone off the players without switching the collider off;
    // reactivation puts it back at the origin of its object.
    if (sphereCollider) sphereCollider->SetCenter(kZoneAway);
    if (glowLight) glowLight->SetActive(false);
    if (respawnTimer) respawnTimer->StartTimer();
}

void replenisher::respawnTimerHasExpired() {
    ReactivateReplenisher();
}

// Registered as From::Master in DeclareCalls, unlike the other two calls.
void replenisher::ReactivateReplenisher() {
    Call<&replenisher::_ReactivateReplenisher>(Target::All);
}

void replenisher::_ReactivateReplenisher() {
    if (respawnTimer && respawnTimer->Text) respawnTimer->Text->SetText(kVictimName);
    if (sphereCollider) sphereCollider->SetCenter({});
    destroyed = false;
    // From here on AddDamage and _AddDamage accept hits again.
    health = maxHealth;
    SetFill(1);
    if (glowLight) glowLight->SetActive(true);
}

void replenisher::SetFill(float fill) {
    if (healthForeground) healthForeground->fillAmount = fill;
}

}  // namespace railhead
