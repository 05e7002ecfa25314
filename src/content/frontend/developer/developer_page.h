#pragma once

namespace railhead {

class Object;
struct Shell;

/// Gives `holder` the developers' settings and screenshot keys, and fills the developer page that the bar
/// opens, with the frame rate and status in the corner.
void BuildDeveloperPage(const Shell& shell, Object& holder);

}  // namespace railhead
