/*
 * Plays a three-client room and checks that what Ann's avatar does on her own client appears on
 * every copy of it. The fixture sets the teams, loads the map from the first client and waits
 * until each client holds three avatars. A test then acts inside room[0].Do, runs the cluster so
 * that the change can travel, and reads the copies through OnEachCopyOfAnn. Instances such as
 * GameManager::instance belong to the client whose Do is running, so they have to be read inside
 * one.
 */
#include <gmock/gmock.h>

#include "content/registry.h"
#include "engine/core/registry.h"
#include "engine/core/scenes.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "engine/view/mesh_renderer.h"
#include "game/match/colour_reference.h"
#include "game/match/controls/controls_manager.h"
#include "game/match/game_manager.h"
#include "game/match/player/photon_transform_view_player.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/match/player/view/billboards.h"
#include "game/match/secondary_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/one_room.h"
#include "game/weapons/stations/heal_tether.h"
#include "game/weapons/stations/mini_replenisher_manager.h"
#include "game/weapons/stations/replenisher.h"
#include "harness/ui_driver.h"

namespace railhead::test {
namespace {

constexpr char kSentryPreview[] = "SentryGunBlueprint";
constexpr char kStationPreview[] = "MiniReplenisherBlueprint";

/// The game's templates, with plain stand-ins for the two placement previews.
std::shared_ptr<const Registry> ActionsRegistry() {
    // The additions go into a copy, because GameRegistry() is handed out for others to use as
    // well. A preview is added only when the game has no template of that name, and its builder
    // leaves the object bare: the tests look at its name and whether it is active.
    auto registry = std::make_shared<Registry>(*GameRegistry());
    for (const char* preview : {kSentryPreview, kStationPreview}) {
        if (!registry->FindTemplate(preview)) registry->AddTemplate(preview, [](Object&) {});
    }
    return registry;
}

/// Ann and Cy of Blue and Bob of Red in "Westland", with the two place buttons that the tactical items will
/// bring.
class AvatarActions : public testing::Test {
protected:
    // The order matters: the team choices need a MatchMaking instance on each client, and they are
    // made before the map is loaded.
    AvatarActions() {
        room.GiveTitleData();
        const Team teams[] = {Team::Blue, Team::Red, Team::Blue};
        for (std::size_t i = 0; i < 3; ++i) {
            OneRoom::Member& member = room[i];
            member.Build([&] {
                Object& lobby = member.client.GetRuntime().GetScenes().Persistent().Create("MatchMaking");
                lobby.Add<MatchMaking>().SetEnabled(false);
            });
            member.Do([&] { MatchMaking::instance->SetPlayerTeam(teams[i]); });
        }
        // Gives the team choices time to spread before the map loads and avatars are made for
        // them.
        room.cluster.Run(0.5s);
        room[0].Do([] { Rooms().LoadScene("Westland"); });
        room.Await([&] {
            // Every client must hold all three avatars, nine copies in all, before a test may
            // compare what the clients see.
            return std::ranges::all_of(room.Members(), [](OneRoom::Member& member) {
                return member.Do([] { return Runtime::Current().FindAll<PlayerManager>().size() == 3; });
            });
        });
        // The buttons exist on Ann's client alone, where the tests read them. They start hidden,
        // so a button found active later was switched on by a preview.
        room[0].Do([] {
            ControlsManager& controls = *ControlsManager::instance;
            controls.PlaceSentryButton = controls.GetObject().CreateChild("PlaceSentryButton");
            controls.PlaceReplenisherButton = controls.GetObject().CreateChild("PlaceReplenisherButton");
            controls.PlaceSentryButton->SetActive(false);
            controls.PlaceReplenisherButton->SetActive(false);
        });
        room.cluster.Run(0.5s);
    }

