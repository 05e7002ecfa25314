#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/match/match_room.h"
#include "content/registry.h"
#include "engine/core/input.h"
#include "engine/core/preferences.h"
#include "engine/core/scenes.h"
#include "engine/navigation/bezier_path.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/progress/level_manager.h"
#include "game/frontend/developer/developer_settings.h"
#include "game/match/controls/controls_manager.h"
#include "game/match/effects/particle_callbacks.h"
#include "game/match/game_manager.h"
#include "game/match/hud/damage_text.h"
#include "game/match/hud/kill_feed_manager.h"
#include "game/match/local_player_data.h"
#include "game/match/player/photon_transform_view_player.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/match/player/player_shield.h"
#include "game/match/player/skin_list.h"
#include "game/match/secondary_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/one_room.h"
#include "game/weapons/melee.h"
#include "game/weapons/stations/mini_replenisher.h"
#include "game/weapons/stations/mini_replenisher_manager.h"
#include "harness/ui_driver.h"
#include "online/objects/network_object.h"

namespace railhead::test {
namespace {

/// Blue's shooter, Red's bearer of the tactical item, and a second Blue player beside the shooter. Each
/// player's device remembers `storedChoice` as its tactical item, when it is set, and the account is at
/// `level`.
class MatchTactical : public testing::Test {
protected:
    static constexpr std::array kTeams{Team::Blue, Team::Red, Team::Blue};
    static constexpr std::size_t kShooter = 0;
    static constexpr std::size_t kBearer = 1;
    static constexpr std::size_t kMate = 2;

    explicit MatchTactical(int level = 1, std::string storedChoice = {})
        : room(3, {.maxPlayers = 6}, GameRegistry()) {
        room.GiveTitleData();
        StartMatch(room, kTeams, "Westland", [&](Object& lobby, std::size_t member) {
            lobby.Add<LevelManager>().currentLevel = level;
            if (!storedChoice.empty())
                Runtime::Current().GetPreferences().SetString(SecondaryManager::kStoredChoice, storedChoice);
            Rooms().SetNickname(fmt::format("Rider{}", member + 1));
            // A dressed character carries the hand-held shield and the pick.
            const SkinList look{.list = {{.key = skin_slots::kMain, .val = "Chr_Gambler_01"}}};
            Rooms().LocalPlayer().SetProperty(look_properties::kSkin, Value(look.Text()));
        });
        const auto [from, to] = room[0].Do([] {
            const BezierCurve& track = Runtime::Current().Find<BezierPath>()->Curve();
            return std::pair{track.PointAtDistance(6), track.PointAtDistance(14)};
        });
        start = from;
        way = Normalized(Flat(to - from));
        side = Vec3(-way.z, 0, way.x);
        Place(kShooter, 0);
        Place(kBearer, 6);
        Place(kMate, 0, 3);
        room.cluster.Run(0.5s);
    }

