#pragma once

namespace railhead {

class Scene;

/// Adds the confirm dialog, the toast and the back key, unless an earlier scene has: they stay for good.
void BuildDialogs(Scene& scene);

}  // namespace railhead