    // Must be called inside room[0].Do to mean Ann: in another member's Do the same line gives
    // that member's avatar.
    static Object& Own() { return *GameManager::instance->localPlayer; }
    /// What each of the three does with its copy of Ann's avatar.
    template <class Read>
    auto OnEachCopyOfAnn(Read read) {
        // The actor number is the same on all clients, so it can pick out Ann's avatar among each
        // viewer's three.
        const int actor = room[0].Do([] { return Rooms().LocalPlayer().Actor(); });
        // The element type is whatever the reader returns, which lets one helper gather flags and
        // pairs alike. A viewer that holds no copy of the avatar adds no entry.
        std::vector<decltype(read(std::declval<PlayerManager&>()))> seen;
        for (OneRoom::Member& viewer : room.Members()) {
            viewer.Do([&] {
                for (const Ref<PlayerManager>& avatar : Runtime::Current().FindAll<PlayerManager>()) {
                    if (avatar->playerID == actor) seen.push_back(read(*avatar));
                }
            });
        }
        return seen;
    }
    static bool BodyOn(PlayerManager& avatar) {
        return avatar.GetObject().Get<CharacterController>()->IsEnabled();
    }
    // Only Ann's runtime is paused while the cluster keeps stepping, and the 0.3 seconds let the
    // news reach the other two.
    void Pause(bool paused) {
        room[0].Do([&] { Runtime::Current().SetPaused(paused); });
        room.cluster.Run(0.3s);
    }
    void Die() {
        // 255 is more than full health, so this kills whatever health is left.
        room[0].Do([] { Own().Get<PlayerHealth>()->HurtSelf(255, 0); });
        room.cluster.Run(0.3s);
    }
    // Waits on Ann's own copy, then runs on a little so that the other clients have the respawn
    // too before their copies are read.
    void AwaitRespawn() {
        room.Await([&] { return room[0].Do([] { return !Own().Get<PlayerHealth>()->dead; }); }, 5s);
        room.cluster.Run(0.3s);
    }
    // An empty reference counts as not shown, so this also fits a preview that was never made or
    // is already gone.
    static bool Shown(const Ref<Object>& object) { return object && object->IsActive(); }

