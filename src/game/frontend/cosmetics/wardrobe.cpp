/*
 * Holds the fixed table of wearable items, and finds an entry by its slot value. The table is a
 * constant with static storage, so the span and the pointers handed out stay valid for the whole
 * run and need no owner.
 */
#include "game/frontend/cosmetics/wardrobe.h"

#include <algorithm>

#include "game/match/player/skin_list.h"

namespace railhead {
namespace {

using namespace skin_slots;

// The first of each slot is what every account starts with, or may go back to.
constexpr WardrobeItem kWardrobe[] = {
    {kMain, "SM_Chr_Business_Male_01", "marshal", 1, 0},
    {kMain, "Chr_Prospector_01", "prospector", 2, 150},
    {kMain, "Chr_Rancher_01", "rancher", 4, 200},
    {kMain, "Chr_Gambler_01", "gambler", 6, 300},
    {kMain, "Chr_Blacksmith_01", "blacksmith", 9, 400},
    {kMain, "Chr_Outlaw_01", "outlaw", 12, 500},

    {kHair, "hair/SM_Chr_Attach_Business_Male_Hair_01", "cattleman_hat", 1, 0},
    {kHair, "hair/Bowler_Hat_01", "bowler_hat", 2, 40},
    {kHair, "hair/Ponytail_01", "ponytail", 3, 25},
    {kHair, "hair/Coonskin_Cap_01", "coonskin_cap", 5, 60},
    {kHair, "hair/Sombrero_01", "sombrero", 8, 100},
    {kHair, "hair/Top_Hat_01", "top_hat", 15, 150},

    {kFacialHair, "facialhair/Handlebar_Moustache_01", "handlebar_moustache", 1, 5},
    {kFacialHair, "facialhair/Goatee_01", "goatee", 3, 20},
    {kFacialHair, "facialhair/Mutton_Chops_01", "mutton_chops", 6, 45},
    {kFacialHair, "facialhair/Full_Beard_01", "full_beard", 10, 80},

    {kBack, "back/Bedroll_01", "bedroll", 1, 10},
    {kBack, "back/Lasso_01", "lasso", 4, 35},
    {kBack, "back/Saddlebag_01", "saddlebag", 7, 70},
    {kBack, "back/Guitar_01", "guitar", 11, 120},
};

}  // namespace

std::span<const WardrobeItem> Wardrobe() {
    return kWardrobe;
}

const WardrobeItem* FindWardrobeItem(std::string_view value) {
    // Compares the whole value and ignores the slot, so values must be unique across the table.
    // "hair/Ponytail_01" finds the entry for level 3 at 25 coins; "Ponytail_01" without its folder
    // gives null.
    const auto found = std::ranges::find(kWardrobe, value, &WardrobeItem::value);
    return found != std::end(kWardrobe) ? &*found : nullptr;
}

}  // namespace railhead
