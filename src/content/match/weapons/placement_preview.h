#pragma once

#include "engine/core/object.h"

namespace railhead {

/// Gives a preview its layer and its look: the outline `model` in a clear tint, and the same in red, hidden,
/// which shows while the spot is blocked. Returns that one.
Object& AddPreviewLook(Object& root, const char* model);

/// A placement preview of `model` with its check of the spot `Check`, off until the owner's copy switches it
/// on. The trigger that the check listens to is the caller's.
template <class Check>
void BuildPlacementPreview(Object& root, const char* model) {
    Object& blocked = AddPreviewLook(root, model);
    root.Add<Check>([&](Check& added) {
        added.blocked = blocked;
        added.SetEnabled(false);
    });
}

}  // namespace railhead
