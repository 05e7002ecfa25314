#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// Remembers, across logouts, whether this run began with a saved e-mail login.
class LoginManager : public Behaviour {
public:
    static constexpr Instance<LoginManager> instance{};

    bool autoLogin = false;

private:
    void OnCreate() override;
    void Start() override;
};

}  // namespace railhead
