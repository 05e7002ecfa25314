#pragma once

#include "content/frontend/menu/menu_set.h"

namespace railhead {

class MainMenu;
class SkinManager;

/// The character customizer over the menu: a tab of tiles for each slot, the coins, the offer of an item
/// that is not owned yet, and the character on the set's stand as its preview, which a drag turns.
void BuildCustomizer(Scene& scene, const MenuSet& set, SkinManager& skins, MainMenu& menu);

}  // namespace railhead
