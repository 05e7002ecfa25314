#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/backend/gateway/record_keys.h"

namespace railhead {

/// The player properties that carry a player's look to the others. The account's records of the same names
/// hold the same text.
namespace look_properties {

inline constexpr std::string_view kSkin = records::kSkin;
inline constexpr std::string_view kWeaponSelections = records::kWeaponSelections;

}  // namespace look_properties

/// The slots of a look. The items' keys also name the attach points of the character models.
namespace skin_slots {

inline constexpr char kMain[] = "skin_main";
inline constexpr char kHair[] = "skin_hair";
inline constexpr char kFacialHair[] = "skin_facialhair";
inline constexpr char kBack[] = "skin_back";

}  // namespace skin_slots

/// One slot of a look: the model or item below "skins/", or "" for none.
struct CurrentSkin {
    std::string key;
    std::string val;
    // Written as 0 for the peers that expect them; never read.
    int value = 0;
    int def = 0;

    void Members(auto& member) {
        member("key", key);
        member("val", val);
        member("value", value);
        member("def", def);
    }
};

/// A look as it is stored and published.
struct SkinList {
    std::vector<CurrentSkin> list;

    void Members(auto& member) { member("list", list); }

    /// The value of the first entry of the slot, if there is one.
    const std::string* Find(std::string_view key) const;
    std::string Text() const;
    /// A peer's or a record's text. Entries without a text key and a text value are left out; nothing comes
    /// of text that is no such list at all.
    static std::optional<SkinList> Read(std::string_view text);
};

/// The look of a player who has not dressed yet, in the slots' order.
SkinList DefaultSkin();

/// The skin chosen for one weapon, by the name of its model's template; 0 is its standard look.
struct WeaponSelection {
    std::string weapon;
    int selection = 0;

    void Members(auto& member) {
        member("weapon", weapon);
        member("selection", selection);
    }
};

struct WeaponSelections {
    std::vector<WeaponSelection> weaponSkinSelections;

    void Members(auto& member) { member("weaponSkinSelections", weaponSkinSelections); }

    std::string Text() const;
    /// Leaves out the entries that are not a weapon's name and a number; nothing comes of text that is no
    /// such list at all.
    static std::optional<WeaponSelections> Read(std::string_view text);
    /// 0 for a weapon without an entry.
    int SelectionOf(std::string_view weapon) const;
};

/// A name below a resource folder that stays below it: plain parts joined by "/", none of them "." or "..".
bool IsNameInFolder(std::string_view name);

}  // namespace railhead
