/*
 * Runs two Blue players against two Red ones and follows hits from the shooter's client to the
 * victim's owner and back out to everyone. Fire casts the ray on the dealer's client and calls
 * TakeDamage on the dealer's copy of the victim; the owner subtracts the damage, and the others
 * learn the new health from its stream. Tests therefore run the cluster between a shot and its
 * check, and read each client's own view through helpers such as SeenHealth and Score. Much is
 * timed: markers last one second, damage numbers two, and a respawn comes after three.
 */
#include "game/match/player/player_health.h"

#include <fmt/format.h>

#include <set>

#include "content/match/hud/combat_feedback.h"
#include "content/match/player/avatar.h"
#include "content/registry.h"
#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/view/vignette.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/damage/health.h"
#include "game/match/damage/health_reference.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/game_manager.h"
#include "game/match/hud/damage_text.h"
#include "game/match/hud/hit_direction_manager.h"
#include "game/match/local_player_data.h"
#include "game/match/player/first_hit.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/view/player_name_tag.h"
#include "game/matchmaking/data_extensions.h"
#include "game/modes/results/game_over.h"
#include "game/one_room.h"
#include "online/objects/network_object.h"
#include "online/server_link.h"
#include "protocol/rooms/messages.h"

namespace railhead::test {
namespace {

constexpr char kAvatar[] = "TestAvatar";
constexpr char kDummy[] = "TestDummy";
// The spawn points lie at z = -12 and 12, away from the starting places at -5 and 5, so a
// respawned avatar cannot be mistaken for one that never moved.
constexpr Vec3 kBlueSpawn{0, 5, -12};
constexpr Vec3 kRedSpawn{0, 5, 12};

/// Puts the avatar on its owner's side, as the player object does, and names it after its owner.
class OwnersSide : public NetworkBehaviour {
    void OnCreate() override {
        // Needs the PlayerHealth and its dummy flag to be in place already, so the template has to
        // set both while it builds the object.
        const bool dummy = GetObject().Get<PlayerHealth>()->dummy;
        // This name is the key by which AvatarOf and the dummy test find the object on any client.
        // The prefix keeps a player's dummy apart from the same player's avatar.
        GetObject().name = fmt::format("{} {}", dummy ? "Dummy" : "Avatar", OwnerActor());
        // The team is read once, at creation, which is why the fixture lets no avatar be made
        // until every client knows all the teams.
        GetObject().layer = layers::OfTeam(TeamName(Owner()->GetTeam()));
    }
};

/// The least of an avatar that can be hurt: a "Player" capsule on its side's layer, the player object's
/// references, its health and what floats over its head.
void BuildTestAvatar(Object& root) {
    root.tag = tags::kPlayer;
    root.Add<NetworkObject>();
    root.Add<OwnersSide>();
    // Reaches from the avatar's feet to 2 units above them, so a ray at chest height, 1 unit up,
    // meets the middle.
    root.Add<CapsuleCollider>([](CapsuleCollider& body) {
        body.SetRadius(0.6f);
        body.SetHeight(2);
        body.SetCenter({0, 1, 0});
    });
    // Its own set-up and steps are not what is tried here.
    PlayerManager& manager = root.Add<PlayerManager>([](PlayerManager& player) { player.SetEnabled(false); });
    const Overhead overhead = BuildOverhead(root);
    // With the manager disabled, the references that health and name tag work through are filled
    // in by hand.
    manager.playerWeapon = "assault_rifle";
    manager.playerCanvas = overhead.canvas.GetObject();
    manager.healthBar = overhead.healthBar;
    manager.playerNameTag = overhead.name;
    manager.playerHealth =
        root.Add<PlayerHealth>([&](PlayerHealth& health) { health.HealthBar = overhead.healthBar; });
}

/// The game's templates, for the effects and the feedback, and the small avatar.
std::shared_ptr<const Registry> SkirmishRegistry() {
    // A copy, so that the test templates do not end up in the game's own registry.
    auto registry = std::make_shared<Registry>(*GameRegistry());
    registry->AddTemplate(kAvatar, BuildTestAvatar);
    // The same avatar with the flag raised after the build. The flag is also what makes OwnersSide
    // name it "Dummy".
    registry->AddTemplate(kDummy, [](Object& root) {
        BuildTestAvatar(root);
        root.Get<PlayerHealth>()->dummy = true;
    });
    return registry;
}

/// Two Blue players against two Red ones, each client with the pieces of a map scene that a fight needs and
/// its own avatar.
class Skirmish : public testing::Test {
protected:
    // Widgets kept from the building of each client's screen, so that tests can read them without
    // a search. The index in huds matches the one in room.
    struct Hud {
        Ref<ui::Text> healthText;
        Ref<Object> markers;
    };

