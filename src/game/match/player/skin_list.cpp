/*
 * Turns looks and weapon skin choices into JSON text and back, and checks names that are to stay
 * below a resource folder. Both Read functions get their items from ListIn, so text that fails to
 * parse, is no object or lacks the list gives nothing, while a malformed entry costs only itself.
 * Both lookups scan in list order, so the first of two entries with the same name counts.
 */
#include "game/match/player/skin_list.h"

#include <algorithm>

#include "base/record.h"

namespace railhead {
namespace {

/// Stored looks name these for the look that every account starts with.
constexpr char kDefaultModel[] = "SM_Chr_Business_Male_01";
constexpr char kDefaultHair[] = "hair/SM_Chr_Attach_Business_Male_Hair_01";

/// The items of `text`'s list member, or nothing when it is no object with such a list.
std::optional<Json::Array> ListIn(std::string_view text, std::string_view member) {
    const Result<Json> json = Json::Parse(text);
    // The order matters: the member is looked up only once the text is known to have parsed into
    // an object.
    if (!json || !json->IsObject() || !(*json)[member].IsArray()) return std::nullopt;
    return (*json)[member].Items();
}

}  // namespace

const std::string* SkinList::Find(std::string_view key) const {
    const auto found = std::ranges::find(list, key, &CurrentSkin::key);
    return found == list.end() ? nullptr : &found->val;
}

std::string SkinList::Text() const {
    return ToJson(*this).Text();
}

std::optional<SkinList> SkinList::Read(std::string_view text) {
    const std::optional<Json::Array> items = ListIn(text, "list");
    if (!items) return std::nullopt;
    SkinList look;
    for (const Json& item : *items) {
        if (item["key"].IsString() && item["val"].IsString())
            look.list.push_back({.key = item["key"].String(), .val = item["val"].String()});
    }
    return look;
}

SkinList DefaultSkin() {
    // The two slots without an item still get entries, so Find returns a pointer to an empty
    // string for them, not null.
    return {.list = {{.key = skin_slots::kMain, .val = kDefaultModel},
                     {.key = skin_slots::kHair, .val = kDefaultHair},
                     {.key = skin_slots::kFacialHair, .val = ""},
                     {.key = skin_slots::kBack, .val = ""}}};
}

std::string WeaponSelections::Text() const {
    return ToJson(*this).Text();
}

std::optional<WeaponSelections> WeaponSelections::Read(std::string_view text) {
    const std::optional<Json::Array> items = ListIn(text, "weaponSkinSelections");
    if (!items) return std::nullopt;
    WeaponSelections selections;
    for (const Json& item : *items) {
        WeaponSelection entry;
        if (item["weapon"].IsString() && item["selection"].IsInteger() && FromJson(item, entry))
            selections.weaponSkinSelections.push_back(std::move(entry));
    }
    return selections;
}

int WeaponSelections::SelectionOf(std::string_view weapon) const {
    const auto found = std::ranges::find(weaponSkinSelections, weapon, &WeaponSelection::weapon);
    return found == weaponSkinSelections.end() ? 0 : found->selection;
}

bool IsNameInFolder(std::string_view name) {
    if (name.empty()) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        // A last part has no "/" after it, so the search gives npos and the minimum cuts it to the
        // name's length.
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string_view::npos)
            return false;
        // For "a/b" the parts start at 0 and 2, and start then becomes 4, past the size of 3. For
        // "a/" start becomes 2, equal to the size, so the loop runs once more and refuses the
        // empty part.
        start = end + 1;
    }
    return true;
}

}  // namespace railhead
