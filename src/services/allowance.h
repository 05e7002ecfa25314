#pragma once

#include <algorithm>

#include "protocol/realtime.h"

namespace railhead::services {

/// A rate limit that lets bursts through: it refills steadily, up to a ceiling, and starts full.
class Allowance {
public:
    struct Rate {
        double perSecond = 0;
        double burst = 0;
    };

    explicit Allowance(Rate rate) : rate_(rate), left_(rate.burst) {}

    /// False, and nothing is spent, when less than `amount` is left.
    bool Spend(protocol::Time now, double amount = 1) {
        left_ = std::min(rate_.burst, left_ + rate_.perSecond * protocol::ToSeconds(now - refilled_));
        refilled_ = now;
        if (left_ < amount) return false;
        left_ -= amount;
        return true;
    }

private:
    Rate rate_;
    double left_;
    protocol::Time refilled_{};
};

}  // namespace railhead::services
