#include <gmock/gmock.h>

#include "game/modes/results/game_over.h"
#include "harness/road_to_match.h"
#include "online/voice/voice_client.h"
#include "support/voice_booth.h"

namespace railhead::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kRoundLimit = 60s;
constexpr double kLowestPitch = 300;
/// Far enough apart that 20 ms of one note say nothing about another.
constexpr double kPitchStep = 250;
/// How long the end screens have been up when everyone is listened to.
constexpr double kIntoTheEnd = 3;

/// Six people in one match, each with a microphone that hears a note of its own; the first one speaks.
class VoiceInAMatch : public testing::Test {
protected:
    VoiceInAMatch() {
        road.ToMenu();
        for (std::size_t i = 0; i < road.Players().size(); ++i) {
            auto booth =
                std::make_unique<Booth>(road.Game(), kLowestPitch + kPitchStep * static_cast<double>(i));
            booths.push_back(booth.get());
            road.Players()[i]->Device().Use<VoiceClient>().SetDevice(std::move(booth));
        }
    }
    ~VoiceInAMatch() override { EXPECT_EQ(road.Game().ErrorCount(), 0); }

    void PlayUntilSpawned() {
        road.PressPlay();
        ASSERT_TRUE(road.AwaitFullRoom(kRoundLimit));
        ASSERT_TRUE(road.VoteAndAwaitMap(kRoundLimit));
        ASSERT_TRUE(road.AwaitSpawn());
        const Team team = road.Look(Speaker()).team;
        for (std::size_t i = 1; i < booths.size(); ++i)
            (road.Look(*road.Players()[i]).team == team ? mates : rivals).push_back(i);
        ASSERT_FALSE(mates.empty());
        ASSERT_FALSE(rivals.empty());
    }

    harness::GameClient& Speaker() { return *road.Players().front(); }
    harness::GameClient& Listener(std::size_t i) { return *road.Players()[i]; }
    Booth& Ear(std::size_t i) { return *booths[i]; }
    double Note() const { return booths.front()->Pitch(); }

    /// Of the other players, those who hear the speaker's note, and whether anybody hears a trace of it
    /// beyond them.
    std::vector<std::size_t> Hearers() {
        std::vector<std::size_t> hearers;
        for (std::size_t i = 1; i < booths.size(); ++i) {
            if (Ear(i).Hears(Note())) {
                hearers.push_back(i);
            } else {
                EXPECT_TRUE(Ear(i).HearsNothingOf(Note())) << Listener(i).Name() << " hears a trace";
            }
        }
        return hearers;
    }
    std::vector<std::size_t> Everyone() {
        std::vector<std::size_t> all = mates;
        all.insert(all.end(), rivals.begin(), rivals.end());
        std::ranges::sort(all);
        return all;
    }

    void LoseOneInTen() {
        for (harness::GameClient* player : road.Players()) player->Device().Line().loss = 0.1;
    }

    harness::RoadToMatch road{{.seed = 3, .players = 6}};
    std::vector<Booth*> booths;
    std::vector<std::size_t> mates;
    std::vector<std::size_t> rivals;
};

// The microphone button carries the speaker to the own team through a lossy line; the end screens carry it
// to everyone, and back in the menu it carries to nobody although the button was left on.
TEST_F(VoiceInAMatch, ReachesTheTeamInPlayEveryoneAtTheEndAndNobodyInTheMenu) {
    ASSERT_NO_FATAL_FAILURE(PlayUntilSpawned());
    LoseOneInTen();
    road.Game().Run(2s);
    EXPECT_THAT(Hearers(), testing::IsEmpty()) << "the microphone starts off";
    EXPECT_FALSE(Ear(0).recording);

    Speaker().Ui().Press("VoiceButton");
    road.Game().Run(2s);
    for (int second = 0; second < 3; ++second) {
        road.Game().Run(1s);
        EXPECT_EQ(Hearers(), mates) << "in second " << second;
        for (std::size_t mate : mates) EXPECT_FALSE(Ear(mate).HasHole()) << "in second " << second;
    }

    std::optional<double> endSince;
    std::optional<std::vector<std::size_t>> atTheEnd;
    ASSERT_TRUE(road.PlayToEnd(400s, [&] {
        if (atTheEnd) return;
        const double now = protocol::ToSeconds(road.Game().Now());
        if (!endSince && Speaker().Do([] { return GameOver::instance && GameOver::instance->gameOver; }))
            endSince = now;
        if (endSince && now - *endSince >= kIntoTheEnd) atTheEnd = Hearers();
    }));
    ASSERT_TRUE(atTheEnd);
    EXPECT_EQ(*atTheEnd, Everyone());

    road.Game().Run(2s);
    EXPECT_THAT(Hearers(), testing::IsEmpty());
    EXPECT_FALSE(Ear(0).recording);
}

// Muting is the speaker's; deafening and the voice volume are each listener's, set in the match's settings.
TEST_F(VoiceInAMatch, MuteDeafenAndTheVoiceVolumeFollowTheirControls) {
    ASSERT_NO_FATAL_FAILURE(PlayUntilSpawned());
    ASSERT_EQ(mates.size(), 2);
    const std::size_t deaf = mates.front();
    const std::size_t quiet = mates.back();
    Speaker().Ui().Press("VoiceButton");
    road.Game().Run(2s);
    const double full = Ear(quiet).Level(Note());
    ASSERT_GT(full, 0.3);

    harness::UiDriver deafHand = Listener(deaf).Ui();
    deafHand.Press("MatchSettings");
    deafHand.Press("voice_chat");
    harness::UiDriver quietHand = Listener(quiet).Ui();
    quietHand.Press("MatchSettings");
    quietHand.Press("voice_volume");
    road.Game().Run(2s);
    EXPECT_TRUE(Ear(deaf).HearsNothingOf(Note()));
    EXPECT_NEAR(Ear(quiet).Level(Note()), full / 2, 0.1);

    deafHand.Press("voice_chat");
    road.Game().Run(2s);
    EXPECT_TRUE(Ear(deaf).Hears(Note()));

    // The second press turns the microphone off again.
    Speaker().Ui().Press("VoiceButton");
    road.Game().Run(2s);
    EXPECT_THAT(Hearers(), testing::IsEmpty());
    EXPECT_FALSE(Ear(0).recording);
}

}  // namespace
}  // namespace railhead::test
