#pragma once

#include <array>

#include "engine/core/behaviour.h"

namespace railhead {

namespace ui {
class Text;
}

class Animator;

/// Sets off the presentation scene: three characters at ease, the version, and music.
class PromoScene : public Behaviour {
public:
    std::array<Ref<Animator>, 3> characters;
    Ref<ui::Text> currentVersion;

private:
    void Start() override;
};

}  // namespace railhead
