/*
 * Keeps a placed station's owner, side and health in step across clients through two remote calls.
 * OnSpawn announces the owner and team, and AddDamage only sends a hit. The health changes in
 * _AddDamage, on each client for itself, and the hit that empties it leads on to Destroy, the
 * reward and the kill feed.
 */
#include "game/weapons/stations/mini_replenisher.h"

#include "game/backend/progress/level_manager.h"
#include "game/match/game_manager.h"
#include "game/match/hud/kill_feed_manager.h"
#include "online/objects/network_object.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

void MiniReplenisher::DeclareCalls(CallTable& calls) const {
    calls.Add<&MiniReplenisher::_OnSpawn>("_OnSpawn", From::Owner);
    calls.Add<&MiniReplenisher::_AddDamage>("_AddDamage", From::Anyone);
}

// A copy made after the spawn call, for a player who came back, learns its owner from the network.
void MiniReplenisher::Start() {
    // Owner() may be empty here, and then _OnSpawn brings the owner and team instead.
    if (const Ref<RoomPlayer> placer = Owner()) TakeOwnerAndTeam(placer->Actor(), placer->GetTeam());
    Fill(foreground);
}

void MiniReplenisher::OnSpawn() {
    // The team travels as its name, which _OnSpawn turns back with TeamNamed.
    Call<&MiniReplenisher::_OnSpawn>(Target::All, Rooms().LocalPlayer().Actor(),
                                     std::string(TeamName(GameManager::LocalTeam())));
}

void MiniReplenisher::_OnSpawn(int actor, const std::string& teamName) {
    TakeOwnerAndTeam(actor, TeamNamed(teamName));
}

void MiniReplenisher::TakeOwnerAndTeam(int actor, Team ownerTeam) {
    owner = actor;
    team = ownerTeam;
    const bool ownSide = GameManager::LocalTeam() == team;
    PaintSide(foreground, label, ownSide);
    if (!ownSide) TurnForOpponents(GetObject());
}

void MiniReplenisher::AddDamage(std::uint8_t amount, std::uint8_t weapon) {
    // The local health is left alone here, so the shooter's copy also waits for the remote call.
    if (isDestroyed || GameManager::LocalTeam() == team) return;
    Call<&MiniReplenisher::_AddDamage>(Target::All, amount, weapon, Rooms().LocalPlayer().Actor());
    ShowDamageNumber(amount);
}

void MiniReplenisher::_AddDamage(std::uint8_t amount, std::uint8_t weapon, int actorNumber) {
    if (!FromAttacker(actorNumber) || isDestroyed) return;
    health -= amount;
    Fill(foreground);
    // Booked before the check for the end, so that GetAccomplace below already knows of the last
    // hit.
    accomplices.Book(actorNumber, amount);
    if (health > 0) return;
    // A hit larger than what was left is brought back to 0 before the bar is drawn again.
    health = 0;
    Fill(foreground);
    Destroy();
    // Only the client whose player fired the last hit earns the experience.
    if (actorNumber == Rooms().LocalPlayer().Actor() && LevelManager::instance)
        LevelManager::instance->AddExperienceInGame(kExperience);
    if (KillFeedManager* feed = KillFeedManager::instance.Get())
        feed->UpdateKillFeed(kVictimName, owner, actorNumber, GetAccomplace(actorNumber), weapon);
}

void MiniReplenisher::Destroy() {
    isDestroyed = true;
    // Replaced or given up by its owner while the last hit is on its way: one removal is enough.
    if (removed_) return;
    // Two flags share the work: isDestroyed turns further hits away, while removed_ keeps the
    // removal and the explosion from running twice.
    removed_ = true;
    if (IsMine()) NetworkDestroy(GetObject());
    ShowDestroyExplosion();
}

}  // namespace railhead
