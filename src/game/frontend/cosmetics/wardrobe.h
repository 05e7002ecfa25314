#pragma once

#include <span>
#include <string_view>

namespace railhead {

/// One thing a player can wear: a character model or an item on one of its attach points.
struct WardrobeItem {
    /// The slot it fills, one of `skin_slots`.
    std::string_view slot;
    /// The slot's value when it is worn: "skins/" followed by it names its template, and it is its identifier
    /// in the catalog "Main" and the object name of its tile.
    std::string_view value;
    /// The model that tools/art/characters makes for it: "characters/" or "items/" followed by this.
    std::string_view art;
    /// The player's level from which it can be worn.
    int level = 1;
    /// In coins, as the shipped catalog has it.
    int price = 0;
};

/// Everything that ships, slot by slot, each slot's default first.
std::span<const WardrobeItem> Wardrobe();
/// Nothing for a value that does not ship.
const WardrobeItem* FindWardrobeItem(std::string_view value);

}  // namespace railhead
