/*
 * Both lookups scan in the order of declaration, so the first of two equal entries wins, and the
 * pointer lasts until the table grows.
 */
#include "online/objects/call_table.h"

#include <algorithm>

namespace railhead {

const CallTable::Entry* CallTable::FindMethod(const void* key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::key);
    return found == entries_.end() ? nullptr : &*found;
}

const CallTable::Entry* CallTable::FindName(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found == entries_.end() ? nullptr : &*found;
}

}  // namespace railhead