    /// `ahead` units along the track from the shooter's spot, and `across` to its side.
    void Place(std::size_t member, float ahead, float across = 0) {
        const Vec3 spot = start + way * ahead + side * across;
        room[member].Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(spot); });
    }
    static Object& Own() { return *GameManager::instance->localPlayer; }
    /// The copy on `viewer` of the avatar that `owner` controls.
    Object& CopyOf(std::size_t owner, std::size_t viewer) { return AvatarCopy(room, owner, viewer); }
    int Health(std::size_t member) {
        return room[member].Do([] { return Own().Get<PlayerHealth>()->currentHealth; });
    }
    float Ammo(std::size_t member) {
        return room[member].Do([] { return Own().Get<PlayerAmmo>()->currentAmmo; });
    }
    /// The bearer's shield as each player sees it.
    std::vector<int> ShieldHealths() {
        std::vector<int> seen;
        for (std::size_t viewer = 0; viewer < kTeams.size(); ++viewer) {
            Object& copy = CopyOf(kBearer, viewer);
            seen.push_back(room[viewer].Do([&] { return copy.Get<PlayerShield>()->health; }));
        }
        return seen;
    }
    std::vector<bool> ShieldsUp() {
        std::vector<bool> seen;
        for (std::size_t viewer = 0; viewer < kTeams.size(); ++viewer) {
            Object& copy = CopyOf(kBearer, viewer);
            seen.push_back(room[viewer].Do(
                [&] { return copy.Get<PlayerShield>()->shieldMesh->Parent()->IsActiveSelf(); }));
        }
        return seen;
    }
    void SetShieldHealth(int health) {
        for (std::size_t viewer = 0; viewer < kTeams.size(); ++viewer) {
            Object& copy = CopyOf(kBearer, viewer);
            room[viewer].Do([&] { copy.Get<PlayerShield>()->health = health; });
        }
    }
    harness::UiDriver Hand(std::size_t index) {
        return {room[index].client.GetRuntime(), [this] { room.cluster.Step(); }};
    }
    /// Presses a finger on `widget` and slides it to aim along `direction`, on either side's screen. Gives
    /// where the finger rests.
    Vec2 Aim(std::size_t member, harness::UiDriver& hand, std::string_view widget, Vec3 direction) {
        const Vec2 centre = hand.Find<ui::Widget>(widget).ScreenRect().Centre();
        const bool mirrored = room[member].Do([] { return Own().Get<PlayerMove>()->invert; });
        const Vec2 toward = Vec2(direction.x, direction.z) * (mirrored ? -150.0f : 150.0f);
        hand.Down(centre);
        hand.Move(centre + toward * 0.5f);
        hand.Move(centre + toward);
        return centre + toward;
    }
    void HoldKey(std::size_t member, Key key, bool down) {
        room[member].Do([&] { Runtime::Current().GetInput().Push(KeyEvent{key, down}); });
        room.cluster.Step();
    }

    OneRoom room;
    Vec3 start{};
    Vec3 way{};
    Vec3 side{};
};

TEST_F(MatchTactical, TheRaisedShieldStopsShotsFromAheadButNotFromBehind) {
    harness::UiDriver bearer = Hand(kBearer);
    harness::UiDriver shooter = Hand(kShooter);
    const float bearerAmmo = Ammo(kBearer);

    // Holding the shield's control and sliding from it aims, with the shield up, at the shooter.
    const Vec2 held = Aim(kBearer, bearer, "ShieldButton", -way);
    room.cluster.Run(0.3s);
    EXPECT_THAT(ShieldsUp(), testing::Each(true));
    room[kBearer].Do([&] {
        EXPECT_GT(glm::dot(Own().Forward(), -way), 0.9f);
        EXPECT_FALSE(Own().Get<PlayerManager>()->currentWeapon->IsActiveSelf());
    });

    Aim(kShooter, shooter, "LookStick/Base", way);
    room.cluster.Run(1s);
    const std::vector<int> blocked = ShieldHealths();
    EXPECT_LT(blocked[kBearer], 300);
    EXPECT_THAT(blocked, testing::Each(blocked[kBearer]));
    EXPECT_EQ(Health(kBearer), 100);
    room[kBearer].Do([&] {
        EXPECT_FLOAT_EQ(LocalPlayerData::instance->GetDamageBlocked(), 300.0f - blocked[kBearer]);
        // The control's ring shows what is left.
        EXPECT_FLOAT_EQ(ControlsManager::instance->JoystickButtonProgress->fillAmount,
                        blocked[kBearer] / 300.0f);
    });
    // A bearer behind a raised shield does not shoot.
    EXPECT_EQ(Ammo(kBearer), bearerAmmo);
    EXPECT_EQ(Health(kShooter), 100);

    // Turned away, the shield covers nothing on the shooter's side.
    bearer.Move(held - (held - bearer.Find<ui::Widget>("ShieldButton").ScreenRect().Centre()) * 2.0f);
    room.cluster.Run(0.3s);
    const int turned = ShieldHealths()[kBearer];
    room.Await([&] { return Health(kBearer) < 100; }, 1s);
    EXPECT_EQ(ShieldHealths()[kBearer], turned);

    // Letting go lowers it everywhere and the weapon comes back.
    bearer.Up(held);
    room.cluster.Run(0.3s);
    EXPECT_THAT(ShieldsUp(), testing::Each(false));
    room[kBearer].Do([] { EXPECT_TRUE(Own().Get<PlayerManager>()->currentWeapon->IsActiveSelf()); });
}

