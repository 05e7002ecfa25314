#pragma once

namespace railhead {

class Scene;

/// The title screen, with a new gateway that carries its forms.
void BuildLoginScene(Scene& scene);

}  // namespace railhead