    OneRoom room{3, {.maxPlayers = 6}, ActionsRegistry()};
};

using testing::Each;

TEST_F(AvatarActions, APauseShowsThePlayerDisconnectedToAllAndStopsItsHealingAsDeathDoes) {
    const Vec3 station = room[0].Do([] {
        return Runtime::Current().FindByName("replenisherBlue")->Get<replenisher>()->GetObject().Position();
    });
    room[0].Do([&] {
        // Leaves one point of health, so that the healing has far to go and cannot reach the top
        // before the test is over.
        Own().Get<PlayerHealth>()->HurtSelf(99, 0);
        Own().Get<PhotonTransformViewPlayer>()->Teleport(Flat(station) + Vec3(2, 5, 0));
    });
    room.cluster.Run(0.5s);
    // Asserted, as the rest means nothing unless the healing has begun on all three clients.
    ASSERT_THAT(OnEachCopyOfAnn([](PlayerManager& ann) { return bool(ann.currentTether); }), Each(true));
    const auto beams = [&] {
        return room[0].Do([] { return Runtime::Current().FindAll<HealTether>().size(); });
    };
    // Taken while one tether is running, to tell later whether the resumed healing took a beam
    // from the pool or made another.
    const std::size_t beamsBefore = beams();

    Pause(true);
    // Read only after the pause has taken hold, since healing may still add points up to then.
    // Half a second with no change from this value shows that it has stopped.
    const int healed = room[0].Do([] { return Own().Get<PlayerHealth>()->currentHealth; });
    room.cluster.Run(0.5s);
    EXPECT_EQ(room[0].Do([] { return Own().Get<PlayerHealth>()->currentHealth; }), healed);
    EXPECT_THAT(OnEachCopyOfAnn([](PlayerManager& ann) { return ann.inactive; }), Each(true));
    // The two are joined with "or", so a copy passes only when both the flag and the tether are
    // gone.
    EXPECT_THAT(OnEachCopyOfAnn([](PlayerManager& ann) { return ann.replenishing || ann.currentTether; }),
                Each(false));
    EXPECT_THAT(OnEachCopyOfAnn(BodyOn), Each(false));
    EXPECT_THAT(OnEachCopyOfAnn([](PlayerManager& ann) {
                    return ann.playerCanvas->Get<HealthCanvas>()->noConnection->IsVisible() &&
                           !ann.healthBar->GetObject().Parent()->IsActive();
                }),
                Each(true));
    EXPECT_THAT(OnEachCopyOfAnn([](PlayerManager& ann) {
                    return ann.skinParent->GetAllInChildren<MeshRenderer>().front()->material.tint ==
                           ColourReference::instance->transparentPlayerMaterial.tint;
                }),
                Each(true));

    // Back in the game, and still in the station's reach.
    Pause(false);
    room.cluster.Run(0.5s);
    EXPECT_THAT(OnEachCopyOfAnn([](PlayerManager& ann) { return ann.inactive; }), Each(false));
    EXPECT_THAT(OnEachCopyOfAnn(BodyOn), Each(true));
    EXPECT_THAT(OnEachCopyOfAnn([](PlayerManager& ann) {
                    return !ann.playerCanvas->Get<HealthCanvas>()->noConnection->IsVisible() &&
                           ann.healthBar->GetObject().Parent()->IsActive() &&
                           ann.skinParent->GetAllInChildren<MeshRenderer>().front()->material.tint.a == 1;
                }),
                Each(true));
    // Compared with the health held during the pause, so a gain can only come from healing after
    // the return.
    EXPECT_GT(room[0].Do([] { return Own().Get<PlayerHealth>()->currentHealth; }), healed);
    // The beam of before the pause went back to the pool, and came out again for the return.
    EXPECT_EQ(beams(), beamsBefore);

    // Death in the station ends it too.
    Die();
    EXPECT_THAT(OnEachCopyOfAnn([](PlayerManager& ann) { return ann.replenishing || ann.currentTether; }),
                Each(false));
    room.cluster.Run(0.5s);
    // Exactly nought: a single heal that reached the dead player would show here.
    EXPECT_EQ(room[0].Do([] { return Own().Get<PlayerHealth>()->currentHealth; }), 0);
}

TEST_F(AvatarActions, ABodyStaysOffUntilTheRespawnThoughThePlayerResumesMeanwhile) {
    // Death, pause and return take 0.3 seconds each, 0.9 in all, so the player is still dead when
    // the bodies are checked. Resuming clears the pause, but death alone must keep the body off.
    Die();
    Pause(true);
    Pause(false);
    EXPECT_THAT(OnEachCopyOfAnn(BodyOn), Each(false));
    EXPECT_THAT(OnEachCopyOfAnn([](PlayerManager& ann) { return ann.inactive; }), Each(false));
    AwaitRespawn();
    EXPECT_THAT(OnEachCopyOfAnn(BodyOn), Each(true));
}

TEST_F(AvatarActions, BothPreviewsAreSeenByAllAndGoWithTheirButtonsAtDeathAndWithTheAvatar) {
    const auto previews = [&] {
        return OnEachCopyOfAnn([](PlayerManager& ann) {
            return std::pair{Shown(ann.sentryBlueprint), Shown(ann.replenisherBlueprint)};
        });
    };
    // In order: the sentry button, the replenisher button and the flag that something is being
    // placed.
    const auto buttons = [&] {
        return room[0].Do([] {
            const ControlsManager& controls = *ControlsManager::instance;
            return std::vector<bool>{controls.PlaceSentryButton->IsActive(),
                                     controls.PlaceReplenisherButton->IsActive(),
                                     Own().Get<PlayerMove>()->placingItem};
        });
    };
    const auto showBoth = [&] {
        room[0].Do([] {
            PlayerManager& ann = *Own().Get<PlayerManager>();
            ann.SpawnSentryBlueprint();
            ann.SpawnReplenisherBlueprint();
            // A second press on a blocked spot finds a preview shown, and neither places it nor shows a
            // second.
            SecondaryManager::instance->miniReplenisherManager->onGround = false;
            ann.SpawnReplenisherBlueprint();
        });
        room.cluster.Run(0.3s);
    };
    const std::vector<bool> none{false, false, false};

    showBoth();
    EXPECT_THAT(previews(), Each(std::pair(true, true)));
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true}));
    // Counted by name among the children, because the avatar's one reference would not reveal a
    // second preview left beside the first.
    EXPECT_EQ(room[0].Do([] {
        return std::ranges::count_if(Own().Children(),
                                     [](const Ref<Object>& child) { return child->name == kStationPreview; });
    }),
              1);

    // Cancelling one preview takes only its own button away. The placing flag stays up, since the
    // replenisher's preview is still out.
    room[0].Do([] { Own().Get<PlayerManager>()->CancelSentryBlueprint(); });
    room.cluster.Run(0.3s);
    EXPECT_THAT(previews(), Each(std::pair(false, true)));
    EXPECT_EQ(buttons(), (std::vector<bool>{false, true, true}));

    Die();
    EXPECT_THAT(previews(), Each(std::pair(false, false)));
    EXPECT_EQ(buttons(), none);
    // Nor can the dead bring one back.
    showBoth();
    EXPECT_THAT(previews(), Each(std::pair(false, false)));

    AwaitRespawn();
    // Both previews are out again when the operator is chosen, so that replacing the avatar has
    // something to clear away.
    showBoth();
    EXPECT_THAT(previews(), Each(std::pair(true, true)));
    room[0].Do([] { GameManager::instance->SelectOperator("AssaultRifle"); });
    room.cluster.Run(0.3s);
    EXPECT_EQ(buttons(), none);
    // Looked up by name in each client's whole runtime: the avatar that held the previews has been
    // replaced, so its references can no longer be asked.
    for (OneRoom::Member& viewer : room.Members()) {
        viewer.Do([] {
            EXPECT_FALSE(Runtime::Current().FindByName(kSentryPreview));
            EXPECT_FALSE(Runtime::Current().FindByName(kStationPreview));
        });
    }
}

