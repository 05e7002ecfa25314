/*
 * Plays matches with two or three clients and checks that avatars spawn, move, aim, roll, swap and
 * rejoin alike on every screen. The MatchAvatars fixture starts a match with one member for each
 * listed team, and RedMatchAvatars cuts it down to one player a side. Input goes in through a
 * UiDriver or as key events on one client. The cluster then steps all clients together, and the
 * tests compare the owner's avatar with its copies elsewhere. Game state is read inside a member's
 * Do, where the static instances are that client's own.
 */
#include <gmock/gmock.h>

#include "content/match/match_room.h"
#include "content/registry.h"
#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/navigation/bezier_path.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/widget.h"
#include "engine/view/camera.h"
#include "game/common/layers.h"
#include "game/match/controls/variable_joystick.h"
#include "game/match/game_manager.h"
#include "game/match/player/photon_transform_view_player.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/match/player/view/follow_player.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/payload/payload_manager.h"
#include "game/modes/payload/payload_ui.h"
#include "game/one_room.h"
#include "harness/ui_driver.h"
#include "online/objects/network_object.h"

namespace railhead::test {
namespace {

/// A Blue runner covers 4 units a second.
constexpr float kRunSpeed = 4;

/// Players who met in a room, chose their teams and loaded "Westland" together.
class MatchAvatars : public testing::Test {
protected:
    // The team list also sets the size of the room, so member i plays for teams[i]. A derived
    // fixture gets another line-up by passing its own list.
    explicit MatchAvatars(std::vector<Team> teams = {Team::Blue, Team::Red, Team::Blue})
        : room(static_cast<int>(teams.size()), {.maxPlayers = 6}, GameRegistry()) {
        room.GiveTitleData();
        StartMatch(room, teams);
    }

    static std::size_t AvatarsSeen() { return Runtime::Current().FindAll<PlayerManager>().size(); }
    // Needs a current runtime whose client has an avatar, so it is called inside Do and not after
    // localPlayer has been cleared.
    static Object& Own() { return *GameManager::instance->localPlayer; }
    /// The copy on `viewer` of the avatar that `owner` controls.
    Object& CopyOf(std::size_t owner, std::size_t viewer) { return AvatarCopy(room, owner, viewer); }
    Vec3 PositionOf(std::size_t owner, std::size_t viewer) {
        // The copy is found first and read inside the viewer's Do, so the position is the one that
        // this viewer sees, not the owner's.
        Object& copy = CopyOf(owner, viewer);
        return room[viewer].Do([&] { return copy.Position(); });
    }
    /// Puts a finger on the middle of a stick's base.
    Vec2 Touch(harness::UiDriver& hand, std::string_view base, int finger = 0) {
        // The centre is returned so that callers can give the later Move and Up as offsets from
        // it.
        const Vec2 centre = hand.Find<ui::Widget>(base).ScreenRect().Centre();
        hand.Down(centre, finger);
        return centre;
    }
    harness::UiDriver Hand(std::size_t index) {
        // The driver touches one client's screen but steps the whole cluster, so what it does can
        // travel to the others.
        return {room[index].client.GetRuntime(), [this] { room.cluster.Step(); }};
    }

