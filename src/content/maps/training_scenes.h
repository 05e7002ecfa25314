#pragma once

namespace railhead {

class Scene;

/// "Tutorial1": the shooting-range tutorial, played alone and offline with the rifle only. The controls are
/// explained first; then the two dummies are to be shot, and a short countdown leads back to the menu.
void BuildTutorialScene(Scene& scene);
/// "WesternTraining": practice for one player with every operator, against plain dummies and shooting
/// dummies that the panel on the left switches between idle, attacking and roaming.
void BuildWesternTrainingScene(Scene& scene);
/// "Range": the developers' practice ground, with lanes of dummies at growing distances.
void BuildRangeScene(Scene& scene);

}  // namespace railhead
