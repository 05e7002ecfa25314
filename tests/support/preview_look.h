#pragma once

#include <string>
#include <string_view>

#include "game/frontend/cosmetics/skin_manager.h"
#include "game/match/player/skin_references.h"

namespace railhead::test {

/// What the menu's preview model wears at the attach point of `key`: the name of the item there, or "".
inline std::string WornOnPreview(std::string_view key) {
    const Ref<Object> model = SkinManager::instance->ShownModel();
    if (!model) return "<no model>";
    for (const SkinParent& point : model->Get<SkinReferences>()->parentList) {
        if (point.key != key) continue;
        for (const Object* child : point.parent->Children()) {
            if (!child->IsDoomed()) return child->name;
        }
        return "";
    }
    return "<no attach point>";
}

}  // namespace railhead::test
