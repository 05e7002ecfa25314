/*
 * Builds a copy of the game's registry in which each wardrobe item has a template, adding a body,
 * hat, moustache or bedroll according to the slot where one is missing.
 */
#include "wardrobe_stand_ins.h"

#include <fmt/core.h>

#include "content/actors/character.h"
#include "content/registry.h"
#include "engine/core/registry.h"
#include "game/frontend/cosmetics/wardrobe.h"
#include "game/match/player/skin_list.h"

namespace railhead {

std::shared_ptr<const Registry> RegistryWithWholeWardrobe() {
    // Built on the first call and shared by later ones, which is why it is handed out as const.
    static const std::shared_ptr<const Registry> registry = [] {
        auto filled = std::make_shared<Registry>(*GameRegistry());
        for (const WardrobeItem& item : Wardrobe()) {
            const std::string name = fmt::format("skins/{}", item.value);
            if (filled->FindTemplate(name)) continue;
            if (item.slot == skin_slots::kMain) {
                filled->AddTemplate(name, [](Object& root) { BuildBody(root, "marshal"); });
                continue;
            }
            const char* art = item.slot == skin_slots::kHair         ? "cattleman_hat"
                              : item.slot == skin_slots::kFacialHair ? "handlebar_moustache"
                                                                     : "bedroll";
            filled->AddTemplate(name, [art](Object& root) { BuildItem(root, art); });
        }
        return std::shared_ptr<const Registry>(filled);
    }();
    return registry;
}

}  // namespace railhead
