/*
 * Gives a placement preview its look from two unlit, shadowless copies of one model: a clear one
 * that shows from the start, and a red one, returned to the caller, that is switched on and off.
 */
#include "content/match/weapons/placement_preview.h"

#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/model/model.h"
#include "engine/view/model_objects.h"
#include "game/common/layers.h"

namespace railhead {
namespace {

constexpr Colour kClearTint = Colour::Hex(0x7FE0FF, 0.45f);
constexpr Colour kBlockedTint = Colour::Hex(0xFF3B30, 0.6f);

}  // namespace

Object& AddPreviewLook(Object& root, const char* model) {
    root.layer = layers::kPreview;
    const Model& outline = root.GetRuntime().GetAssets().Get<Model>(model);
    BuildModel(root.CreateChild("Mesh"), outline, {.tint = kClearTint, .unlit = true}, Shadow::None);
    // Drawn over the outline while something is in the way.
    Object& blocked = root.CreateChild("Blocked");
    BuildModel(blocked, outline, {.tint = kBlockedTint, .unlit = true}, Shadow::None);
    // Hidden last, once its mesh is built; a new preview therefore starts out looking clear.
    blocked.SetActive(false);
    return blocked;
}

}  // namespace railhead
