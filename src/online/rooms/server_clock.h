#pragma once

#include <deque>

namespace railhead {

/// Estimates the service's time from its answers. All times are in seconds.
class ServerClock {
public:
    /// The service read `serverTime` somewhere in the `roundTrip` that ended at `now`.
    void AddSample(double serverTime, double roundTrip, double now);
    /// 0 until there is a sample.
    double Read(double now) const;

private:
    struct Sample {
        double offset;
        double roundTrip;
    };

    std::deque<Sample> samples_;
    double offset_ = 0;
};

}  // namespace railhead