TEST_F(MatchTactical, AShieldBrokenByAHitGoesDownEverywhereAndWarnsItsBearer) {
    harness::UiDriver bearer = Hand(kBearer);
    harness::UiDriver shooter = Hand(kShooter);
    SetShieldHealth(30);
    const Vec2 held = Aim(kBearer, bearer, "ShieldButton", -way);
    room.cluster.Run(0.3s);
    ASSERT_THAT(ShieldsUp(), testing::Each(true));

    // The rifle hits for more than 11, so three hits break it and leave it at 0, not below.
    Aim(kShooter, shooter, "LookStick/Base", way);
    room.Await([&] { return ShieldHealths()[kBearer] == 0; }, 2s);
    room.cluster.Run(0.3s);
    EXPECT_THAT(ShieldHealths(), testing::Each(0));
    EXPECT_THAT(ShieldsUp(), testing::Each(false));
    // Its gauge has sunk to nothing on every screen.
    for (std::size_t viewer = 0; viewer < kTeams.size(); ++viewer) {
        Object& copy = CopyOf(kBearer, viewer);
        room[viewer].Do([&] { EXPECT_EQ(copy.Get<PlayerShield>()->ShieldHealthBar->LocalScale().y, 0); });
    }
    room[kBearer].Do([] {
        const GameManager& game = *GameManager::instance;
        EXPECT_TRUE(game.noAmmo->IsActiveSelf());
        EXPECT_THAT(game.noAmmo->Children().front()->Get<ui::Text>()->GetText(),
                    testing::AnyOf("Shield down", "shield_down"));
    });
    // The bearer is open to the shots now, and a broken shield is not raised again.
    room.Await([&] { return Health(kBearer) < 100; }, 1s);
    EXPECT_THAT(ShieldsUp(), testing::Each(false));

    // A refill on the bearer reaches everyone, up to the full 300.
    bearer.Up(held);
    room[kBearer].Do([] { Own().Get<PlayerShield>()->ReplenishShieldHealth(298); });
    room.cluster.Run(0.2s);
    room[kBearer].Do([] { Own().Get<PlayerShield>()->ReplenishShieldHealth(4); });
    room.cluster.Run(0.2s);
    EXPECT_THAT(ShieldHealths(), testing::Each(300));
}

TEST_F(MatchTactical, RaisingTheShieldMidBurstStopsTheGunAsReleasingItWould) {
    harness::UiDriver bearer = Hand(kBearer);
    // The shield's key alone raises nothing.
    HoldKey(kBearer, Key::E, true);
    room.cluster.Run(0.3s);
    EXPECT_THAT(ShieldsUp(), testing::Each(false));
    HoldKey(kBearer, Key::E, false);

    const Vec2 held = Aim(kBearer, bearer, "LookStick/Base", -way);
    room.Await([&] { return Health(kShooter) < 100; }, 1s);

    // With the look stick still held, the shield's key raises the shield.
    HoldKey(kBearer, Key::E, true);
    room.cluster.Run(0.3s);
    EXPECT_THAT(ShieldsUp(), testing::Each(true));
    const float ammo = Ammo(kBearer);
    const int health = Health(kShooter);
    room.cluster.Run(1s);
    EXPECT_EQ(Ammo(kBearer), ammo);
    EXPECT_EQ(Health(kShooter), health);

    // Letting go of the key leaves it up while the aim stays up; lowering the aim lowers it, and the next
    // press of the look stick fires again.
    HoldKey(kBearer, Key::E, false);
    room.cluster.Run(0.3s);
    EXPECT_THAT(ShieldsUp(), testing::Each(true));
    bearer.Up(held);
    room.cluster.Run(0.3s);
    EXPECT_THAT(ShieldsUp(), testing::Each(false));
    Aim(kBearer, bearer, "LookStick/Base", -way);
    room.Await([&] { return Ammo(kBearer) < ammo; }, 1s);
}