    Skirmish() {
        const Team teams[] = {Team::Blue, Team::Blue, Team::Red, Team::Red};
        const Vec3 starts[] = {{-2, 5, -5}, {2, 5, -5}, {-2, 5, 5}, {2, 5, 5}};
        // Each client sets the team of its own player; the wait below is for that to reach the
        // other three.
        for (int i = 0; i < 4; ++i) room[i].Do([&] { room[i].Rooms().LocalPlayer().SetTeam(teams[i]); });
        // All four clients must see a team on all four players. An avatar made before that would
        // take its layer from Team::None, and the layer is set only once.
        room.Await([&] {
            for (OneRoom::Member& member : room.Members()) {
                for (const Ref<RoomPlayer>& player :
                     member.Do([&] { return member.CurrentRoom().Players(); })) {
                    if (player->GetTeam() == Team::None) return false;
                }
            }
            return true;
        });
        for (int i = 0; i < 4; ++i) {
            OneRoom::Member& member = room[i];
            Hud& hud = huds.emplace_back();
            member.Build([&] { BuildMatch(member, hud); });
            member.Do([&] {
                const Ref<Object> avatar = NetworkInstantiate(kAvatar, starts[i]);
                // The GameManager is disabled here and does not spawn the player, so the local
                // avatar is entered by hand.
                GameManager::instance->localPlayer = avatar;
                GameManager::instance->localPlayerManager = avatar->Get<PlayerManager>();
            });
        }
        // Sixteen pairs of viewer and owner are checked, which lets the helpers below follow an
        // avatar reference without testing it.
        room.Await([&] {
            for (OneRoom::Member& viewer : room.Members()) {
                for (OneRoom::Member& owner : room.Members()) {
                    if (!AvatarOf(viewer, owner)) return false;
                }
            }
            return true;
        });
    }

    static void BuildMatch(OneRoom::Member& member, Hud& hud) {
        Scene& scene = member.client.GetRuntime().GetScenes().Persistent();
        Object& match = scene.Create("Match");
        // Disabled, so that it serves as a holder of the spawn points, vignette and HUD references
        // without running a match of its own.
        GameManager& game = match.Add<GameManager>([](GameManager& manager) { manager.SetEnabled(false); });
        game.spawnPointsBlue = scene.Create("SpawnPointsBlue");
        // One point for each side, which makes the place of a respawn predictable but for its
        // small offset.
        game.spawnPointsBlue->CreateChild("Point", kBlueSpawn);
        game.spawnPointsRed = scene.Create("SpawnPointsRed");
        game.spawnPointsRed->CreateChild("Point", kRedSpawn);
        game.mobilePP = match.Add<Vignette>();
        game.HUDHealthBar = kit::AddBar(*member.screen, "HUDHealthBar", kit::kOwnSide);
        game.HUDHealthText = kit::AddLabel(*member.screen, "100");
        hud.healthText = game.HUDHealthText;
        hud.markers = kit::AddGroup(*member.screen, "HitMarkers").GetObject();
        // The parent is handed over in the callback of Add, along with the creation of the
        // component.
        match.Add<HitDirectionManager>(
            [&](HitDirectionManager& markers) { markers.markersParent = hud.markers; });
        match.Add<ParticlePool>();
        match.Add<LocalPlayerData>();
        match.Add<PlayerHealthReference>();
        match.Add<HealthReference>();
    }

    static int Actor(OneRoom::Member& member) {
        return member.Do([&] { return member.Rooms().LocalPlayer().Actor(); });
    }
    static Ref<Object> AvatarOf(OneRoom::Member& viewer, OneRoom::Member& owner) {
        // Fetched before entering the viewer's Do, since it is read in the owner's client. The
        // result is empty while the viewer has no such avatar, which the constructor relies on
        // when it waits.
        const int actor = Actor(owner);
        return viewer.Do(
            [&] { return viewer.client.GetRuntime().FindByName(fmt::format("Avatar {}", actor)); });
    }
    // Follows the reference unchecked, so it is only for avatars that have arrived on that viewer.
    static PlayerHealth& HealthOf(OneRoom::Member& viewer, OneRoom::Member& owner) {
        return *AvatarOf(viewer, owner)->Get<PlayerHealth>();
    }

    /// The dealer's side of a shot, as every gun does it: a ray from the shooter's chest to the target's, and
    /// a hit only on an opponent. False when it hurt nobody.
    bool Fire(OneRoom::Member& dealer, OneRoom::Member& victim, float amount,
              std::uint8_t weapon = weapon_bytes::kAssaultRifle) {
        const Ref<Object> shooter = AvatarOf(dealer, dealer);
        const Ref<Object> target = AvatarOf(dealer, victim);
        return dealer.Do([&] {
            const Vec3 chest{0, 1, 0};
            // Both positions are the dealer's view of them, so the dealer's client alone decides
            // whether the shot lands.
            const Vec3 origin = shooter->Position() + chest;
            const FirstHit hit = CastShot(origin, target->Position() + chest);
            if (!hit.object) return false;
            // Gives nothing for a team mate or for something that is no player, and the shot then
            // counts as a miss.
            const Ref<PlayerHealth> health = OpposingPlayer(*hit.object);
            if (!health) return false;
            // Called on the dealer's copy of the victim. True from Fire means only that the hit
            // was sent on; the owner may still refuse it, or find the player dead already.
            health->TakeDamage(amount, weapon, shooter->Position(), hit.point);
            return true;
        });
    }

