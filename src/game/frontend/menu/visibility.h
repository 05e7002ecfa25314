#pragma once

#include "engine/core/object.h"

namespace railhead {

// Screens come and go with their scenes: one that is not there counts as hidden, and stays so.

inline void Show(const Ref<Object>& screen, bool shown) {
    if (screen) screen->SetActive(shown);
}

inline bool IsShown(const Ref<Object>& screen) {
    return screen && screen->IsActiveSelf();
}

}  // namespace railhead
