/*
 * Turns raw samples into figures for a report, and reads a process's memory figures from Linux's
 * /proc.
 */
#include "bench/bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/files.h"

namespace railhead::bench {

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) throw std::runtime_error("the run gave no samples");
    // The nearest rank, counted from 1: half of 5 samples gives ceil(2.5) = 3, the third smallest.
    // The clamp lets a fraction of 0 choose the first.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    const auto chosen = samples.begin() + std::clamp<std::size_t>(rank, 1, samples.size()) - 1;
    std::ranges::nth_element(samples, chosen);
    return *chosen;
}

double Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

long ProcessKb(const char* field, int process) {
    const std::string file = fmt::format("/proc/{}/status", process == 0 ? "self" : std::to_string(process));
    const std::string status = *ReadFile(file);
    // The newline in front ties the match to a whole field name at the start of a line. `stol`
    // then skips the blanks and stops before the unit.
    const std::string label = fmt::format("\n{}:", field);
    const std::size_t start = status.find(label);
    if (start == std::string::npos) throw std::runtime_error(fmt::format("{} has no {}", file, field));
    return std::stol(status.substr(start + label.size()));
}

}  // namespace railhead::bench
