#include "game/modes/payload/payload_manager.h"

#include "content/kit/theme.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match/audio/audio_manager.h"
#include "game/modes/cart_room.h"
#include "game/modes/results/game_over.h"

namespace railhead::test {
namespace {

// Asks this client's own cart, so a test that wants the end known everywhere has to ask each
// member.
bool Ended(CartRoom::Member& member) {
    return member.Do([&] { return member.Cart().hasPayloadReachedPathEnd; });
}

// The property may be absent; the fallback text then makes a comparison fail instead of reading an
// empty optional.
std::string RoomWinner(CartRoom::Member& member) {
    return member.Do(
        [] { return Rooms().CurrentRoom().Property<std::string>(kWinnerProperty).value_or(""); });
}

bool BlockedShown(CartRoom::Member& member) {
    return member.Do([&] { return member.Cart().payloadBlockedBubble->IsActive(); });
}

TEST(Payload, PushersMoveTheCartAtTheirPaceAndBothSidesStopIt) {
    CartRoom room({Team::Blue, Team::Red});
    CartRoom::Member& owner = room[0];
    CartRoom::Member& red = room[1];
    room.AwaitMatch();
    const float middle = room.PathLength(owner) / 2;
    EXPECT_NEAR(room.Distance(owner), middle, 0.01f);
    const auto bubble = [](CartRoom::Member& member) {
        return member.Do([&] {
            const PayloadManager& cart = member.Cart();
            return std::pair{cart.payloadBubble->tint, cart.payloadBubbleText->style.colour};
        });
    };
    // Plain white and black at the exact middle; a side's colour comes once the cart has left it,
    // as checked further down.
    EXPECT_EQ(bubble(red), std::pair(kWhite, kBlack));

    // Only the owner's count moves the cart; the others follow its stream.
    const auto pushFor = [&](int pushers, Team team, float seconds) {
        std::vector<Ref<Object>> standIns;
        // Three pushers stand at 0, 0.3 and 0.6 units, so that they do not coincide.
        for (int i = 0; i < pushers; ++i) standIns.push_back(room.StandIn(owner, team, {0.3f * i, 0, 0}));
        // A second for the cart to notice the pushers before the start is read, so that getting
        // under way does not shorten the measured distance.
        room.cluster.Run(1s);
        const float from = room.Distance(owner);
        room.cluster.Run(std::chrono::duration<float>(seconds));
        const float moved = room.Distance(owner) - from;
        owner.Do([&] {
            for (const Ref<Object>& standIn : standIns) standIn->Destroy();
        });
        // Time for the cart to see that they are gone; otherwise the next call could begin with
        // these pushers still counted.
        room.cluster.Run(500ms);
        return moved;
    };
    // One pusher makes 0.2 units a second, two make 0.3 and three 0.4. Distance grows toward
    // Blue's end, which is why Red's push comes out negative.
    EXPECT_NEAR(pushFor(1, Team::Blue, 10), 2.0f, 0.05f);
    EXPECT_NEAR(pushFor(3, Team::Blue, 5), 2.0f, 0.05f);
    EXPECT_NEAR(pushFor(2, Team::Red, 5), -1.5f, 0.05f);

    // Each side sees the same cart from its own end.
    room.cluster.Run(1s);
    EXPECT_NEAR(room.Distance(red), room.Distance(owner), 0.05f);
    const int blueView = owner.Do([&] { return owner.Cart().progressPercentageInt; });
    const int redView = red.Do([&] { return red.Cart().progressPercentageInt; });
    // The measured pushes alone add up to 2.0 + 2.0 - 1.5 = 2.5 units toward Blue, about 12 % at
    // 0.2 units for each percent.
    EXPECT_GT(blueView, 0);
    // The two clients' distances may differ slightly, which can tip a whole number, hence the
    // tolerance of one.
    EXPECT_NEAR(redView, -blueView, 1);
    EXPECT_EQ(red.Do([&] { return red.Cart().payloadBubbleText->GetText(); }), fmt::format("{}%", redView));
    // Faint while nobody moves it, in the colour of the side that it is nearer to winning.
    EXPECT_EQ(bubble(owner), std::pair(kit::kOwnSide.WithAlpha(0.4f), kWhite));
    EXPECT_EQ(bubble(red), std::pair(kit::kOtherSide.WithAlpha(0.4f), kWhite));

    // One of each side holds it, and everyone is shown so.
    const float held = room.Distance(owner);
    const Ref<Object> blue = room.StandIn(owner, Team::Blue);
    const Ref<Object> blocker = room.StandIn(owner, Team::Red);
    // A lone pusher would cover about 1 unit in this time, so a blocker that went unnoticed would
    // break the 0.001 tolerance by far.
    room.cluster.Run(5s);
    EXPECT_NEAR(room.Distance(owner), held, 0.001f);
    EXPECT_TRUE(BlockedShown(owner));
    EXPECT_TRUE(BlockedShown(red));
    // The blocked bubble takes the place of the percentage bubble, which returns once the cart is
    // free again.
    EXPECT_FALSE(red.Do([&] { return red.Cart().payloadBubble->IsVisible(); }));

    // Left alone, it stays where it is.
    owner.Do([&] {
        blue->Destroy();
        blocker->Destroy();
    });
    room.cluster.Run(5s);
    EXPECT_NEAR(room.Distance(owner), held, 0.001f);
    EXPECT_FALSE(BlockedShown(red));
    EXPECT_TRUE(red.Do([&] { return red.Cart().payloadBubble->IsVisible(); }));
}

TEST(Payload, ReachingAnEndDeclaresTheWinnerOnceOnEveryClient) {
    CartRoom room({Team::Blue, Team::Red, Team::Red});
    CartRoom::Member& owner = room[0];
    room.AwaitMatch();
    const float end = room.PathLength(owner);
    // 0.3 units at 0.2 a second leave about 1.5 seconds of pushing, so the end is reached by a
    // push and not by the placing.
    room.PutCart(owner, end - 0.3f);
    room.StandIn(owner, Team::Blue);
    room.Await([&] { return Ended(room[0]) && Ended(room[1]) && Ended(room[2]); });
    // Much tighter than the other distance checks: the cart has to stop on the end itself, not a
    // frame's movement beyond it.
    EXPECT_NEAR(room.Distance(owner), end, 1e-4f);

    for (CartRoom::Member& member : room.Members()) {
        SCOPED_TRACE(TeamName(member.team));
        EXPECT_TRUE(member.Do([] { return GameOver::instance->gameOver; }));
        EXPECT_EQ(RoomWinner(member), "Blue");
        EXPECT_FALSE(member.Do([&] { return member.Cart().matchTimer->isTimerCountingDown; }));
    }
    // Each shows the figure that the owner sent, from the owner's side.
    EXPECT_EQ(room[1].Do([&] { return room[1].Cart().payloadBubbleText->GetText(); }), "100%");
    EXPECT_EQ(owner.Do([] { return Rooms().CurrentRoom().Property<int>(kProgressProperty); }), 100);
    // The log is shared by the whole cluster, so this counts the lines of all three clients
    // together.
    EXPECT_EQ(room.log.Count("Blue wins"), 2);

    // A late or contrary word changes nothing.
    room[1].Do([&] { room[1].Cart()._CheckIfWon("Red", 100); });
    room.cluster.Run(1s);
    // Read on a third client, to which an overwritten room property would have spread.
    EXPECT_EQ(RoomWinner(room[2]), "Blue");
    EXPECT_EQ(room.log.Count("Red wins"), 0);
}

TEST(Payload, OnlyTheCartsOwnerOrTheMasterMayDeclareAResult) {
    CartRoom room({Team::Blue, Team::Red, Team::Red});
    room.AwaitMatch();
    // The third is neither, and is not let send it.
    room[2].Do(
        [&] { room[2].Cart().Call<&PayloadManager::_CheckIfWon>(Target::Others, std::string("Red"), 100); });
    room.cluster.Run(2s);
    // Takes the provoked refusal out of the log and records it as expected, so that it is not held
    // against the test when the room's errors are counted.
    room.expectedErrors = room.log.TakeErrors("may not send _CheckIfWon");
    EXPECT_EQ(room.expectedErrors, 1);
    // Target::Others leaves out the sender, so these two are the clients that the call would have
    // reached.
    EXPECT_FALSE(Ended(room[0]));
    EXPECT_FALSE(Ended(room[1]));
    EXPECT_EQ(room.log.Count("Red wins"), 0);

    // Nor is a side that does not exist a result, whoever sends it.
    room[0].Do(
        [&] { room[0].Cart().Call<&PayloadManager::_CheckIfWon>(Target::Others, std::string("Green"), 0); });
    room.cluster.Run(2s);
    // The sender is entitled to declare a result here, so it is the unknown side name that must be
    // turned down.
    EXPECT_FALSE(Ended(room[1]));
    EXPECT_FALSE(Ended(room[2]));
}

TEST(Payload, AtTimeOutTheSideOfTheMiddleThatTheCartIsOnWins) {
    struct Case {
        float offset;  // from the middle, in path units, toward Blue's end
        const char* winner;
    };
    // Blue's end lies 20 units away: 0.2 units are 1 %, and less than 0.1 reads as 0 %.
    const Case cases[] = {{0.25f, "Blue"}, {0.05f, "draw"}, {0, "draw"}, {-0.25f, "Red"}};
    // The whole percentage decides, not the raw distance: 0.25 units are 1.25 %, read as 1, and
    // Blue wins; 0.05 units are 0.25 %, read as 0, and it is a draw although the cart is off the
    // middle.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.offset);
        // A fresh room for each case, because an ended match takes no second result.
        CartRoom room({Team::Blue, Team::Red}, 1, 4);
        room.AwaitMatch();
        room.PutCart(room[0], room.PathLength(room[0]) / 2 + test.offset);
        // Nobody pushes, so the cart stays at its offset until the clock runs out.
        room.Await([&] { return Ended(room[0]) && Ended(room[1]); });
        EXPECT_EQ(RoomWinner(room[1]), test.winner);
        // One line for two clients: the expiry is logged once in the whole cluster.
        EXPECT_EQ(room.log.Count("match timer expired"), 1);
    }
}

TEST(Payload, OnlyTheOwnerHearsTheEngineWhileTheCartMovesAndEveryClientSeesTheEndExplode) {
    CartRoom room({Team::Blue, Team::Red});
    for (CartRoom::Member& member : room.Members()) {
        member.Do([] {
            Object& holder = Runtime::Current().GetScenes().Active().Create("Audio");
            holder.Add<AudioManager>([](AudioManager& audio) {
                audio.engineSound = LoadSound("match/engine");
                audio.explosion = {LoadSound("match/explosion1"), LoadSound("match/explosion2")};
            });
        });
    }
    const auto engine = [](CartRoom::Member& member) {
        return member.Do([&] {
            const Sound3D& sound = member.Cart().soundLayer;
            // First whether the layer has a source at all, then whether it sounds. The && keeps a
            // layer without a source from being dereferenced.
            return std::pair{static_cast<bool>(sound.source), sound.source && sound.source->IsPlaying()};
        });
    };
    room.AwaitMatch();
    // A lone pusher needs about 5 seconds for one unit, so the cart is still rolling at the check
    // after 1.5 seconds.
    room.PutCart(room[0], room.PathLength(room[0]) - 1);
    room.StandIn(room[0], Team::Blue);
    room.cluster.Run(1.5s);
    EXPECT_EQ(engine(room[0]), std::pair(true, true));
    EXPECT_EQ(engine(room[1]), std::pair(false, false));

    room.Await([&] { return Ended(room[0]) && Ended(room[1]); });
    room.cluster.Run(6s);
    // The explosions are over by now, and the engine does not start again.
    EXPECT_EQ(engine(room[0]), std::pair(true, false));
    // Red had no source while the cart rolled; it has one since the end, and that too must have
    // gone quiet.
    EXPECT_EQ(engine(room[1]), std::pair(true, false));
    for (CartRoom::Member& member : room.Members()) {
        member.Do([&] {
            const Vec3 cart = member.Cart().GetObject().Position();
            // Inside a lambda ASSERT_TRUE leaves the lambda, not the test: the rest of this
            // client's checks are skipped and the next client is still looked at.
            ASSERT_TRUE(member.Cart().payloadBomb);
            EXPECT_FALSE(member.Cart().payloadBomb->IsActiveSelf());
            for (const Ref<Object>& explosion : member.Cart().randomExplosions) {
                EXPECT_TRUE(explosion->IsActiveSelf());
                EXPECT_LT(glm::distance(explosion->Position(), cart), 1.6f);
            }
        });
    }
}

TEST(Payload, APlayerAtTheCartTakesItOverOnlyOnceItsOwnerHasFallenSilent) {
    CartRoom room({Team::Blue, Team::Red, Team::Blue});
    room.AwaitMatch();
    const int master = room[0].Actor();
    const auto owner = [&](CartRoom::Member& member) {
        return member.Do([&] { return member.Cart().OwnerActor(); });
    };
    const auto arrive = [&](CartRoom::Member& member) {
        // Instantiated over the network at the cart's place as this member sees it, so the avatar
        // belongs to the member that arrives.
        member.Do([&] { NetworkInstantiate("StandInAvatar", member.Cart().GetObject().Position()); });
    };

    // While the owner streams, a player who comes to the cart leaves it be.
    arrive(room[1]);
    room.cluster.Run(1s);
    EXPECT_EQ(owner(room[1]), master);
    EXPECT_EQ(owner(room[2]), master);

    // The owner stops answering; the next to arrive takes the cart over, on every client.
    room[0].client.frozen = true;
    // The silence has to last before anyone arrives; an arrival straight after the freeze could
    // still find the owner counted as present.
    room.cluster.Run(4s);
    arrive(room[2]);
    room.cluster.Run(1s);
    // The frozen client is left out, since it cannot have heard of the change.
    EXPECT_EQ(owner(room[1]), room[2].Actor());
    EXPECT_EQ(owner(room[2]), room[2].Actor());
    room[0].client.frozen = false;
}

}  // namespace
}  // namespace railhead::test
