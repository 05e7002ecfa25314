#include "online/rooms/server_clock.h"

#include <algorithm>

namespace railhead {
namespace {

constexpr std::size_t kSamplesKept = 16;
/// Keeps a synchronised clock from reading as unsynchronised.
constexpr double kEarliestTime = 1e-6;

}  // namespace

void ServerClock::AddSample(double serverTime, double roundTrip, double now) {
    samples_.push_back({serverTime + roundTrip / 2 - now, roundTrip});
    if (samples_.size() > kSamplesKept) samples_.pop_front();
    // The quickest exchange leaves the least room for error.
    offset_ = std::ranges::min(samples_, {}, &Sample::roundTrip).offset;
}

double ServerClock::Read(double now) const {
    return samples_.empty() ? 0 : std::max(now + offset_, kEarliestTime);
}

}  // namespace railhead