TEST_F(MatchTactical, AShotgunBehindTheShieldDoesNotFireWhenTheShieldGoesDown) {
    room[kBearer].Do([] { GameManager::instance->SelectOperator("Shotgun"); });
    room.cluster.Run(0.5s);
    const float ammo = Ammo(kBearer);
    harness::UiDriver bearer = Hand(kBearer);
    const Vec2 held = Aim(kBearer, bearer, "ShieldButton", -way);
    room.cluster.Run(0.5s);
    EXPECT_THAT(ShieldsUp(), testing::Each(true));
    bearer.Up(held);
    room.cluster.Run(0.5s);
    EXPECT_THAT(ShieldsUp(), testing::Each(false));
    EXPECT_EQ(Ammo(kBearer), ammo);
    EXPECT_EQ(Health(kShooter), 100);
}

/// At level 4 every player has taken up the pick, which the device remembered. The shooter swings it, with
/// the bearer just ahead and its own team-mate ahead to the other side.
class MatchMelee : public MatchTactical {
protected:
    MatchMelee() : MatchTactical(4, "Melee") {
        // Clear of the cart, and the shooter last, once the others stand.
        Place(kShooter, 1);
        Place(kBearer, 5.7f);
        Place(kMate, 4.9f, -0.95f);
        room.cluster.Run(0.3s);
        Place(kShooter, 4);
        room.cluster.Run(0.3s);
        room[kShooter].Do([&] { Own().SetRotation(glm::quatLookAt(-way, kUp)); });
        room.cluster.Run(0.2s);
    }

    /// One swing of the shooter's pick, to its end.
    void Swing() {
        Hand(kShooter).Press("TacticalButton");
        room.cluster.Run(1s);
    }
};

TEST_F(MatchMelee, ASwingHitsEachOpponentOnceAndNoTeamMate) {
    room[kShooter].Do([&] {
        EXPECT_EQ(SecondaryManager::instance->secondaryWeapon, SecondaryWeapon::Melee);
        EXPECT_GT(glm::dot(Own().Forward(), way), 0.9f);
    });
    // Each of the three copies of the pick swings; only the shooter's deals its 35, once.
    Swing();
    EXPECT_EQ(Health(kBearer), 65);
    EXPECT_EQ(Health(kMate), 100);
    room[kShooter].Do([] { EXPECT_FLOAT_EQ(LocalPlayerData::instance->GetDamageDealt(), 35); });
    // The pick is shown for the swing on every screen, and put away after it.
    for (std::size_t viewer = 0; viewer < kTeams.size(); ++viewer) {
        Object& copy = CopyOf(kShooter, viewer);
        room[viewer].Do([&] { EXPECT_FALSE(copy.Get<PlayerManager>()->meleeWeapon->IsActiveSelf()); });
    }
    // The next swing hits again.
    Swing();
    EXPECT_EQ(Health(kBearer), 30);
    EXPECT_EQ(Health(kMate), 100);
}

TEST_F(MatchMelee, TheTitleDataSetsTheDamageInAByteAndOnlyDevelopersStrikeCritically) {
    room[kShooter].Do([] {
        // Read when the pick is first shown: 300 does not fit a byte and wraps to 44.
        PlayFabManager::instance->titleData["melee_damage"] = "300";
        // Every roll is above 0, but the shooter is no developer.
        PlayFabManager::instance->titleData["crit_chance"] = "0";
    });
    Swing();
    EXPECT_EQ(Health(kBearer), 56);

    // A developer's roll adds 10 to 20 to the base.
    room[kBearer].Do([] { Own().Get<PlayerHealth>()->currentHealth = 100; });
    room[kShooter].Do([] {
        Runtime::Current().GetScenes().Persistent().Create("Developer").Add<DeveloperSettings>().isDeveloper =
            true;
    });
    Swing();
    EXPECT_THAT(Health(kBearer), testing::AllOf(testing::Ge(100 - 64), testing::Le(100 - 54)));
    EXPECT_EQ(room.log.Count("CRIT"), 1);
    // The base is what counts as dealt.
    room[kShooter].Do([] { EXPECT_FLOAT_EQ(LocalPlayerData::instance->GetDamageDealt(), 88); });
}

