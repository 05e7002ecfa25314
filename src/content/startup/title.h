#pragma once

#include "engine/ui/widget.h"

namespace railhead {

class Assets;
class Scene;

/// The game's name, over a stretch of track.
ui::Widget& AddLogo(ui::Widget& parent, const ui::Box& box);

/// The view behind the login screen: a posse and the cart in the main street. Nothing when headless.
void BuildTitleSet(Scene& scene);
/// Reads the set's larger models ahead of time. Throws `AssetError` for a damaged one.
void LoadTitleSet(Assets& assets);

}  // namespace railhead
