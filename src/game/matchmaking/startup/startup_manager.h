#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// Leads from the first scene to the language screen or, once a language is stored, past it.
class StartupManager : public Behaviour {
private:
    void Start() override;
};

/// The screen before the login: it shows off one weapon, and sets the picture's quality.
class Preload : public Behaviour {
public:
    /// Its children, all inactive, are the weapons to choose from.
    Ref<Object> WeaponDemos;

private:
    void Start() override;
    Routine LoadLogin();
};

}  // namespace railhead
