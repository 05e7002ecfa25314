#include <complex>
#include <numbers>

#include "online/voice/voice_client.h"
#include "online/wire_client.h"

namespace railhead::test {
namespace {

using namespace std::chrono_literals;

constexpr double kAmplitude = 8000;

double PhaseAt(double pitch, std::size_t sample) {
    return 2 * std::numbers::pi * pitch * static_cast<double>(sample) / kVoiceSampleRate;
}

/// A microphone that hears one note and a loudspeaker that is taped, both running on the cluster's clock.
class Booth : public VoiceDevice {
public:
    Booth(const harness::Cluster& cluster, double pitch) : cluster_(cluster), pitch_(pitch) {}

    void SetRecording(bool on) override {
        recording = on;
        recordedUpTo_ = Now();
    }

    std::vector<std::int16_t> TakeRecorded() override {
        std::vector<std::int16_t> samples;
        for (; recording && recordedUpTo_ < Now(); ++recordedUpTo_) {
            samples.push_back(
                static_cast<std::int16_t>(kAmplitude * std::sin(PhaseAt(pitch_, recordedUpTo_))));
        }
        return samples;
    }

    void Play(std::span<const std::int16_t> samples) override {
        tape_.resize(Now() + Unplayed());
        tape_.insert(tape_.end(), samples.begin(), samples.end());
    }

    std::size_t Unplayed() override { return tape_.size() > Now() ? tape_.size() - Now() : 0; }

    /// How loud a note was in each 20 ms of the last second, as a share of how loud it is spoken; quietest
    /// first.
    std::vector<double> Levels(double pitch) {
        tape_.resize(Now() + Unplayed());
        std::vector<double> levels;
        for (std::size_t start = Now() - kVoiceSampleRate; start < Now(); start += kVoiceFrameSamples) {
            std::complex<double> sum;
            for (std::size_t i = start; i < start + kVoiceFrameSamples; ++i) {
                sum += static_cast<double>(tape_[i]) * std::polar(1.0, PhaseAt(pitch, i));
            }
            levels.push_back(2 * std::abs(sum) / kVoiceFrameSamples / kAmplitude);
        }
        std::ranges::sort(levels);
        return levels;
    }

    /// Whether the last second has 5 ms of dead silence in it.
    bool HasHole() {
        tape_.resize(Now() + Unplayed());
        const auto lastSecond = std::span(tape_).subspan(Now() - kVoiceSampleRate, kVoiceSampleRate);
        return std::search_n(lastSecond.begin(), lastSecond.end(), kVoiceSampleRate / 200, 0) !=
               lastSecond.end();
    }

    bool recording = false;

private:
    std::size_t Now() const {
        return static_cast<std::size_t>(protocol::ToSeconds(cluster_.Now()) * kVoiceSampleRate);
    }

    const harness::Cluster& cluster_;
    double pitch_;
    std::size_t recordedUpTo_ = 0;
    std::vector<std::int16_t> tape_;
};

struct Speaker : Seated {
    Speaker(harness::Cluster& cluster, const std::string& room, const std::string& token, double note)
        : Seated(cluster, room), pitch(note) {
        auto device = std::make_unique<Booth>(cluster, pitch);
        booth = device.get();
        voice.SetDevice(std::move(device));
        voice.AddToken(token);
        voice.muted = false;
    }

    double LevelOf(const Speaker& other) {
        const std::vector<double> levels = booth->Levels(other.pitch);
        return levels[levels.size() / 2];
    }
    bool Hears(const Speaker& other) { return LevelOf(other) > 0.2; }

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
    EXPECT_TRUE(ben.booth->HasHole());
    EXPECT_FALSE(anna.booth->recording);
}

TEST_F(Voice, LossAndJitterLeaveNoHoles) {
    cluster.Run(2s);
    ben.client.Line() = {.delay = 50ms, .jitter = 30ms, .loss = 0.15, .duplicates = 0.1};
    for (int second = 0; second < 5; ++second) {
        cluster.Run(1s);
        EXPECT_FALSE(ben.booth->HasHole()) << "in second " << second;
        EXPECT_TRUE(ben.Hears(anna));
    }
}

TEST_F(Voice, EndsWithTheRoomsConnection) {
    cluster.Run(2s);
    anna.rooms->Close();
    cluster.Run(1s);
    EXPECT_FALSE(anna.voice.IsConnected());
    EXPECT_FALSE(anna.booth->recording);
}

}  // namespace
}  // namespace railhead::test
