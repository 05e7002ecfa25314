#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace railhead::sim {

/// An invariant that an evening broke, with what showed it.
struct Breach {
    std::uint64_t seed = 0;
    std::string invariant;
    std::string detail;
    /// Of the evening, to compare with a replay.
    std::string digest;

    void Members(auto& member) {
        member("seed", seed);
        member("invariant", invariant);
        member("detail", detail);
        member("digest", digest);
    }
};

/// How one evening went.
struct EveningReport {
    int seeds = 1;
    int matches = 0;
    /// How often each kind of fault was set off.
    std::map<std::string, int> faults;
    std::vector<Breach> failed;
    std::string digest;
    double simulated_s = 0;
    double wall_s = 0;

    void Members(auto& member) {
        member("seeds", seeds);
        member("matches", matches);
        member("faults", faults);
        member("failed", failed);
        member("digest", digest);
        member("simulated_s", simulated_s);
        member("wall_s", wall_s);
    }
};

/// Several players spend an evening with the game: they log in, make friends and parties, shop, search,
/// play, pause, and log out and in again, under faults, all as the seed says. Never throws: whatever goes
/// wrong is a breach.
EveningReport PlayEvening(std::uint64_t seed);

}  // namespace railhead::sim