    OneRoom room;
};

TEST_F(MatchAvatars, EachPlayerStandsOnceAtTheirOwnBaseAndIsSeenByAll) {
    for (std::size_t i = 0; i < room.Members().size(); ++i) {
        SCOPED_TRACE(i);
        room[i].Do([&] {
            const GameManager& game = *GameManager::instance;
            const Team team = GameManager::LocalTeam();
            const Object& spawns = *(team == Team::Red ? game.spawnPointsRed : game.spawnPointsBlue);
            // Any spawn point of the right team will do. The start value is far above the 1.5
            // allowed, so a base without points fails the check.
            float nearest = 100;
            for (const Object* point : spawns.Children())
                nearest = std::min(nearest, glm::length(Flat(Own().Position() - point->Position())));
            EXPECT_LT(nearest, 1.5f);
            // Blue starts at -z and faces the other end; Red the other way round.
            EXPECT_EQ(Own().Position().z < 0, team == Team::Blue);
            EXPECT_LT(Angle(Own().Forward(), team == Team::Blue ? kForward : -kForward), 1);
            EXPECT_NEAR(Own().Position().y, 5, 0.31f);
            EXPECT_EQ(Own().layer, layers::OfTeam(TeamName(team)));
            // Every client must have registered all the avatars, the remote copies as well as its
            // own.
            EXPECT_EQ(MatchMaking::instance->playerCharacters.size(), room.Members().size());

            // The avatar's own client is the one that steers it, and its camera has to follow this
            // very object and not a copy of someone else's.
            const PlayerManager& own = *Own().Get<PlayerManager>();
            EXPECT_TRUE(own.playerMove->IsEnabled());
            EXPECT_TRUE(own.player);
            EXPECT_EQ(game.mainCamera->Get<FollowPlayer>()->localPlayer.Get(), &Own());
        });
    }
    // A remote copy is not steered here, and wears its owner's team.
    Object& redOnBlue = CopyOf(1, 0);
    room[0].Do([&] {
        EXPECT_FALSE(redOnBlue.Get<PlayerMove>()->IsEnabled());
        EXPECT_FALSE(redOnBlue.Get<PlayerManager>()->player);
        EXPECT_EQ(redOnBlue.layer, layers::kRed);
    });
    EXPECT_LT(glm::distance(PositionOf(1, 0), PositionOf(1, 1)), 0.01f);
}

TEST_F(MatchAvatars, AHeldMoveStickRunsTheAvatarAndTheOthersSeeItArrive) {
    const Vec3 start = PositionOf(0, 0);
    harness::UiDriver hand = Hand(0);
    const Vec2 centre = Touch(hand, "MoveStick/Base");
    // Up the screen is toward +z for Blue, so the run should change z and leave x nearly alone.
    hand.Move(centre + Vec2(0, 400));
    // Not as far as the station, which stands in the way.
    room.cluster.Run(0.5s);
    // The stick was held for half a second, which at 4 units a second makes 2 units. The run after
    // the release lets the remote copies catch up before they are compared.
    hand.Up(centre + Vec2(0, 400));
    room.cluster.Run(0.5s);

    const Vec3 end = PositionOf(0, 0);
    EXPECT_NEAR(end.z - start.z, kRunSpeed / 2, 0.3f);
    EXPECT_NEAR(end.x, start.x, 0.3f);
    room[0].Do([] { EXPECT_LT(Angle(Own().Forward(), kForward), 1); });
    for (const std::size_t viewer : {1u, 2u})
        EXPECT_LT(glm::distance(PositionOf(0, viewer), end), 0.1f) << viewer;
}

TEST_F(MatchAvatars, TheLookStickRaisesTheWeaponAtOnceAndReadiesItAFrameLater) {
    harness::UiDriver hand = Hand(0);
    // Finger 1, which leaves finger 0 free for the move stick.
    const Vec2 centre = Touch(hand, "LookStick/Base", 1);
    const auto move = [&] { return room[0].Do([] { return Own().Get<PlayerMove>(); }); };
    hand.Move(centre + Vec2(200, 0), 1);
    // Raising the weapon and being ready to fire are separate states: aim is set as soon as the
    // stick moves, readyToFire only with the next step.
    room[0].Do([&] {
        EXPECT_TRUE(move()->aim);
        EXPECT_FALSE(move()->readyToFire);
    });
    room.cluster.Step();
    room[0].Do([&] {
        EXPECT_TRUE(move()->readyToFire);
        EXPECT_LT(Angle(Own().Forward(), kRight), 1);
    });
    // The raised weapon reaches the others through the animator, so they need a little time before
    // their copy shows it.
    room.cluster.Run(0.3s);
    // The others see the weapon raised.
    Object& copy = CopyOf(0, 1);
    room[1].Do([&] { EXPECT_TRUE(copy.Get<Animator>()->GetBool("Aim")); });

    hand.Up(centre + Vec2(200, 0), 1);
    room[0].Do([&] { EXPECT_FALSE(move()->aim); });
}

TEST_F(MatchAvatars, AimAssistBendsTheAimOntoAnOpponentInFront) {
    // Both stand by the track, which has open ground all along it, Red's player 8 units ahead of Blue's.
    const auto [from, to] = room[0].Do([] {
        const BezierCurve& track = Runtime::Current().Find<BezierPath>()->Curve();
        return std::pair{track.PointAtDistance(6), track.PointAtDistance(14)};
    });
    const Vec3 way = Normalized(Flat(to - from));
    // Each avatar is moved on its owner's client, since a jump made on a remote copy would not be
    // the owner's.
    room[0].Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(from); });
    room[1].Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(from + way * 8.0f); });
    room.cluster.Run(0.5s);
    // The assist is tried on client 0, so the opponent's copy there must have arrived before the
    // aim is tested.
    ASSERT_LT(glm::distance(PositionOf(1, 0), from + way * 8.0f), 0.05f);
    room[0].Do([&] {
        PlayerMove& move = *Own().Get<PlayerMove>();
        move.aimAssist = true;
        // Just more than the 8 units between the two, so the opponent is in range.
        move.aimAssistDistance = 10;
    });

    harness::UiDriver hand = Hand(0);
    const Vec2 centre = Touch(hand, "LookStick/Base");
    // A little to the side of the opponent.
    const Vec3 aside = AngleAxis(3, kUp) * way;
    // The stick's x and y stand for world x and z, which holds for Blue because its sticks are not
    // mirrored. At 8 units, 3 degrees pass the opponent by about 0.4 units.
    hand.Move(centre + Vec2(aside.x, aside.z) * 100.0f);
    room.cluster.Run(0.1s);
    room[0].Do([&] {
        const PlayerMove& move = *Own().Get<PlayerMove>();
        EXPECT_TRUE(move.aimAssistHit);
        // The stick points 3 degrees off, so a result within 1 degree shows that the assist has
        // turned the aim and the avatar with it.
        EXPECT_LT(Angle(move.r_moveDirection, way), 1);
        EXPECT_LT(Angle(Own().Forward(), way), 1);
    });
}