    /// What each of the four sees of this player's health.
    std::vector<int> SeenHealth(OneRoom::Member& owner) {
        std::vector<int> seen;
        for (OneRoom::Member& viewer : room.Members()) seen.push_back(HealthOf(viewer, owner).currentHealth);
        return seen;
    }
    std::vector<bool> SeenDead(OneRoom::Member& owner) {
        std::vector<bool> seen;
        for (OneRoom::Member& viewer : room.Members()) seen.push_back(HealthOf(viewer, owner).dead);
        return seen;
    }
    /// "kills", "assists" and "deaths" of this player as another client reads them.
    std::vector<int> Score(OneRoom::Member& viewer, OneRoom::Member& player) {
        const int actor = Actor(player);
        return viewer.Do([&] {
            // The viewer's own record of the player is read, so a score that never reached this
            // client shows up as a difference.
            const RoomPlayer& seen = *viewer.CurrentRoom().FindPlayer(actor);
            return std::vector<int>{DataExtensions::GetKills(seen), DataExtensions::GetAssists(seen),
                                    DataExtensions::GetDeaths(seen)};
        });
    }
    std::vector<std::string> ShownNumbers(OneRoom::Member& viewer) {
        return viewer.Do([&] {
            std::vector<std::string> shown;
            for (const Ref<DamageText>& number :
                 ParticlePool::instance->GetObject().GetAllInChildren<DamageText>()) {
                if (number->GetObject().IsActive()) shown.push_back(number->amount->GetText());
            }
            return shown;
        });
    }
    int ShownMarkers(std::size_t viewer) {
        return room[viewer].Do([&] {
            int shown = 0;
            for (const Ref<HitDirection>& marker : huds[viewer].markers->GetAllInChildren<HitDirection>()) {
                // Inactive markers are spare ones kept for later hits.
                shown += marker->GetObject().IsActive() ? 1 : 0;
            }
            return shown;
        });
    }
    // The log is shared by the whole room, so a line that each of the four clients writes is
    // counted four times.
    int Lines(std::string_view text) const {
        const std::string all = room.log.Text();
        int count = 0;
        for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
        return count;
    }

