#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace railhead {

/// A trigger for trying things out, which hurts each player who enters it.
class DealDamage : public Behaviour {
public:
    float damage = 10;
    std::string weapon = "Red Box";

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace railhead