TEST_F(MatchAvatars, LeavingTheMapCountsDownItsLastSeconds) {
    // Set by hand here, without moving the avatar, so that just the countdown and its label are
    // tested.
    room[0].Do([] { Own().Get<PlayerMove>()->IsOutOfBounds(true); });
    room.cluster.Run(1s);
    harness::UiDriver hand = Hand(0);
    EXPECT_TRUE(hand.IsVisible("OutOfBounds"));
    // The label has to start with a number for stof. It reads 3 after one second, so the countdown
    // starts from 4.
    const float left = std::stof(hand.Read("OutOfBounds"));
    EXPECT_NEAR(left, 3, 0.05f);
    room[0].Do([] { Own().Get<PlayerMove>()->IsOutOfBounds(false); });
    room.cluster.Step();
    EXPECT_FALSE(hand.IsVisible("OutOfBounds"));
}

TEST_F(MatchAvatars, KeysAndTheMouseWorkTheSticksAndSpaceRolls) {
    Runtime& runtime = room[0].client.GetRuntime();
    const Vec3 start = PositionOf(0, 0);
    // The key stays down until the matching event with down = false, so the run lasts the half
    // second between the two.
    runtime.GetInput().Push(KeyEvent{.key = Key::D});
    room.cluster.Run(0.5s);
    runtime.GetInput().Push(KeyEvent{.key = Key::D, .down = false});
    room.cluster.Run(0.2s);
    EXPECT_NEAR(PositionOf(0, 0).x - start.x, kRunSpeed / 2, 0.5f);

    // The left button held away from every button aims toward the pointer: here, straight down the screen.
    const Vec2 below = room[0].Do([] {
        const Vec3 avatar = Camera::Main()->WorldToScreen(Own().Position());
        return Vec2(avatar.x, avatar.y - 100);
    });
    // Screen y grows upward, so taking 100 off the avatar's y gives a point below it.
    harness::UiDriver hand = Hand(0);
    hand.Down(below, kMouseFinger);
    room.cluster.Step();
    room[0].Do([] {
        // Down the screen is -z for Blue, with hardly any x. The length stays under 1, so a
        // pointer this close gives less than a full push.
        const PlayerMove& move = *Own().Get<PlayerMove>();
        EXPECT_TRUE(move.aim);
        EXPECT_LT(move.r_moveDirection.z, 0);
        EXPECT_NEAR(move.r_moveDirection.x, 0, 0.05f);
        EXPECT_LT(glm::length(move.r_moveDirection), 1);
    });
    hand.Up(below, kMouseFinger);
    room.cluster.Step();
    room[0].Do([] { EXPECT_FALSE(Own().Get<PlayerMove>()->aim); });

    hand.PressKey(Key::Space);
    room[0].Do([] {
        EXPECT_TRUE(Own().Get<Animator>()->GetBool("Roll"));
        // The collider is half as wide during a roll and must get its 0.6 back afterwards, or the
        // avatar would stay slim for good.
        EXPECT_FLOAT_EQ(Own().Get<CharacterController>()->Radius(), 0.3f);
    });
    room.cluster.Run(1s);
    room[0].Do([] {
        EXPECT_FALSE(Own().Get<Animator>()->GetBool("Roll"));
        EXPECT_FLOAT_EQ(Own().Get<CharacterController>()->Radius(), 0.6f);
    });
}

