#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// The customizer's purchase panel.
// PENDING(wardrobe)
class PurchaseConfirmation : public Behaviour {
public:
    void ReactivateButton() {}
};

}  // namespace railhead
