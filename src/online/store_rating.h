#pragma once

#include "engine/core/system.h"

namespace railhead {

class Runtime;

/// Where an app store's rating prompt would attach. A desktop has none, so the call is taken and does
/// nothing.
class StoreRating : public System {
public:
    explicit StoreRating(Runtime& /*runtime*/) {}

    void Prompt() {}
};

}  // namespace railhead
