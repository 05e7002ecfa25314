#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace railhead {

/// One attach point of a character model, for the item of the look's slot `key`.
struct SkinParent {
    std::string key;
    Ref<Object> parent;
};

/// Where a character model takes its weapon and the items of a look.
class SkinReferences : public Behaviour {
public:
    /// The weapon hand. A model without one carries nothing in hand.
    Ref<Object> weaponParent;
    std::vector<SkinParent> parentList;
};

}  // namespace railhead
