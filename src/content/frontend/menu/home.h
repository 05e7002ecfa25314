#pragma once

#include "content/frontend/menu/shell.h"

namespace railhead {

/// Fills `screen` with the bar and everything around the character. The notices that it opens go on
/// `overlays`.
Home BuildHome(kit::Widget& screen, kit::Widget& overlays, PersistentMenuManager& menu);

}  // namespace railhead
