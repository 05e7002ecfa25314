#pragma once

namespace railhead {

struct Shell;

/// The leaderboards page: lifetime and weekly boards of kills and wins.
void BuildLeaderboards(const Shell& shell);

}  // namespace railhead
