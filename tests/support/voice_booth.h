#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <span>
#include <vector>

#include "harness/cluster.h"
#include "online/voice/voice_client.h"

namespace railhead::test {

/// A microphone that hears one note and a loudspeaker that is taped, both running on the cluster's clock.
class Booth : public VoiceDevice {
public:
    /// How loud the note is spoken, in sample values.
    static constexpr double kAmplitude = 8000;

    Booth(const harness::Cluster& cluster, double pitch) : cluster_(cluster), pitch_(pitch) {}

    void SetRecording(bool on) override {
        recording = on;
        recordedUpTo_ = Now();
    }

    std::vector<std::int16_t> TakeRecorded() override {
        std::vector<std::int16_t> samples;
        for (; recording && recordedUpTo_ < Now(); ++recordedUpTo_) {
            samples.push_back(static_cast<std::int16_t>(kAmplitude * Syllables(recordedUpTo_) *
                                                        std::sin(PhaseAt(pitch_, recordedUpTo_))));
        }
        return samples;
    }

    void Play(std::span<const std::int16_t> samples) override {
        Rewind();
        tape_.insert(tape_.end(), samples.begin(), samples.end());
    }

    std::size_t Unplayed() override { return End() > Now() ? End() - Now() : 0; }

    /// How loud a note was in each 20 ms of the last second, as a share of how loud it is at its loudest;
    /// quietest first. Spoken clearly, the middle one is about half.
    std::vector<double> Levels(double pitch) {
        Rewind();
        std::vector<double> levels;
        for (std::size_t start = Now() - kVoiceSampleRate; start < Now(); start += kVoiceFrameSamples) {
            std::complex<double> sum;
            for (std::size_t i = start; i < start + kVoiceFrameSamples; ++i) {
                sum += static_cast<double>(At(i)) * std::polar(1.0, PhaseAt(pitch, i));
            }
            levels.push_back(2 * std::abs(sum) / kVoiceFrameSamples / kAmplitude);
        }
        std::ranges::sort(levels);
        return levels;
    }

    /// How loud the note was through most of the last second.
    double Level(double pitch) {
        const std::vector<double> levels = Levels(pitch);
        return levels[levels.size() / 2];
    }
    /// The note was there through most of the last second.
    bool Hears(double pitch) { return Level(pitch) > 0.2; }
    /// Not even a trace of it in the last second.
    bool HearsNothingOf(double pitch) { return Levels(pitch).back() < 0.02; }

    /// Whether the last second has 5 ms of dead silence in it.
    bool HasHole() {
        Rewind();
        std::vector<std::int16_t> lastSecond;
        for (std::size_t i = Now() - kVoiceSampleRate; i < Now(); ++i) lastSecond.push_back(At(i));
        return std::search_n(lastSecond.begin(), lastSecond.end(), kVoiceSampleRate / 200, 0) !=
               lastSecond.end();
    }

    double Pitch() const { return pitch_; }

    bool recording = false;

private:
    /// The tape keeps a little more than the second that is listened to.
    static constexpr std::size_t kKept = 2 * kVoiceSampleRate;
    static constexpr double kSyllablesPerSecond = 4;
    static constexpr double kSyllableDepth = 0.9;

    /// A steady note would pass for background noise with the encoder, which then sends no copies of frames
    /// to rebuild lost ones from: it rises and falls as speech does.
    static double Syllables(std::size_t sample) {
        return 1 - kSyllableDepth * 0.5 * (1 + std::cos(PhaseAt(kSyllablesPerSecond, sample)));
    }
    static double PhaseAt(double pitch, std::size_t sample) {
        return 2 * std::numbers::pi * pitch * static_cast<double>(sample) / kVoiceSampleRate;
    }

    std::size_t Now() const {
        return static_cast<std::size_t>(protocol::ToSeconds(cluster_.Now()) * kVoiceSampleRate);
    }
    std::size_t End() const { return tapeStart_ + tape_.size(); }
    std::int16_t At(std::size_t sample) const {
        return sample >= tapeStart_ && sample < End() ? tape_[sample - tapeStart_] : 0;
    }

    /// Silence where nothing was played, up to what is still to be heard, and nothing older than it keeps.
    void Rewind() {
        const std::size_t end = Now() + Unplayed();
        tape_.resize(end - tapeStart_);
        if (tape_.size() > 2 * kKept) {
            const std::size_t dropped = tape_.size() - kKept;
            tape_.erase(tape_.begin(), tape_.begin() + static_cast<std::ptrdiff_t>(dropped));
            tapeStart_ += dropped;
        }
    }

    const harness::Cluster& cluster_;
    double pitch_;
    std::size_t recordedUpTo_ = 0;
    /// What was played from `tapeStart_` on.
    std::vector<std::int16_t> tape_;
    std::size_t tapeStart_ = 0;
};

}  // namespace railhead::test