    // With a seat to spare for a stranger.
    OneRoom room{4, {.maxPlayers = 5}, SkirmishRegistry()};
    // A deque keeps references to its elements valid while it grows, so the Hud references taken
    // in the constructor loop hold.
    std::deque<Hud> huds;
    OneRoom::Member& ann = room[0];
    OneRoom::Member& bob = room[1];
    OneRoom::Member& cy = room[2];
    OneRoom::Member& dee = room[3];
};

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Skirmish, AHitIsSubtractedByTheVictimsOwnerAndShownToTheRightPlayers) {
    // The fraction is dropped before the subtraction: 30.9 takes 30, leaving 70, and the number
    // over the hit reads "30" as well.
    ASSERT_TRUE(Fire(ann, cy, 30.9f));
    // The owner has it at once; the others from its stream.
    EXPECT_EQ(HealthOf(cy, cy).currentHealth, 100);
    room.cluster.Run(0.1s);
    EXPECT_EQ(HealthOf(cy, cy).currentHealth, 70);
    room.cluster.Run(0.3s);
    EXPECT_THAT(SeenHealth(cy), Each(70));
    EXPECT_EQ(cy.Do([&] { return huds[2].healthText->GetText(); }), "70");
    EXPECT_FLOAT_EQ(cy.Do([&] { return HealthOf(cy, cy).HealthBar->fillAmount; }), 0.7f);
    EXPECT_FLOAT_EQ(ann.Do([&] { return HealthOf(ann, cy).HealthBar->fillAmount; }), 0.7f);

    // The number over the hit is the shooter's; the marker toward the shooter is the victim's.
    EXPECT_THAT(ShownNumbers(ann), ElementsAre("30"));
    EXPECT_THAT(ShownNumbers(cy), IsEmpty());
    EXPECT_THAT(ShownNumbers(dee), IsEmpty());
    EXPECT_EQ(ShownMarkers(2), 1);
    EXPECT_EQ(ShownMarkers(0) + ShownMarkers(1) + ShownMarkers(3), 0);

    // Both go again: the marker after a second, the number after two.
    room.cluster.Run(1.2s);
    EXPECT_EQ(ShownMarkers(2), 0);
    EXPECT_THAT(ShownNumbers(ann), ElementsAre("30"));
    room.cluster.Run(1s);
    EXPECT_THAT(ShownNumbers(ann), IsEmpty());
    EXPECT_EQ(Lines("new ref"), 1);
}

TEST_F(Skirmish, TheVictimsScreenPulsesOnceForAHit) {
    const auto softness = [&] { return cy.Do([] { return GameManager::instance->mobilePP->softness; }); };
    ASSERT_TRUE(Fire(ann, cy, 10));
    room.cluster.Run(0.3s);
    // The vignette rests at 0.35, and 0.3 seconds after the hit it is near its peak of 0.7.
    EXPECT_NEAR(softness(), 0.7f, 0.05f);
    // A hit during the pulse starts no second one.
    ASSERT_TRUE(Fire(ann, cy, 10));
    room.cluster.Run(0.35s);
    // At 0.65 seconds the first pulse is over. A second one begun at 0.3 would still be out of
    // rest here or would show in the check after it.
    EXPECT_NEAR(softness(), 0.35f, 0.001f);
    room.cluster.Run(0.3s);
    EXPECT_NEAR(softness(), 0.35f, 0.001f);
    EXPECT_FLOAT_EQ(ann.Do([] { return GameManager::instance->mobilePP->softness; }), 0.35f);
}

TEST_F(Skirmish, RegenerationAddsWholePointsAndIsToldToEveryone) {
    ASSERT_TRUE(Fire(dee, bob, 50));
    room.cluster.Run(0.2s);
    bob.Do([&] {
        PlayerHealth& health = HealthOf(bob, bob);
        // The rate is in points a second and each frame's share loses its fraction: at 60 frames a
        // second, 30 gives 0.5, which becomes 0.
        health.SetRegenRate(30);
        health.SetIsReneratingHealth(true);
    });
    // Half a point a frame adds nothing.
    room.cluster.Run(0.5s);
    EXPECT_THAT(SeenHealth(bob), Each(50));
    // Now two points a frame, so the missing 50 are back in 25 frames, well within the second.
    bob.Do([&] { HealthOf(bob, bob).SetRegenRate(120); });
    room.cluster.Run(1s);
    EXPECT_THAT(SeenHealth(bob), Each(100));
}

TEST_F(Skirmish, TeamMatesTakeNoDamageEvenFromAClientThatMisjudgesTheHit) {
    EXPECT_FALSE(Fire(ann, bob, 50));
    // A client that sends the hit anyway is refused by the owner.
    ann.Do([&] {
        // Skips the ray and the check for an opponent that Fire makes, so the refusal can only
        // come from the owner's side.
        HealthOf(ann, bob).TakeDamage(50, weapon_bytes::kAssaultRifle, Vec3(2, 5, -4), Vec3(2, 6, -5));
    });
    room.cluster.Run(0.5s);
    EXPECT_THAT(SeenHealth(bob), Each(100));
    EXPECT_EQ(ShownMarkers(1), 0);
}

TEST_F(Skirmish, ALethalHitIsAnnouncedOnceAndCreditsTheKillerAndTheLoneHelper) {
    ASSERT_TRUE(Fire(bob, cy, 30));
    // Bob's 30 must be booked before the lethal hits, as his assist rests on it and not on the 90
    // that comes too late.
    room.cluster.Run(0.2s);
    // Two lethal hits in the same frame: the first kills, the second finds the player dead.
    ASSERT_TRUE(Fire(ann, cy, 70));
    ASSERT_TRUE(Fire(bob, cy, 90));
    room.cluster.Run(0.5s);

    EXPECT_THAT(SeenDead(cy), Each(true));
    // The owner writes the first line and the three other clients the second, which adds up to one
    // death on each of the four.
    EXPECT_EQ(Lines("I have been killed"), 1);
    EXPECT_EQ(Lines("Somebody killed this player"), 3);
    for (OneRoom::Member& viewer : room.Members()) {
        EXPECT_THAT(Score(viewer, ann), ElementsAre(1, 0, 0));
        EXPECT_THAT(Score(viewer, bob), ElementsAre(0, 1, 0));
        EXPECT_THAT(Score(viewer, cy), ElementsAre(0, 0, 1));
        EXPECT_THAT(Score(viewer, dee), ElementsAre(0, 0, 0));
    }
    // The streak is kept on the killer's own client, so an assist leaves Bob's at nought.
    EXPECT_EQ(ann.Do([] { return LocalPlayerData::instance->currentKillstreak; }), 1);
    EXPECT_EQ(bob.Do([] { return LocalPlayerData::instance->currentKillstreak; }), 0);
    // The others no longer see its health bar and name.
    EXPECT_FALSE(ann.Do([&] { return HealthOf(ann, cy).playerManager->playerCanvas->IsActiveSelf(); }));
    // Hits on the dead still show their number, and change nothing.
    ann.Do([&] {
        HealthOf(ann, cy).TakeDamage(12, weapon_bytes::kAssaultRifle, Vec3(-2, 5, -5), Vec3(-2, 6, 5));
    });
    room.cluster.Run(0.2s);
    EXPECT_EQ(HealthOf(cy, cy).currentHealth, 0);
    // The 70 of the kill and the 12 just dealt: only 0.7 seconds have passed since the first, so
    // both are still up.
    EXPECT_EQ(ShownNumbers(ann).size(), 2u);
}

TEST_F(Skirmish, AKillAfterTheResultCreditsNobody) {
    // The result is out and booked on every client; a shot still lands.
    for (OneRoom::Member& member : room.Members()) {
        // A disabled results object with its flag raised stands for a finished match on each
        // client, without running the results themselves.
        member.Build([&] {
            member.client.GetRuntime().GetScenes().Persistent().Create("Results").Add<GameOver>(
                [](GameOver& results) {
                    results.SetEnabled(false);
                    results.gameOver = true;
                });
        });
    }
    // The same helper and killer as in a scoring match, so the noughts below are due to the result
    // being out.
    ASSERT_TRUE(Fire(bob, cy, 30));
    room.cluster.Run(0.2s);
    ASSERT_TRUE(Fire(ann, cy, 70));
    room.cluster.Run(0.5s);
    EXPECT_THAT(SeenDead(cy), Each(true));
    for (OneRoom::Member& viewer : room.Members()) {
        for (OneRoom::Member& player : room.Members())
            EXPECT_THAT(Score(viewer, player), ElementsAre(0, 0, 0));
    }
    EXPECT_EQ(ann.Do([] { return LocalPlayerData::instance->currentKillstreak; }), 0);
}

TEST_F(Skirmish, TheDeadRespawnAfterThreeSecondsOnEveryClientWithFullHealthAndAFreshTally) {
    ASSERT_TRUE(Fire(bob, cy, 30));
    room.cluster.Run(0.2s);
    ASSERT_TRUE(Fire(ann, cy, 100));
    // 2.7 seconds is just short of the respawn and the next half second carries it to 3.2, so the
    // delay is pinned from both sides.
    room.cluster.Run(2.7s);
    EXPECT_THAT(SeenDead(cy), Each(true));

    room.cluster.Run(0.5s);
    EXPECT_THAT(SeenDead(cy), Each(false));
    EXPECT_THAT(SeenHealth(cy), Each(100));
    for (OneRoom::Member& viewer : room.Members()) {
        // A spawn point, moved by up to a unit along x and z so that two who respawn together do not meet.
        const Vec3 offset = viewer.Do([&] { return AvatarOf(viewer, cy)->Position(); }) - kRedSpawn;
        EXPECT_TRUE(offset.x == 0 || offset.x == 1) << offset.x;
        EXPECT_TRUE(offset.z == 0 || offset.z == 1) << offset.z;
        EXPECT_NEAR(offset.y, 0, 1e-4);
        EXPECT_TRUE(
            viewer.Do([&] { return HealthOf(viewer, cy).playerManager->playerCanvas->IsActiveSelf(); }));
    }
    EXPECT_EQ(cy.Do([&] { return huds[2].healthText->GetText(); }), "100");
    // One line for each client, so the respawn ran once on each and not twice on the owner.
    EXPECT_EQ(Lines("RESPAWN CALLED"), 4);

    // Bob's earlier hits belonged to the last life: a lone kill now gives nobody an assist.
    ASSERT_TRUE(Fire(ann, cy, 100));
    room.cluster.Run(0.5s);
    // Ann's two kills and Cy's two deaths are totals over both lives, while Bob still has the
    // single assist from the first.
    EXPECT_THAT(Score(dee, ann), ElementsAre(2, 0, 0));
    EXPECT_THAT(Score(dee, bob), ElementsAre(0, 1, 0));
    EXPECT_THAT(Score(dee, cy), ElementsAre(0, 0, 2));
}

TEST_F(Skirmish, KillsBySwingAndByTurretAreCountedApartAndADeathEndsTheStreak) {
    ASSERT_TRUE(Fire(ann, cy, 100, weapon_bytes::kMelee));
    // Longer than the respawn delay, as Cy must be alive again for the second kill to count.
    room.cluster.Run(3.5s);
    ASSERT_TRUE(Fire(ann, cy, 100, weapon_bytes::kSentryGun));
    room.cluster.Run(0.5s);
    const auto record = [](OneRoom::Member& member) {
        return member.Do([] {
            const LocalPlayerData& data = *LocalPlayerData::instance;
            return std::vector<int>{data.meleeKills, data.sentryGunKills, data.currentKillstreak};
        });
    };
    EXPECT_THAT(record(ann), ElementsAre(1, 1, 2));
    EXPECT_THAT(Score(bob, ann), ElementsAre(2, 0, 0));

    // With the half second before, this makes 3.5 since Cy's death, so Cy is back and able to
    // shoot.
    room.cluster.Run(3s);
    ASSERT_TRUE(Fire(cy, ann, 100));
    room.cluster.Run(0.5s);
    // Death clears the running streak and leaves the counts by weapon alone; the best streak of 2
    // survives as well.
    EXPECT_THAT(record(ann), ElementsAre(1, 1, 0));
    EXPECT_EQ(ann.Do([] { return LocalPlayerData::instance->GetHighestKillstreak(); }), 2);
}

TEST_F(Skirmish, ANewMatchRecordStartsTheRoomsFiguresAgain) {
    ann.Do([&] {
        // Figures as a match before might have left them. The assertion that follows proves they
        // had reached the others, so the noughts later are a real reset.
        DataExtensions::SetKills(ann.Rooms().LocalPlayer(), 7);
        DataExtensions::SetAssists(ann.Rooms().LocalPlayer(), 3);
    });
    room.cluster.Run(0.3s);
    ASSERT_THAT(Score(dee, ann), ElementsAre(7, 3, 0));

    const LocalPlayerData* first = ann.Do([] { return LocalPlayerData::instance.Get(); });
    // Adding a second record clears the room's figures, yet the first stays the instance, as the
    // pointer comparison shows.
    ann.Do(
        [&] { ann.client.GetRuntime().GetScenes().Persistent().Create("NextMatch").Add<LocalPlayerData>(); });
    room.cluster.Run(0.3s);
    EXPECT_THAT(Score(dee, ann), ElementsAre(0, 0, 0));
    EXPECT_EQ(ann.Do([] { return LocalPlayerData::instance.Get(); }), first);
}

TEST_F(Skirmish, ADeathByOwnHandCreditsNoKillButStillAnAssist) {
    // Ann deals 40 and Bob 20, and only Ann is given the assist.
    ASSERT_TRUE(Fire(ann, cy, 40));
    ASSERT_TRUE(Fire(bob, cy, 20));
    room.cluster.Run(0.2s);
    // Takes the remaining 40 with a hit of the player's own, so there is no killer to credit and
    // Cy still gets the death.
    cy.Do([&] { HealthOf(cy, cy).HurtSelf(255, weapon_bytes::kOutOfBounds); });
    room.cluster.Run(0.5s);
    EXPECT_THAT(SeenDead(cy), Each(true));
    for (OneRoom::Member& viewer : room.Members()) {
        EXPECT_THAT(Score(viewer, ann), ElementsAre(0, 1, 0));
        EXPECT_THAT(Score(viewer, bob), ElementsAre(0, 0, 0));
        EXPECT_THAT(Score(viewer, cy), ElementsAre(0, 0, 1));
    }
}

TEST_F(Skirmish, TheMarkerPointsAtWhereTheShooterStoodFromEitherSide) {
    struct Case {
        std::size_t victim;
        Vec3 from;
        float turn;
    };
    // Ann is Blue at (-2, 5, -5), Cy Red at (-2, 5, 5).
    const Case cases[] = {
        {0, {-2, 5, 5}, 0},    {0, {8, 5, -5}, -90}, {0, {-2, 5, -15}, -180},
        {2, {-2, 5, 15}, 180}, {2, {8, 5, 5}, 90},
    };
    for (const Case& test : cases) {
        OneRoom::Member& victim = room[test.victim];
        victim.Do([&] { HitDirectionManager::instance->ActivateHitDirectionMarker(test.from); });
        room.cluster.Step();
        const Quat shown = victim.Do([&] {
            for (const Ref<HitDirection>& marker :
                 huds[test.victim].markers->GetAllInChildren<HitDirection>()) {
                if (marker->GetObject().IsActive()) return marker->GetObject().LocalRotation();
            }
            return Quat{};
        });
        // A rotation and its negated quaternion are the same turn, so the sign of the dot product
        // is ignored and -180 equals 180. The bound allows an error of about 1.6 degrees.
        EXPECT_GT(std::abs(glm::dot(shown, Euler(0, 0, test.turn))), 0.9999f) << test.turn;
        // Outlasts the marker's second, so that the first active marker found in the next case is
        // the new one.
        room.cluster.Run(1.1s);
    }
}

TEST_F(Skirmish, ABurnShowsNoMarkerAndAHitOfNothingKillsNobody) {
    ASSERT_TRUE(Fire(dee, ann, 5, weapon_bytes::kBurn));
    ASSERT_TRUE(Fire(dee, ann, 0));
    room.cluster.Run(0.5s);
    EXPECT_THAT(SeenHealth(ann), Each(95));
    EXPECT_THAT(SeenDead(ann), Each(false));
    // The one marker belongs to the hit of nothing, which still points at its shooter; the burn
    // took the 5 points without one.
    EXPECT_EQ(ShownMarkers(0), 1);
}

TEST_F(Skirmish, HealsStopAtTheMostAndAFullHealIsToldToEveryoneAtOnce) {
    ASSERT_TRUE(Fire(dee, ann, 2));
    room.cluster.Run(0.2s);
    // From 98 the heal would pass the top, and it is cut off at 100.
    ann.Do([&] { HealthOf(ann, ann).ReplenishHealth(4); });
    EXPECT_EQ(HealthOf(ann, ann).currentHealth, 100);
    EXPECT_EQ(ann.Do([&] { return huds[0].healthText->GetText(); }), "100");

    ASSERT_TRUE(Fire(dee, ann, 93));
    room.cluster.Run(0.5s);
    // 100 less 93 leaves 7, and the text is padded to two digits.
    EXPECT_EQ(ann.Do([&] { return huds[0].healthText->GetText(); }), "07");
    ann.Do([&] { HealthOf(ann, ann).RestoreHealth(); });
    // Far less time than the other tests leave for the stream, so the restored health has to be
    // sent on its own.
    room.cluster.Run(0.05s);
    EXPECT_THAT(SeenHealth(ann), Each(100));
}

TEST_F(Skirmish, ATrainingDummyIsNoPlayerToItsOwnerButStillBurns) {
    const int owner = Actor(ann);
    // Ann owns the dummy, so it is on Blue's side and a fair target for Cy, a Red player.
    const Ref<Object> dummy = ann.Do([&] { return NetworkInstantiate(kDummy, {-2, 5, 5}); });
    room.cluster.Run(0.5s);
    const auto dummyOn = [&](OneRoom::Member& viewer) -> PlayerHealth& {
        return *viewer
                    .Do([&] { return viewer.client.GetRuntime().FindByName(fmt::format("Dummy {}", owner)); })
                    ->Get<PlayerHealth>();
    };
    // Hit by an opponent, and by its owner's own hand on the client that controls it.
    cy.Do([&] { dummyOn(cy).TakeDamage(150, weapon_bytes::kFlame, Vec3(2, 5, 5), Vec3(-2, 6, 5)); });
    ann.Do(
        [&] { dummy->Get<PlayerHealth>()->TakeDamage(150, weapon_bytes::kAssaultRifle, Vec3(0), Vec3(0)); });
    room.cluster.Run(0.5s);
    // Damage above full health leaves the dummy at 100 and alive on every client, and yet the
    // flame has lit it everywhere.
    for (OneRoom::Member& viewer : room.Members()) {
        EXPECT_EQ(dummyOn(viewer).currentHealth, 100);
        EXPECT_FALSE(dummyOn(viewer).dead);
        EXPECT_TRUE(dummyOn(viewer).onFire);
    }
    EXPECT_EQ(Lines("I have been killed"), 0);
    EXPECT_THAT(Score(dee, ann), ElementsAre(0, 0, 0));
    // The hit, and the first tick of the burn it lit, which the burner deals at once.
    EXPECT_THAT(ShownNumbers(cy), testing::UnorderedElementsAre("150", "5"));

    // Its owner's HUD shows the owner's health, whatever the dummy's says.
    ann.Do([&] {
        dummy->Get<PlayerHealth>()->currentHealth = 30;
        // Refreshes the dummy's bar on its owner's client, where a mix-up of dummy and player
        // would write 30 into the HUD.
        dummy->Get<PlayerHealth>()->UpdateHealthBar();
    });
    EXPECT_EQ(ann.Do([&] { return huds[0].healthText->GetText(); }), "100");
}

TEST_F(Skirmish, OnlyTheOwnerSpeaksForItsAvatarWhileAnyoneMayHurtIt) {
    namespace rooms = protocol::rooms;
    // A bare connection to the room service with no game behind it, which can send any call in any
    // name.
    harness::Client& stranger = room.cluster.AddClient();
    const auto line =
        stranger.Use<ServerLink>().Connect(protocol::ServiceId::Rooms, room.cluster.LogIn(stranger));
    const auto send = [&](const rooms::Request& request) { line->Send(rooms::EncodeRequest(request)); };
    const auto settle = [&](const std::function<bool()>& done) {
        room.Await([&] {
            // Empties the line on each pass of the wait; what the service sends to the stranger is
            // read and dropped.
            while (line->Poll()) {
            }
            return done();
        });
    };
    send(rooms::request::Hello{ann.Rooms().settings.gameVersion, {}});
    send(rooms::request::JoinRoom{"room", {}});
    // The stranger counts as the fifth player, and its calls are held back until the room has it.
    settle([&] { return ann.Do([&] { return ann.CurrentRoom().Players().size() == 5; }); });

    // Cy's avatar was the first object that Cy's client made; each call is the only one of its name on it.
    const int owner = Actor(cy);
    // Aims at object 1 of Cy's actor, which is Cy's avatar, while the sender remains the stranger.
    const auto call = [&](std::string method, protocol::List arguments) {
        send(rooms::request::Call{kNobody, {{owner, 1}, std::move(method), 0, std::move(arguments)}});
    };
    call("_Killed", {owner, Actor(ann), 0, std::uint8_t{0}});
    call("_Respawn", {ToValue(Vec3(30, 5, 30))});
    call("_ActivateUltimate", {"Blue"});
    call("_InactiveMode", {true});
    // A hit may come from anyone, and it reaches the owner.
    send(rooms::request::Call{
        owner,
        {{owner, 1},
         "_TakeDamage",
         0,
         {std::uint8_t{30}, std::uint8_t{0}, 99, ToValue(Vec3(0)), ToValue(Vec3(0)), false}}});
    // The hit is sent after the four calls, and its arrival shows as 100 less 30. The half second
    // that follows lets the other clients catch up.
    settle([&] { return HealthOf(cy, cy).currentHealth == 70; });
    room.cluster.Run(0.5s);

    EXPECT_THAT(SeenDead(cy), Each(false));
    EXPECT_THAT(SeenHealth(cy), Each(70));
    for (OneRoom::Member& viewer : room.Members()) {
        const Ref<Object> avatar = AvatarOf(viewer, cy);
        viewer.Do([&] {
            // The respawn call named (30, 5, 30), so an avatar still at its starting place shows
            // that the call was refused.
            EXPECT_LT(glm::distance(avatar->Position(), Vec3(-2, 5, 5)), 0.1f);
            EXPECT_FALSE(avatar->Get<PlayerManager>()->ultimateMode);
            EXPECT_FALSE(avatar->Get<PlayerManager>()->inactive);
        });
    }
    // Each of the four calls is turned down by each of the four clients, 16 refusals in all. The
    // hit adds none.
    EXPECT_EQ(room.log.Count("may not send"), 4 * 4);
}

TEST_F(Skirmish, MarkersAreMadeOnDemandAndKeptForLater) {
    // Eleven hits of one point fall together, so no marker is free to be used again and each needs
    // its own.
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(Fire(dee, ann, 1));
    room.cluster.Run(0.2s);
    EXPECT_EQ(ShownMarkers(0), 11);
    room.cluster.Run(1.2s);
    EXPECT_EQ(ShownMarkers(0), 0);
    EXPECT_EQ(ann.Do([] { return HitDirectionManager::instance->hitDirectionMarkers.size(); }), 11u);

    // Under a hidden HUD, as a bot's is, the markers go straight back: no hit makes another.
    ann.Do([&] { huds[0].markers->SetActive(false); });
    // One more than the eleven markers in store. If a hidden HUD kept them busy, the twelfth hit
    // would have to make another.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(Fire(dee, ann, 1));
    room.cluster.Run(0.2s);
    EXPECT_EQ(ann.Do([] { return HitDirectionManager::instance->hitDirectionMarkers.size(); }), 11u);
    // Search::All takes in the inactive ones too, so a marker made under the hidden parent could
    // not escape the count.
    EXPECT_EQ(ann.Do([&] { return huds[0].markers->GetAllInChildren<HitDirection>(Search::All).size(); }),
              11u);
}

TEST_F(Skirmish, AnObjectMadeWhereAGoneOneLayIsNotTakenForIt) {
    // Things come and go all match long, and a new one may be given the memory of one that has gone: the hit
    // on it must reach its own health, not the gone one's.
    std::set<const Object*> gone;
    bool reused = false;
    // Whether an address comes round again is up to the allocator, so the loop tries up to 64
    // times and stops at the first reuse.
    for (int round = 0; round < 64 && !reused; ++round) {
        ann.Do([&] {
            Object& box = Runtime::Current().GetScenes().Active().Create("Box");
            box.tag = tags::kDestroyable;
            Health& health = box.Add<Health>();
            box.Add<MultiDamageCollider>().health = health;
            reused = gone.contains(&box);
            // The lookup is made in each round, so every box leaves whatever trace it can in
            // HealthReference before it goes.
            EXPECT_EQ(HealthReference::instance->GetHealthReference(box).Get(), &health);
            // Only the address is kept, for comparison; the pointer is not followed once the box
            // is gone.
            gone.insert(&box);
            box.Destroy();
        });
        // A step lets the destroyed box go before the next round makes another.
        room.cluster.Step();
    }
    // Without a reuse the case was never tried, so the test is reported as skipped and not as
    // passed.
    if (!reused) GTEST_SKIP() << "no object was made where a gone one lay";
}

}  // namespace
}  // namespace railhead::test