/// At level 15 every player has taken up the small healing station. The shooter places it, for itself and
/// its team-mate; the bearer is their opponent.
class MatchStation : public MatchTactical {
protected:
    MatchStation() : MatchTactical(15, "MiniReplenisher") {}

    /// The tactical button.
    void Press() {
        Hand(kShooter).Press("TacticalButton");
        room.cluster.Run(0.3s);
    }
    /// The stations that `viewer` sees.
    std::vector<Ref<MiniReplenisher>> Stations(std::size_t viewer) {
        return room[viewer].Do([] { return Runtime::Current().FindAll<MiniReplenisher>(); });
    }
    MiniReplenisher& OnlyStation(std::size_t viewer) {
        const auto stations = Stations(viewer);
        if (stations.size() != 1) throw std::runtime_error("not exactly one station");
        return *stations.front();
    }
    bool HasPreview(std::size_t viewer) {
        return room[viewer].Do(
            [&] { return bool(CopyOf(kShooter, viewer).Get<PlayerManager>()->replenisherBlueprint); });
    }
    std::vector<int> HealthSeen() {
        std::vector<int> seen;
        for (std::size_t viewer = 0; viewer < kTeams.size(); ++viewer)
            seen.push_back(room[viewer].Do([&] { return OnlyStation(viewer).health; }));
        return seen;
    }
    /// What `viewer` shows of a kind: the explosions of destroyed things, the damage numbers and the lines
    /// of the kill feed.
    std::size_t Explosions(std::size_t viewer) {
        return room[viewer].Do([] { return Runtime::Current().FindAll<DestroyExplosionCallback>().size(); });
    }
    std::size_t Numbers(std::size_t viewer) {
        return room[viewer].Do([] { return Runtime::Current().FindAll<DamageText>().size(); });
    }
    std::vector<std::string> FeedLines(std::size_t viewer) {
        return room[viewer].Do([] {
            std::vector<std::string> lines;
            for (const Ref<KillFeedUI>& line : Runtime::Current().FindAll<KillFeedUI>())
                lines.push_back(line->victim->GetText());
            return lines;
        });
    }
    void Hit(std::size_t dealer, int amount) {
        room[dealer].Do([&] { OnlyStation(dealer).AddDamage(static_cast<std::uint8_t>(amount), 0); });
        room.cluster.Run(0.3s);
    }
};

TEST_F(MatchStation, TwoPressesPlaceOneStationForAllAndAnotherReplacesIt) {
    Press();
    for (std::size_t viewer = 0; viewer < kTeams.size(); ++viewer) EXPECT_TRUE(HasPreview(viewer)) << viewer;
    EXPECT_TRUE(Hand(kShooter).IsVisible("PlaceReplenisherButton"));
    Press();
    const int owner = room[kShooter].Do([] { return Rooms().LocalPlayer().Actor(); });
    const Vec3 first = room[kShooter].Do([&] { return OnlyStation(kShooter).GetObject().Position(); });
    const float yaw = room[kShooter].Do([] { return EulerAngles(Own().Rotation()).y; });
    EXPECT_FLOAT_EQ(first.y, 5.5f);
    for (std::size_t viewer = 0; viewer < kTeams.size(); ++viewer) {
        SCOPED_TRACE(viewer);
        EXPECT_FALSE(HasPreview(viewer));
        room[viewer].Do([&] {
            const MiniReplenisher& station = OnlyStation(viewer);
            EXPECT_EQ(station.owner, owner);
            EXPECT_EQ(station.team, Team::Blue);
            EXPECT_NEAR(glm::distance(station.GetObject().Position(), first), 0, 0.01f);
            // The opponents see it from the side; its own team as it was put down.
            const float seen = EulerAngles(station.GetObject().LocalRotation()).y;
            EXPECT_NEAR(seen, kTeams[viewer] == Team::Red ? 90 : yaw, 0.5f);
        });
    }
    EXPECT_FALSE(Hand(kShooter).IsVisible("PlaceReplenisherButton"));

    // Elsewhere, the place button puts a new one down; the old one goes first, with its explosion on the
    // owner's screen only.
    Place(kShooter, -3);
    room.cluster.Run(0.3s);
    Press();
    Hand(kShooter).Press("PlaceReplenisherButton");
    room.cluster.Run(0.3s);
    for (std::size_t viewer = 0; viewer < kTeams.size(); ++viewer) {
        SCOPED_TRACE(viewer);
        EXPECT_GT(
            glm::distance(room[viewer].Do([&] { return OnlyStation(viewer).GetObject().Position(); }), first),
            2);
        EXPECT_EQ(Explosions(viewer), viewer == kShooter ? 1u : 0u);
    }

    // Another item takes it away everywhere.
    room[kShooter].Do([] { SecondaryManager::instance->SelectSecondary("TacticalShield"); });
    room.cluster.Run(0.3s);
    for (std::size_t viewer = 0; viewer < kTeams.size(); ++viewer) EXPECT_TRUE(Stations(viewer).empty());
}

