#pragma once

namespace railhead {

struct Shell;

/// The lifetime combat record and the match history, in the pages of the bar.
void BuildRecords(const Shell& shell);

}  // namespace railhead