class RedMatchAvatars : public MatchAvatars {
protected:
    // Member 0 is Blue and member 1 is Red; the tests below rely on that order.
    RedMatchAvatars() : MatchAvatars({Team::Blue, Team::Red}) {}
};

TEST_F(RedMatchAvatars, RedSeesTheFieldFromTheOtherEndAndItsSticksAreMirrored) {
    room[1].Do([] {
        const GameManager& game = *GameManager::instance;
        const FollowPlayer& follow = *game.mainCamera->Get<FollowPlayer>();
        // Red's camera is turned right round, so the offset has to lie on the other side of the
        // avatar and the sticks have to be inverted to match.
        EXPECT_NEAR(EulerAngles(game.mainCamera->Rotation()).y, 180, 0.1f);
        EXPECT_FLOAT_EQ(follow.offset.z, 11);
        EXPECT_FLOAT_EQ(follow.zValueOut, 12.5f);
        EXPECT_TRUE(Own().Get<PlayerMove>()->invert);
    });
    room[0].Do([] { EXPECT_FALSE(Own().Get<PlayerMove>()->invert); });

    const Vec3 start = PositionOf(1, 1);
    harness::UiDriver hand = Hand(1);
    const Vec2 centre = Touch(hand, "MoveStick/Base");
    hand.Move(centre + Vec2(0, 400));
    // The same upward push that sends Blue toward +z has to come out as -1 here, at full strength.
    room[1].Do([] { EXPECT_FLOAT_EQ(Own().Get<PlayerMove>()->moveDirection.z, -1); });
    room.cluster.Run(0.5s);
    hand.Up(centre + Vec2(0, 400));
    // Up the screen is toward Blue's end for Red.
    EXPECT_LT(PositionOf(1, 1).z, start.z - 1);
}

TEST_F(RedMatchAvatars, TheArrowUnderTheTrackPointsAtTheCartOnEitherSidesScreen) {
    // Around the cart, so that the way to it is seen in each quarter of the screen.
    for (const Vec3 offset : {Vec3(-7, 0, 1), Vec3(1, 0, -7), Vec3(6, 0, 4), Vec3(-3, 0, 6)}) {
        // Both players jump to the same offset, but Red's view is turned by 180 degrees. An offset
        // of (6, 0, 4) is up and right for Blue and down and left for Red, so the two sides
        // together reach all four quarters.
        for (std::size_t i = 0; i < room.Members().size(); ++i) {
            room[i].Do([&] {
                const Vec3 cart = Runtime::Current().Find<PayloadManager>()->GetObject().Position();
                Own().Get<PhotonTransformViewPlayer>()->Teleport(cart + offset);
            });
        }
        // Time for the jump, the camera that follows it and the arrow to settle before the screen
        // positions are read.
        room.cluster.Run(1s);
        for (std::size_t i = 0; i < room.Members().size(); ++i) {
            room[i].Do([&] {
                const Ref<PayloadDirection> direction = Runtime::Current().Find<PayloadDirection>();
                ASSERT_TRUE(direction);
                const Camera& camera = *Camera::Main();
                const Vec3 cart = camera.WorldToScreen(direction->target->Position());
                const Vec3 self = camera.WorldToScreen(Own().Position());
                // Only the direction on the screen counts, so the depth that WorldToScreen also
                // gives is replaced by 0.
                const Vec3 seen(Vec2(cart - self), 0);
                // The arrow's own up axis carried into screen space, which is the way its tip
                // points.
                const Vec3 tip(direction->GetObject().Get<ui::Widget>()->ToScreen().axes * Vec2(0, 1), 0);
                // It lies back at a fixed angle, which the camera's perspective only roughly matches.
                EXPECT_LT(Angle(seen, tip), 10) << TeamName(GameManager::LocalTeam()) << " at " << offset.x
                                                << ", " << offset.z << " from the cart";
            });
        }
    }
}