TEST_F(MatchStation, AnUntaggedColliderInThePreviewHoldsThePlacementUntilTheLastOneLeaves) {
    Press();
    const Vec3 spot =
        room[kShooter].Do([] { return Own().Get<PlayerManager>()->replenisherBlueprint->Position(); });
    const auto wall = [&](const char* name, Vec3 offset) {
        room[kShooter].Do([&] {
            Object& added = Runtime::Current().GetScenes().Active().Create(name, spot + offset);
            added.Add<BoxCollider>().SetSize({0.6f, 1, 0.6f});
        });
    };
    // Walking off is the same to the preview as the wall going aside.
    const auto pull = [&](const char* name) {
        room[kShooter].Do([&] { Runtime::Current().FindByName(name)->SetPosition(spot + Vec3(0, 0, 20)); });
        room.cluster.Run(0.2s);
    };
    const auto clear = [&] {
        return room[kShooter].Do([] {
            const bool blockedShown = Own()
                                          .Get<PlayerManager>()
                                          ->replenisherBlueprint->Get<PlacementBlueprint>()
                                          ->blocked->IsActiveSelf();
            const bool onGround = SecondaryManager::instance->miniReplenisherManager->onGround;
            EXPECT_NE(blockedShown, onGround);
            return onGround;
        });
    };
    wall("Post", {0, 0.5f, 0});
    wall("Crate", {0.2f, 0.5f, 0.2f});
    room.cluster.Run(0.2s);
    EXPECT_FALSE(clear());
    Press();
    EXPECT_TRUE(HasPreview(kShooter));
    EXPECT_TRUE(Stations(kShooter).empty());
    // Nor does the place button put it down on a blocked spot.
    Hand(kShooter).Press("PlaceReplenisherButton");
    room.cluster.Run(0.2s);
    EXPECT_TRUE(HasPreview(kShooter));
    EXPECT_TRUE(Stations(kShooter).empty());

    pull("Post");
    EXPECT_FALSE(clear());
    pull("Crate");
    EXPECT_TRUE(clear());
    Press();
    EXPECT_EQ(Stations(kBearer).size(), 1u);
}

TEST_F(MatchStation, OnlyOpponentsHurtItAndTheOneWhoDestroysItGainsItsExperience) {
    Press();
    Press();
    const auto xp = [&](std::size_t member) {
        return room[member].Do([] { return LocalPlayerData::instance->GetXPGained(); });
    };
    const std::vector<int> xpBefore{xp(0), xp(1), xp(2)};
    const std::vector<std::size_t> numbersBefore{Numbers(0), Numbers(1), Numbers(2)};

    Hit(kMate, 50);
    EXPECT_THAT(HealthSeen(), testing::Each(150));
    Hit(kBearer, 50);
    EXPECT_THAT(HealthSeen(), testing::Each(100));
    // The number shows where the hit was dealt only.
    EXPECT_EQ(Numbers(kBearer), numbersBefore[kBearer] + 1);
    EXPECT_EQ(Numbers(kShooter), numbersBefore[kShooter]);
    EXPECT_EQ(Numbers(kMate), numbersBefore[kMate]);
    room[kShooter].Do([] {
        EXPECT_FLOAT_EQ(
            SecondaryManager::instance->miniReplenisherManager->localReplenisher->Get<MiniReplenisher>()
                ->foreground->fillAmount,
            100.0f / 150);
    });

    Hit(kBearer, 50);
    Hit(kBearer, 60);
    for (std::size_t viewer = 0; viewer < kTeams.size(); ++viewer) {
        SCOPED_TRACE(viewer);
        EXPECT_TRUE(Stations(viewer).empty());
        EXPECT_EQ(Explosions(viewer), 1u);
        EXPECT_THAT(FeedLines(viewer), testing::ElementsAre(testing::HasSubstr("MiniReplenisher (Rider1)")));
        EXPECT_EQ(xp(viewer) - xpBefore[viewer], viewer == kBearer ? 15 : 0);
    }
    EXPECT_FALSE(room[kShooter].Do(
        [] { return bool(SecondaryManager::instance->miniReplenisherManager->localReplenisher); }));
}

