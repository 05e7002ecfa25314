#pragma once

#include "engine/core/object.h"

namespace railhead {

/// Makes `manager` its class's `instance` and lets it survive scene changes. A second copy, brought by a
/// later scene, is destroyed instead, and gets false.
template <class Manager>
bool BecomeLongLived(Manager& manager) {
    if (Manager::instance && !Manager::instance->GetObject().IsDoomed()) {
        manager.GetObject().Destroy();
        return false;
    }
    Manager::instance = &manager;
    manager.GetObject().SurviveLoads();
    return true;
}

}  // namespace railhead
