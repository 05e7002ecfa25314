#pragma once

namespace railhead {

class Scene;

/// "MatchMaking". The first after a login also brings the persistent canvas.
void BuildMenuScene(Scene& scene);

/// Three characters on the station platform, for presentations.
void BuildPromoScene(Scene& scene);

}  // namespace railhead
