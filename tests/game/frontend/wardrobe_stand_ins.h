#pragma once

#include <memory>

namespace railhead {

class Registry;

/// The game's templates, with a stand-in for every wardrobe item whose model is not drawn yet: a copy of
/// the slot's first model under the item's name.
std::shared_ptr<const Registry> RegistryWithWholeWardrobe();

}  // namespace railhead
