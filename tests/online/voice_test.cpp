/*
 * Tests voice chat from microphone to loudspeaker with made-up devices. Each Speaker sits in a
 * room and sends a tone of its own pitch through its Booth, and the level of a pitch in another
 * booth tells who is heard there and how loudly. The tests change tokens, volume or the line, run
 * the cluster for a while, and read the levels again.
 */
#include "online/voice/voice_client.h"
#include "online/wire_client.h"
#include "support/voice_booth.h"

namespace railhead::test {
namespace {

using namespace std::chrono_literals;

// Speakers in one test need different pitches, because Hears and LevelOf know the other only by
// its pitch.
struct Speaker : Seated {
    Speaker(harness::Cluster& cluster, const std::string& room, const std::string& token, double note)
        : Seated(cluster, room), pitch(note) {
        auto device = std::make_unique<Booth>(cluster, pitch);
        // The voice client takes over the device, so this plain pointer is good only as long as
        // the client keeps it.
        booth = device.get();
        voice.SetDevice(std::move(device));
        voice.AddToken(token);
        voice.muted = false;
    }

    double LevelOf(const Speaker& other) { return booth->Level(other.pitch); }
    bool Hears(const Speaker& other) { return booth->Hears(other.pitch); }

    VoiceClient& voice = client.Use<VoiceClient>();
    double pitch;
    Booth* booth;
};

class Voice : public testing::Test {
protected:
    LoggedLines log;
    harness::Cluster cluster{{.line = {.delay = 30ms}, .logSink = log.Sink()}};
    Speaker anna{cluster, "gulch", "Red", 300};
    Speaker ben{cluster, "gulch", "Red", 550};
};

TEST_F(Voice, CarriesToThoseInTheRoomWhoShareAToken) {
    // Each of the two differs from Anna in one thing, the rival in the token and the other in the
    // room, so neither match alone may be enough.
    Speaker rival(cluster, "gulch", "Blue", 800);
    Speaker elsewhere(cluster, "another match", "Red", 1050);
    cluster.Run(2s);
    EXPECT_TRUE(anna.Hears(ben));
    EXPECT_FALSE(anna.Hears(anna) || anna.Hears(rival) || anna.Hears(elsewhere));
    EXPECT_FALSE(rival.Hears(anna) || elsewhere.Hears(anna));

    anna.voice.AddToken("Blue");
    cluster.Run(2s);
    EXPECT_TRUE(anna.Hears(ben) && anna.Hears(rival) && rival.Hears(anna));

    anna.voice.RemoveToken("Red");
    cluster.Run(2s);
    EXPECT_FALSE(anna.Hears(ben) || ben.Hears(anna));
}

TEST_F(Voice, MuteDeafenAndVolumeAreEachPlayersOwn) {
    cluster.Run(2s);
    const double full = ben.LevelOf(anna);
    ben.voice.remoteVolume = 0.5f;
    anna.voice.deafened = true;
    cluster.Run(2s);
    EXPECT_NEAR(ben.LevelOf(anna), full / 2, 0.1);
    EXPECT_EQ(anna.LevelOf(ben), 0);

    anna.voice.deafened = false;
    anna.voice.muted = true;
    cluster.Run(2s);
    EXPECT_TRUE(anna.Hears(ben));
    EXPECT_EQ(ben.booth->Levels(anna.pitch).back(), 0);
    // Silence must count as a hole here, or the absence of holes in the next test would prove
    // nothing.
    EXPECT_TRUE(ben.booth->HasHole());
    EXPECT_FALSE(anna.booth->recording);
}

TEST_F(Voice, LossAndJitterLeaveNoHoles) {
    cluster.Run(2s);
    // Only the listener's line is bad, and it turns bad after two clear seconds, when playback is
    // already going.
    ben.client.Line() = {.delay = 50ms, .jitter = 30ms, .loss = 0.15, .duplicates = 0.1};
    for (int second = 0; second < 5; ++second) {
        cluster.Run(1s);
        EXPECT_FALSE(ben.booth->HasHole()) << "in second " << second;
        EXPECT_TRUE(ben.Hears(anna));
    }
}

// Made-up sound fades after a lost frame; one rebuilt from the copy in its successor does not.
TEST_F(Voice, LossOnBothWaysBarelyLowersTheVoice) {
    cluster.Run(2s);
    const double clear = ben.LevelOf(anna);
    // A frame crosses both lines, so 1 - 0.9 * 0.9 = 19 % are lost. A frame whose successor
    // carries a copy is missing only when both are lost, about 0.19 * 0.19 = 4 %.
    anna.client.Line().loss = ben.client.Line().loss = 0.1;
    for (int second = 0; second < 5; ++second) {
        cluster.Run(1s);
        EXPECT_GT(ben.LevelOf(anna), 0.85 * clear) << "in second " << second;
    }
}

TEST_F(Voice, EndsWithTheRoomsConnection) {
    cluster.Run(2s);
    // Only the rooms connection is closed. The voice client has to notice by itself and stop
    // recording too.
    anna.rooms->Close();
    cluster.Run(1s);
    EXPECT_FALSE(anna.voice.IsConnected());
    EXPECT_FALSE(anna.booth->recording);
}

}  // namespace
}  // namespace railhead::test