TEST_F(MatchStation, ACopyThatMissedTheSpawnCallTakesItsOwnerAndSideFromTheNetwork) {
    // As a player who comes back finds it: made, with no spawn call after.
    const Vec3 spot = start + side * 4.0f + Vec3(0, 0.5f, 0);
    room[kShooter].Do([&] { NetworkInstantiate(MiniReplenisher::kVictimName, spot); });
    room.cluster.Run(0.5s);
    const int owner = room[kShooter].Do([] { return Rooms().LocalPlayer().Actor(); });
    for (std::size_t viewer = 0; viewer < kTeams.size(); ++viewer) {
        SCOPED_TRACE(viewer);
        room[viewer].Do([&] {
            const MiniReplenisher& station = OnlyStation(viewer);
            EXPECT_EQ(station.owner, owner);
            EXPECT_EQ(station.team, Team::Blue);
            EXPECT_NEAR(EulerAngles(station.GetObject().LocalRotation()).y,
                        kTeams[viewer] == Team::Red ? 90 : 0, 0.5f);
        });
    }
    Hit(kMate, 50);
    Hit(kBearer, 50);
    EXPECT_THAT(HealthSeen(), testing::Each(100));
}

TEST_F(MatchStation, ItHealsTheOwnersTeamMatesInItsReachAndNotItsOpponents) {
    const auto tethered = [&](std::size_t member) {
        std::vector<bool> seen;
        for (std::size_t viewer = 0; viewer < kTeams.size(); ++viewer) {
            Object& copy = CopyOf(member, viewer);
            seen.push_back(room[viewer].Do([&] { return bool(copy.Get<PlayerManager>()->currentTether); }));
        }
        return seen;
    };
    // The owner stands in its reach as it puts it down, and every screen sees its beam at once.
    room[kShooter].Do([] { Own().Get<PlayerHealth>()->HurtSelf(50, 0); });
    Press();
    Press();
    EXPECT_THAT(tethered(kShooter), testing::Each(true));
    room.cluster.Run(1s);
    EXPECT_EQ(Health(kShooter), 100);
    const Vec3 station = room[kShooter].Do([&] { return OnlyStation(kShooter).GetObject().Position(); });
    for (const std::size_t member : {kMate, kBearer}) {
        room[member].Do([] { Own().Get<PlayerHealth>()->HurtSelf(50, 0); });
        Place(member, 0);
        room[member].Do([&] {
            Own().Get<PhotonTransformViewPlayer>()->Teleport(Flat(station) +
                                                             Vec3(member == kMate ? 1.2f : -1.2f, 5, 0));
        });
    }
    room.cluster.Run(1s);
    EXPECT_EQ(Health(kMate), 100);
    EXPECT_EQ(Health(kBearer), 50);
    EXPECT_THAT(tethered(kMate), testing::Each(true));
    EXPECT_THAT(tethered(kBearer), testing::Each(false));

    // Taken away, it leaves no beam on any screen.
    room[kShooter].Do([] { SecondaryManager::instance->SelectSecondary("Melee"); });
    room.cluster.Run(0.3s);
    EXPECT_THAT(tethered(kMate), testing::Each(false));
}