TEST_F(MatchAvatars, AnOperatorSwapKeepsThePlaceAndTheHealthAndWaitsForARespawn) {
    harness::UiDriver hand = Hand(0);
    const Vec2 centre = Touch(hand, "MoveStick/Base");
    // Running to the right first puts the avatar away from its spawn point, so keeping the place
    // differs from spawning anew.
    hand.Move(centre + Vec2(300, 0));
    room.cluster.Run(0.5s);
    hand.Up(centre + Vec2(300, 0));
    room.cluster.Run(0.2s);
    const Vec3 place = PositionOf(0, 0);

    room[0].Do([] {
        // Set below full, so that the value carried over in GameManager can be told from a fresh
        // avatar's health.
        Own().Get<PlayerHealth>()->currentHealth = 60;
        GameManager::instance->SelectOperator("AssaultRifle");
        EXPECT_EQ(GameManager::instance->currentHealth, 60);
        EXPECT_EQ(GameManager::instance->lastOperator, "AssaultRifle");
    });
    room.cluster.Run(0.5s);
    room[0].Do([&] {
        EXPECT_LT(glm::distance(Own().Position(), place), 0.01f);
        // The avatar had been running to the right, so facing forward again comes with the new
        // one.
        EXPECT_LT(Angle(Own().Forward(), kForward), 1);
        // The manager and the camera must both have moved on to the new avatar; a reference left
        // on the old one would point at an object that is gone.
        EXPECT_EQ(&GameManager::instance->localPlayerManager->GetObject(), &Own());
        EXPECT_EQ(GameManager::instance->mainCamera->Get<FollowPlayer>()->localPlayer.Get(), &Own());
    });
    for (std::size_t viewer = 0; viewer < room.Members().size(); ++viewer) {
        // As many avatars as players on each client, so the old one has gone everywhere and the
        // new one has arrived.
        EXPECT_EQ(room[viewer].Do([] { return AvatarsSeen(); }), room.Members().size()) << viewer;
        EXPECT_LT(glm::distance(PositionOf(0, viewer), place), 0.01f) << viewer;
    }

    // The second swap picks the same operator again, so only the identity of the object can show
    // whether it happened.
    const Ref<Object> before = room[0].Do([] { return GameManager::instance->localPlayer; });
    // An unknown name logs a warning and changes nothing. The known name is chosen while the
    // avatar is dead, so that swap is held back.
    room[0].Do([] {
        GameManager::instance->SelectOperator("Nobody");
        Own().Get<PlayerHealth>()->dead = true;
        GameManager::instance->SelectOperator("AssaultRifle");
    });
    room.cluster.Run(0.5s);
    EXPECT_EQ(room[0].Do([] { return GameManager::instance->localPlayer; }), before);
    // Being alive again is what lets the waiting swap go through, without another call to
    // SelectOperator.
    room[0].Do([] { Own().Get<PlayerHealth>()->dead = false; });
    room.cluster.Run(0.5s);
    EXPECT_NE(room[0].Do([] { return GameManager::instance->localPlayer; }), before);
    EXPECT_TRUE(room.log.Has(LogLevel::Warning, "There is no operator Nobody"));
}

