#pragma once

namespace railhead {

struct Shell;

/// The achievements page with its notification, and the double-experience booster's views.
void BuildAchievements(const Shell& shell);

}  // namespace railhead
