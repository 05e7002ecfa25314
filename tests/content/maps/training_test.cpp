/*
 * Puts one player alone on the practice map and checks that each operator's weapon brings a dummy
 * down, how dummies fall, rise and follow orders, and, on the tutorial map, how a step completes.
 * Practice starts the room and supplies the helpers: Do runs code within the client, and the
 * cluster's Run and Step let time pass. ShootingDummies builds on it with views of the armed
 * dummies. State carries on within a test, so kills, positions and waits in later lines count from
 * what earlier lines did.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

#include "content/match/match_room.h"
#include "content/match/player/operators.h"
#include "content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/effects/ribbon.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/match/game_manager.h"
#include "game/match/hud/kill_feed_manager.h"
#include "game/match/player/photon_transform_view_player.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/matchmaking/data_extensions.h"
#include "game/modes/pickups/alpha_drop.h"
#include "game/modes/training/assault_rifle_dummy.h"
#include "game/modes/training/dummy.h"
#include "game/modes/training/dummy_manager.h"
#include "game/modes/training/shoot_tutorial.h"
#include "harness/road_to_match.h"

namespace railhead::test {
namespace {

using harness::Trigger;

/// How a hand works an operator's main weapon at a dummy `distance` ahead: how far the look stick is
/// pulled, for how long, and how long its hits take to land.
struct Grip {
    const char* name;
    // Pull acts differently for Detonate alone, which needs a second button.
    Trigger trigger;
    float distance = 3;
    // How far the thumb moves from the stick's centre, on the screen; distance is in the world.
    float drag = 150;
    std::chrono::milliseconds held{600};
    // A dummy lies for four seconds, and a pull must be over before it rises, or the kill would be
    // missed. The longest one, with the sticky grenades, takes 0.3 + 0.6 + 2.5 = 3.4 seconds.
    std::chrono::milliseconds lands{400};
};

// clang-format off
const Grip kGrips[] = {
    {"AssaultRifle", Trigger::Hold},
    {"Shotgun", Trigger::Release},
    {"AK47", Trigger::Hold},
    {"Minigun", Trigger::Hold},
    {"Buttercup", Trigger::Hold},
    {"Bulldog", Trigger::Hold, 3, 150, 900ms},
    {"GrenadeLauncher", Trigger::Lob, 5, 150, 300ms, 2500ms},
    {"StickyGrenadeLauncher", Trigger::Detonate, 5, 200, 300ms, 2500ms},
    {"RocketLauncher", Trigger::Straight, 5, 300, 300ms, 2000ms},
    {"SentryLauncher", Trigger::Lob, 5, 100, 300ms, 2500ms},
    {"Flamethrower", Trigger::Hold, 3, 150, 1200ms},
    {"Bow", Trigger::Release},
    {"Autobow", Trigger::Hold, 3, 150, 1200ms},
};
// clang-format on

/// One player alone in the practice map, as its training room starts it.
class Practice : public testing::Test {
protected:
    static constexpr std::array kTeams{Team::Blue};

    // The title data has to be there before the match starts. The nickname is set because the kill
    // lines are compared with it.
    Practice() : room(1, {.maxPlayers = 1}, GameRegistry()) {
        room.GiveTitleData();
        StartMatch(room, kTeams, "WesternTraining",
                   [](Object&, std::size_t) { Rooms().SetNickname("Rider1"); });
        room.cluster.Run(1s);
    }

    // Hands on exactly what the action returns, and runs it within the room's only client, where
    // the instance pointers used here belong.
    template <class Action>
    decltype(auto) Do(Action&& action) {
        return room[0].Do(std::forward<Action>(action));
    }
    // To be called inside Do, and only while the player has spawned, since localPlayer is
    // dereferenced unchecked.
    static Object& Own() { return *GameManager::instance->localPlayer; }
    // The driver steps the whole cluster between its inputs, so a press also lets the room's time
    // move on.
    harness::UiDriver Hand() {
        return {room[0].client.GetRuntime(), [this] { room.cluster.Step(); }};
    }

    /// The plain dummies, or the shooting ones.
    std::vector<Ref<Dummy>> Dummies(bool shooting) {
        return Do([&] {
            std::vector<Ref<Dummy>> found;
            // Every shooter is a Dummy as well, so the two kinds are told apart by whether the
            // object also has an AssaultRifleDummy.
            for (const Ref<Dummy>& dummy : Runtime::Current().FindAll<Dummy>())
                if (static_cast<bool>(dummy->GetObject().Get<AssaultRifleDummy>()) == shooting)
                    found.push_back(dummy);
            return found;
        });
    }
    // Selecting an operator takes effect later. The player is looked up anew on each try and may
    // be missing for a while, so the wait ends when there is one that carries the named weapon.
    void Arm(const std::string& name) {
        Do([&] { GameManager::instance->SelectOperator(name); });
        room.Await([&] {
            return Do([&] {
                const Ref<Object> own = GameManager::instance->localPlayer;
                return own && own->Get<PlayerManager>()->weaponPrefab == name;
            });
        });
        room.cluster.Run(0.5s);
    }
    void StandAt(Vec3 point) {
        Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(point); });
        room.cluster.Run(0.3s);
    }
    /// Pulls the look stick toward `target`, as the grip says.
    void Pull(const Grip& grip, Vec3 target) {
        // Aims once, from where the player stands now, and keeps that direction for the whole
        // pull. A target that walks needs the thumb to follow, as the test of the shooters does
        // it.
        const Vec3 way = Normalized(Flat(target - Do([] { return Own().Position(); })));
        harness::UiDriver hand = Hand();
        const Vec2 centre = hand.Find<ui::Widget>("LookStick/Base").ScreenRect().Centre();
        // A way of (0, 0, 1) with a drag of 300 puts the thumb at (0, 300) from the centre; the
        // direction picks the aim and the grip the length.
        const Vec2 pulled = centre + Vec2(way.x, way.z) * grip.drag;
        hand.Down(centre);
        hand.Move(pulled);
        room.cluster.Run(grip.held);
        hand.Up(pulled);
        // The charge has left with the release above. It gets 0.6 seconds to fly and stick before
        // the button sets it off.
        if (grip.trigger == Trigger::Detonate) {
            room.cluster.Run(0.6s);
            hand.Press("DetonateButton");
        }
        room.cluster.Run(grip.lands);
    }
    bool Dead(const Ref<Dummy>& dummy) {
        return Do([&] { return dummy->playerHealth->dead; });
    }
    int Kills() {
        return Do([] { return DataExtensions::GetKills(Rooms().LocalPlayer()); });
    }
    /// Killer and victim of each kill line that shows.
    std::vector<std::pair<std::string, std::string>> KillLines() {
        return Do([] {
            std::vector<std::pair<std::string, std::string>> lines;
            for (const Object* child : KillFeedManager::instance->killfeedPanel->Children()) {
                const Ref<KillFeedUI> line = child->Get<KillFeedUI>();
                // Lines that are switched off, and children that are no kill lines, are passed
                // over.
                if (child->IsActiveSelf() && line)
                    lines.emplace_back(line->killer->GetText(), line->victim->GetText());
            }
            return lines;
        });
    }
    std::vector<Vec3> Drops() {
        return Do([] {
            std::vector<Vec3> drops;
            for (const Ref<AlphaDrop>& drop : Runtime::Current().FindAll<AlphaDrop>())
                drops.push_back(drop->GetObject().Position());
            return drops;
        });
    }
    Vec3 PositionOf(const Ref<Dummy>& dummy) {
        return Do([&] { return dummy->GetObject().Position(); });
    }

    OneRoom room;
};

TEST_F(Practice, EveryOperatorsMainWeaponBringsADummyDown) {
    const Ref<Dummy> target = Dummies(false).front();
    const Vec3 home = PositionOf(target);
    for (const OperatorKit& kit : Operators()) {
        SCOPED_TRACE(kit.name);
        // The name is compared as a string_view, by its characters; two plain char pointers would
        // be compared by address.
        const auto grip = std::ranges::find(kGrips, std::string_view(kit.name), &Grip::name);
        // An operator added without a grip fails here by name, before the grip is used.
        ASSERT_NE(grip, std::end(kGrips)) << "no grip for " << kit.name;
        Arm(kit.name);
        // Back on its feet from the round before.
        room.Await([&] { return !Dead(target); }, 6s);
        // Read anew in each round, because a dummy rises a little away from where it fell. The
        // player then stands on its negative z side, so the shot goes straight along z.
        const Vec3 at = PositionOf(target);
        StandAt(at - Vec3(0, 0, grip->distance));
        const int kills = Kills();
        // Stops at the first pull that leaves the dummy dead, and gives up after twelve.
        for (int round = 0; round < 12 && !Dead(target); ++round) Pull(*grip, at);
        EXPECT_TRUE(Dead(target));
        // A turret left standing from a round before may have had a share.
        EXPECT_GE(Kills(), kills + 1);
        // Where it stood, from whatever the rounds did to the ground around it.
        EXPECT_LE(glm::distance(Flat(at), Flat(home)), 3.0f);
    }
}

TEST_F(Practice, AFallenDummyShowsItsKillLeavesADropAndRisesNearItsStartFourSecondsLater) {
    const Ref<Dummy> target = Dummies(false).front();
    const Vec3 start = PositionOf(target);
    const std::string name = Do([&] { return target->GetObject().name; });
    Do([&] { target->DamageDummy(60, 0, Rooms().LocalPlayer().Actor()); });
    EXPECT_FALSE(Dead(target));
    // 100 - 60 leaves 40, and a wounded dummy makes no kill line.
    EXPECT_EQ(Do([&] { return target->playerHealth->currentHealth; }), 40);
    EXPECT_THAT(KillLines(), testing::IsEmpty());

    Do([&] { target->DamageDummy(60, 0, Rooms().LocalPlayer().Actor()); });
    // A hit on the fallen counts for nothing.
    Do([&] { target->DamageDummy(60, 0, Rooms().LocalPlayer().Actor()); });
    room.cluster.Step();
    EXPECT_TRUE(Dead(target));
    // 40 - 60 would be -20; health stops at 0, and the third hit changes nothing.
    EXPECT_EQ(Do([&] { return target->playerHealth->currentHealth; }), 0);
    EXPECT_THAT(KillLines(), testing::ElementsAre(std::pair<std::string, std::string>{"Rider1", name}));
    // One kill, although two more hits landed after the first: the second hit made it and the
    // third was on a fallen dummy.
    EXPECT_EQ(Kills(), 1);
    const std::vector<Vec3> drops = Drops();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_NEAR(drops[0].x, start.x, 0.01f);
    EXPECT_NEAR(drops[0].y, 5.75f, 0.01f);
    EXPECT_NEAR(drops[0].z, start.z, 0.01f);
    // With its capsule off, the fallen dummy is no longer there to be hit.
    EXPECT_FALSE(Do([&] { return target->GetObject().Get<CapsuleCollider>()->IsEnabled(); }));

    // Still down after 3.8 seconds and up again 0.4 later, which holds the delay between 3.8 and
    // 4.2.
    room.cluster.Run(3.8s);
    EXPECT_TRUE(Dead(target));
    room.cluster.Run(0.4s);
    EXPECT_FALSE(Dead(target));
    EXPECT_EQ(Do([&] { return target->playerHealth->currentHealth; }), 100);
    EXPECT_TRUE(Do([&] { return target->GetObject().Get<CapsuleCollider>()->IsEnabled(); }));
    const Vec3 risen = PositionOf(target);
    // On each axis the shift is a whole number from -2 to 1. The 0.01 on every bound is for
    // rounding alone.
    for (const float offset : {risen.x - start.x, risen.z - start.z}) {
        EXPECT_NEAR(offset, std::round(offset), 0.01f);
        EXPECT_GE(offset, -2.01f);
        EXPECT_LE(offset, 1.01f);
    }

    // Told to stay down, it stays down.
    Do([&] { target->respawn = false; });
    Do([&] { target->DamageDummy(200, 0, Rooms().LocalPlayer().Actor()); });
    // Well past the four seconds after which it would have risen.
    room.cluster.Run(6s);
    EXPECT_TRUE(Dead(target));
    EXPECT_EQ(Kills(), 2);
}

}  // namespace
}  // namespace railhead::test

namespace railhead::test {
namespace {

/// The shooting dummies, as the practice map places them, and what each of them does.
class ShootingDummies : public Practice {
protected:
    // This list, Aiming and Places all follow the order of FindAll, and the tests pair them by
    // index: Shooters().back() is the last entry of Aiming().
    std::vector<Ref<AssaultRifleDummy>> Shooters() {
        return Do([] { return Runtime::Current().FindAll<AssaultRifleDummy>(); });
    }
    /// Whether each aims, by its aim stick and its aim line.
    std::vector<bool> Aiming() {
        return Do([&] {
            std::vector<bool> aiming;
            for (const Ref<AssaultRifleDummy>& dummy : Runtime::Current().FindAll<AssaultRifleDummy>()) {
                const bool stick = !IsZero(dummy->playerMove->r_moveDirection);
                // Checked on every call: the line has to be visible exactly when the stick is
                // pulled.
                EXPECT_EQ(stick, dummy->lineRenderer->IsEnabled());
                aiming.push_back(stick);
            }
            return aiming;
        });
    }
    std::vector<Vec3> Places() {
        return Do([] {
            std::vector<Vec3> places;
            for (const Ref<AssaultRifleDummy>& dummy : Runtime::Current().FindAll<AssaultRifleDummy>())
                places.push_back(dummy->GetObject().Position());
            return places;
        });
    }
    /// A stand-in for a Blue player that the test can take away: a "Player" capsule on Blue's layer.
    Ref<Object> AddTarget(Vec3 at) {
        return Do([&] {
            Object& target = Runtime::Current().GetScenes().Active().Create("Stand-in", at);
            target.tag = tags::kPlayer;
            target.layer = layers::kBlue;
            CapsuleCollider& body = target.Add<CapsuleCollider>();
            // With a height of 2 and its centre at 1, the capsule reaches from 0 to 2 above the
            // given point, so the point is at its feet.
            body.SetHeight(2);
            body.SetRadius(0.6f);
            body.SetCenter({0, 1, 0});
            return Ref<Object>(target);
        });
    }
};

TEST_F(ShootingDummies, TheirPanelSendsThemToAttackToRoamAndToStandWithoutHarmingAnyone) {
    ASSERT_EQ(Shooters().size(), 3u);
    // One that is away at the switch keeps standing when it is back, until the next switch.
    const Ref<AssaultRifleDummy> late = Shooters().back();
    // An inactive dummy misses the order, and coming back does not make up for it.
    Do([&] { late->GetObject().SetActive(false); });
    StandAt({0, 5, 1.4f});
    Hand().Press("Attack");
    Do([&] { late->GetObject().SetActive(true); });
    // No one aims 0.9 seconds after the order, and both who heard it do after 1.6: they react
    // after a delay that lies in between.
    room.cluster.Run(0.9s);
    EXPECT_THAT(Aiming(), testing::Each(false));
    room.cluster.Run(0.7s);
    EXPECT_THAT(Aiming(), testing::ElementsAre(true, true, false));
    EXPECT_EQ(Do([&] { return late->currentState; }), AssaultRifleDummy::State::Idle);

    // They close in to arm's length and keep firing, and the player is never hurt.
    room.cluster.Run(8s);
    const Vec3 player = Do([] { return Own().Position(); });
    const std::vector<Vec3> places = Places();
    // The first two only; the third was away at the switch and stands where it was.
    for (std::size_t i = 0; i < 2; ++i) EXPECT_LT(glm::distance(Flat(places[i]), Flat(player)), 3.4f) << i;
    EXPECT_EQ(Do([] { return Own().Get<PlayerHealth>()->currentHealth; }), 100);
    EXPECT_FALSE(Do([] { return Own().Get<PlayerHealth>()->dead; }));

    // Roaming, each of them walks about the middle of the ground, the late one too.
    StandAt({0, 5, -14});
    Hand().Press("Roam");
    // Lets them set out first, so that the next ten seconds compare two places on their walk.
    room.cluster.Run(2s);
    const std::vector<Vec3> setOut = Places();
    room.cluster.Run(10s);
    const std::vector<Vec3> roamed = Places();
    for (std::size_t i = 0; i < roamed.size(); ++i) {
        EXPECT_GT(glm::distance(roamed[i], setOut[i]), 0.5f) << i;
        // The length is measured from the origin of the map, over the ground, and not from where
        // the dummy began.
        EXPECT_LT(glm::length(Flat(roamed[i])), 6.0f) << i;
    }
    EXPECT_THAT(Aiming(), testing::Each(false));

    Hand().Press("Idle");
    // A second to come to a halt before the places are compared.
    room.cluster.Run(1s);
    const std::vector<Vec3> halted = Places();
    room.cluster.Run(2s);
    const std::vector<Vec3> still = Places();
    for (std::size_t i = 0; i < still.size(); ++i) EXPECT_LT(glm::distance(still[i], halted[i]), 0.05f) << i;
}

TEST_F(ShootingDummies, FallToTheRifleWhetherTheyStandAttackOrRoam) {
    // The same dummy serves all three rounds, so each begins by waiting for it to rise.
    for (const char* state : {"Idle", "Attack", "Roam"}) {
        SCOPED_TRACE(state);
        const Ref<AssaultRifleDummy> shooter = Shooters().front();
        const Ref<Dummy> dummy = Do([&] { return shooter->dummy; });
        room.Await([&] { return !Dead(dummy); }, 6s);
        StandAt(PositionOf(dummy) - Vec3(0, 0, 4));
        // The order is given before the thumb goes down on the stick, so that the press and the
        // hold don't overlap.
        Hand().Press(state);
        harness::UiDriver hand = Hand();
        const Vec2 centre = hand.Find<ui::Widget>("LookStick/Base").ScreenRect().Centre();
        hand.Down(centre);
        // The thumb follows the dummy as it moves.
        for (int look = 0; look < 80 && !Dead(dummy); ++look) {
            const Vec3 way = Normalized(Flat(PositionOf(dummy) - Do([] { return Own().Position(); })));
            hand.Move(centre + Vec2(way.x, way.z) * 150.0f);
            room.cluster.Run(0.1s);
        }
        hand.Up(centre);
        EXPECT_TRUE(Dead(dummy));
        room.cluster.Run(0.2s);
    }
}

TEST_F(ShootingDummies, ATargetThatGoesDuringTheReactionOrWhileAimedAtIsNoTarget) {
    StandAt({0, 5, -14});
    Do([] { DummyManager::instance->SwitchState("Attack"); });

    // Taken away during the wait, and switched off during the wait: neither is aimed at.
    Ref<Object> target = AddTarget({0, 5, 3});
    // Half a second is within the reaction time, so the target goes while they are still waiting.
    room.cluster.Run(0.5s);
    Do([&] { target->Destroy(); });
    // Two seconds in all since it appeared, when they would have been aiming long ago.
    room.cluster.Run(1.5s);
    EXPECT_THAT(Aiming(), testing::Each(false));
    target = AddTarget({0, 5, 3});
    room.cluster.Run(0.5s);
    // The object stays this time and only its collider goes, which has to count as gone too.
    Do([&] { target->Get<CapsuleCollider>()->SetEnabled(false); });
    room.cluster.Run(1.5s);
    EXPECT_THAT(Aiming(), testing::Each(false));

    // Taken away while they aim at it, it is dropped at once.
    Do([&] { target->Get<CapsuleCollider>()->SetEnabled(true); });
    room.cluster.Run(1.8s);
    EXPECT_THAT(Aiming(), testing::Each(true));
    Do([&] { target->Destroy(); });
    room.cluster.Run(0.1s);
    EXPECT_THAT(Aiming(), testing::Each(false));
    // Long enough for another reaction, so a target that was remembered would show up here.
    room.cluster.Run(2s);
    EXPECT_THAT(Aiming(), testing::Each(false));

    // A name it does not know leaves them as they are.
    Do([] { DummyManager::instance->SwitchState("Dance"); });
    EXPECT_EQ(Do([] { return DummyManager::instance->masterState; }), AssaultRifleDummy::State::Attack);
}

}  // namespace
}  // namespace railhead::test

namespace railhead::test {
namespace {

TEST(TutorialSteps, TheFirstTwoTargetsCompleteAStepWhichLeadsOnToTheNextSceneAndLaterKillsCountAgain) {
    OneRoom room(1, {.maxPlayers = 1}, GameRegistry());
    room.GiveTitleData();
    StartMatch(room, std::array{Team::Blue}, "Tutorial1");
    room.cluster.Run(1s);
    const auto done = [&] {
        return room[0].Do([] { return ShootTutorial::instance->TutorialObjectiveDone->IsActive(); });
    };
    room[0].Do([] {
        // Sends the finished step on to the practice map, whose name the end of the test waits
        // for.
        ShootTutorial::instance->nextScene = "WesternTraining";
        ShootTutorial::instance->CloseControlsUI();
        // The third dummy's kill does not count towards the step: nothing is done after it, nor
        // after the first one that follows.
        ShootTutorial::instance->Dummy3Killed();
    });
    room.cluster.Run(0.5s);
    EXPECT_FALSE(done());
    room[0].Do([] { ShootTutorial::instance->Dummy1Killed(); });
    EXPECT_FALSE(done());
    room[0].Do([] { ShootTutorial::instance->Dummy2Killed(); });
    EXPECT_TRUE(done());
    room.cluster.Run(2s);
    // Another kill starts the count over.
    room[0].Do([] { ShootTutorial::instance->Dummy1Killed(); });
    room.cluster.Run(2s);
    EXPECT_EQ(room[0].Do([] { return Runtime::Current().GetScenes().Active().Name(); }), "Tutorial1");
    // The move to the next scene still has to come after the late kill, so the test waits for it
    // instead of a fixed time.
    room.Await([&] {
        return room[0].Do([] { return Runtime::Current().GetScenes().Active().Name() == "WesternTraining"; });
    });
}

}  // namespace
}  // namespace railhead::test