TEST_F(MatchAvatars, ARejoinerEndsWithOneAvatarOfItsLastOperator) {
    // Builds the state of a returning player by hand. The place is read before the avatar is
    // destroyed, and lastOperator and rejoin are set before the new avatar appears, so that they
    // are in force when it does.
    room[2].Do([] {
        const Vec3 place = Own().Position();
        NetworkDestroy(Own());
        GameManager::instance->localPlayer = {};
        GameManager::instance->lastOperator = "AssaultRifle";
        MatchMaking::instance->rejoin = true;
        // As the room brings back the avatar that the player had before the drop.
        NetworkInstantiate("operators/AssaultRifle", place);
    });
    room.cluster.Run(0.5s);
    // Avatars are matched by actor number, which is the same on every client, whereas object
    // references differ from one client to the next.
    const int actor = room[2].Do([] { return Rooms().LocalPlayer().Actor(); });
    for (std::size_t viewer = 0; viewer < room.Members().size(); ++viewer) {
        room[viewer].Do([&] {
            EXPECT_EQ(std::ranges::count_if(
                          Runtime::Current().FindAll<PlayerManager>(),
                          [&](const Ref<PlayerManager>& avatar) { return avatar->playerID == actor; }),
                      1)
                << viewer;
        });
    }
    room[2].Do([] {
        // The flag has to be used up, and camera, player list and health must all belong to the
        // one avatar that is left.
        EXPECT_FALSE(MatchMaking::instance->rejoin);
        EXPECT_EQ(GameManager::instance->mainCamera->Get<FollowPlayer>()->localPlayer.Get(), &Own());
        EXPECT_EQ(MatchMaking::instance->playerCharacters.at(Rooms().LocalPlayer().Actor()).Get(), &Own());
        EXPECT_EQ(GameManager::instance->currentHealth, 100);
    });
}

TEST_F(MatchAvatars, AJumpToARespawnPointIsNoDistanceTravelled) {
    harness::UiDriver hand = Hand(0);
    const Vec2 centre = Touch(hand, "MoveStick/Base");
    hand.Move(centre + Vec2(300, 0));
    room.cluster.Run(0.5s);
    // The jump comes in the middle of the run, so the distance has to go on counting after it as
    // well as leave it out.
    room[0].Do([] { Own().Get<PhotonTransformViewPlayer>()->Teleport(Own().Position() + Vec3(0, 0, 20)); });
    room.cluster.Run(0.25s);
    hand.Up(centre + Vec2(300, 0));
    // Three quarters of a second of running, without the 20 units of the jump.
    room[0].Do([] {
        // 0.75 seconds at 4 units a second makes at most 3 units. Counting the jump would add 20,
        // and losing the count altogether would fail the lower bound.
        EXPECT_GT(Own().Get<PlayerManager>()->distanceTravelled, 2);
        EXPECT_LT(Own().Get<PlayerManager>()->distanceTravelled, kRunSpeed * 0.75f);
    });
}

TEST_F(MatchAvatars, TheButtonsDoNothingWhileThereIsNoAvatar) {
    room[0].Do([] {
        NetworkDestroy(Own());
        // From here on Own must not be called on this client, as there is nothing left for it to
        // return.
        GameManager::instance->localPlayer = {};
    });
    room.cluster.Step();
    harness::UiDriver hand = Hand(0);
    // The controls are all worked with an empty localPlayer. Getting through them without a crash
    // is the main point, since the check at the end only counts avatars.
    for (const char* button : {"RollButton", "UltimateButton", "ShieldButton", "VoiceButton", "Scoreboard"})
        hand.Press(button);
    for (const Key key : {Key::Space, Key::Q, Key::E, Key::Tab}) hand.PressKey(key);
    Touch(hand, "LookStick/Base");
    room.cluster.Run(0.2s);
    // One fewer than the players, so none of the presses brought an avatar back.
    EXPECT_EQ(room[0].Do([] { return AvatarsSeen(); }), room.Members().size() - 1);
}

}  // namespace
}  // namespace railhead::test