TEST_F(AvatarActions, ASwingPutsTheGunAwayOnEveryCopyForItsLengthAndTheDeadDoNotSwing) {
    const auto gunShown = [&] {
        return OnEachCopyOfAnn([](PlayerManager& ann) { return ann.currentWeapon->IsActiveSelf(); });
    };
    room[0].Do([] { Own().Get<PlayerManager>()->Melee(); });
    // The two checks stand on either side of the swing's end: 0.3 seconds in the gun is away, and
    // at 0.9 it is back.
    room.cluster.Run(0.3s);
    EXPECT_THAT(gunShown(), Each(false));
    EXPECT_TRUE(room[0].Do([] { return Own().Get<PlayerMove>()->melee; }));
    room.cluster.Run(0.6s);
    EXPECT_THAT(gunShown(), Each(true));

    // A swing that began after death would hide the gun at this same 0.3 second mark.
    Die();
    room[0].Do([] { Own().Get<PlayerManager>()->Melee(); });
    room.cluster.Run(0.3s);
    EXPECT_THAT(gunShown(), Each(true));
}

TEST_F(AvatarActions, AJumpToTheRespawnPointIsNoDistanceTravelled) {
    // The driver steps the whole cluster for its gestures, so the room goes on running while the
    // finger is down.
    harness::UiDriver hand{room[0].client.GetRuntime(), [this] { room.cluster.Step(); }};
    const Vec2 centre = hand.Find<ui::Widget>("MoveStick/Base").ScreenRect().Centre();
    hand.Down(centre);
    hand.Move(centre + Vec2(300, 0));
    room.cluster.Run(0.5s);
    // Run off toward the middle and fall there, with the stick still held.
    room[0].Do([] {
        Own().Get<PhotonTransformViewPlayer>()->Teleport(Own().Position() + Vec3(0, 0, 30));
        Own().Get<PlayerManager>()->distanceTravelled = 0;
    });
    // The tally was cleared after the teleport, so only what follows counts. The way back is some
    // 30 units, well above the limit of 4, which leaves room for a moment's running with the stick
    // held.
    Die();
    AwaitRespawn();
    hand.Up(centre + Vec2(300, 0));
    // Some running after the respawn, and nothing of the way back to the base.
    room[0].Do([] { EXPECT_LT(Own().Get<PlayerManager>()->distanceTravelled, 4); });
}

}  // namespace
}  // namespace railhead::test
