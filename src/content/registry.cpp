#include "content/registry.h"

#include "engine/core/registry.h"

namespace railhead {
namespace {

Registry MakeRegistry() {
    Registry registry;
    // Start-up and login.

    // The menu.

    // Maps.

    // Operators.

    // Effects, projectiles and deployables.

    return registry;
}

}  // namespace

std::shared_ptr<const Registry> GameRegistry() {
    static const auto registry = std::make_shared<const Registry>(MakeRegistry());
    return registry;
}

}  // namespace railhead