/// Which tactical items a player of each level may take, and what the HUD then shows.
class MatchTacticalChoice : public MatchTactical {
protected:
    explicit MatchTacticalChoice(int level) : MatchTactical(level) {}

    /// Chooses `name` on the shooter's device, and gives what is in use afterwards.
    SecondaryWeapon Choose(std::string_view name) {
        return room[kShooter].Do([&] {
            SecondaryManager::instance->SelectSecondary(name);
            return SecondaryManager::instance->secondaryWeapon;
        });
    }
};

struct Gate {
    int level;
    std::vector<std::pair<std::string_view, SecondaryWeapon>> choices;
};

class LevelGates : public MatchTacticalChoice, public testing::WithParamInterface<Gate> {
protected:
    LevelGates() : MatchTacticalChoice(GetParam().level) {}
};

TEST_P(LevelGates, ALockedItemLeavesThePreviousOneInUse) {
    for (const auto& [name, expected] : GetParam().choices) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Choose(name), expected);
    }
}

using enum SecondaryWeapon;
INSTANTIATE_TEST_SUITE_P(
    MatchTactical, LevelGates,
    testing::Values(
        Gate{1, {{"Melee", TacticalShield}, {"SentryGun", TacticalShield}, {"Nothing", TacticalShield}}},
        Gate{3, {{"Melee", TacticalShield}}},
        Gate{4, {{"Melee", Melee}, {"SentryGun", Melee}, {"TacticalShield", TacticalShield}}},
        Gate{10, {{"SentryGun", SentryGun}, {"MiniReplenisher", SentryGun}}},
        Gate{15, {{"MiniReplenisher", MiniReplenisher}, {"Melee", Melee}}}));

class TacticalHud : public MatchTacticalChoice {
protected:
    TacticalHud() : MatchTacticalChoice(15) {}
};

TEST_F(TacticalHud, TheChosenItemPutsItsControlAndIconOnTheHud) {
    harness::UiDriver hand = Hand(kShooter);
    EXPECT_TRUE(hand.IsVisible("ShieldButton"));
    EXPECT_FALSE(hand.IsVisible("TacticalButton"));
    const std::pair<std::string_view, std::string_view> icons[] = {
        {"Melee", "icons/melee"}, {"SentryGun", "icons/turret"}, {"MiniReplenisher", "icons/heal"}};
    for (const auto& [name, icon] : icons) {
        SCOPED_TRACE(name);
        Choose(name);
        room.cluster.Step();
        EXPECT_FALSE(hand.IsVisible("ShieldButton"));
        EXPECT_TRUE(hand.IsVisible("TacticalButton"));
        room[kShooter].Do([&] { EXPECT_EQ(ControlsManager::instance->StandardButtonIcon->picture, icon); });
    }
    Choose("TacticalShield");
    room.cluster.Step();
    EXPECT_TRUE(hand.IsVisible("ShieldButton"));
    EXPECT_FALSE(hand.IsVisible("TacticalButton"));
}

class TrainingTactical : public MatchTacticalChoice {
protected:
    TrainingTactical() : MatchTacticalChoice(1) {}
};

TEST_F(TrainingTactical, OnTheTrainingGroundsEveryItemIsLent) {
    room[kShooter].Do([] { MatchMaking::instance->map = MatchMaking::Maps::WesternTraining; });
    for (const SecondaryWeapon item : {Melee, SentryGun, MiniReplenisher, TacticalShield})
        EXPECT_EQ(Choose(SecondaryManager::Name(item)), item);
}

/// The stored choice is taken up once the team is known, within the level's gates.
class StoredTactical : public MatchTactical {
protected:
    StoredTactical() : MatchTactical(1, "Melee") {}
};

TEST_F(StoredTactical, AStoredItemAboveThePlayersLevelIsNotTaken) {
    room[kShooter].Do(
        [] { EXPECT_EQ(SecondaryManager::instance->secondaryWeapon, SecondaryWeapon::TacticalShield); });
    EXPECT_TRUE(Hand(kShooter).IsVisible("ShieldButton"));
}

}  // namespace
}  // namespace railhead::test
