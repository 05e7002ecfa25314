#include "protocol/transport/line.h"

namespace railhead::protocol {

std::vector<Time> LineDice::Delays(const LineFaults& faults) {
    if (faults.cut || Fraction() < faults.loss) return {};
    std::vector<Time> delays(Fraction() < faults.duplicates ? 2 : 1);
    for (Time& delay : delays) delay = faults.delay + std::chrono::round<Time>(faults.jitter * Fraction());
    return delays;
}

// The standard's distributions differ between libraries; a seed must mean the same run everywhere.
double LineDice::Fraction() {
    return static_cast<double>(engine_() >> 11) * 0x1p-53;
}

}  // namespace railhead::protocol
