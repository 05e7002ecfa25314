#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace railhead {

class Assets;

struct LocalizationItem {
    std::string key;
    std::string value;

    void Members(auto& member) {
        member("key", key);
        member("value", value);
    }
};

/// A language file.
struct LocalizationData {
    std::vector<LocalizationItem> items;

    void Members(auto& member) { member("items", items); }
};

/// A language's texts by key, shared by every runtime.
struct StringTable {
    std::map<std::string, std::string, std::less<>> texts;
    /// Why it is incomplete, if it is: the file was unreadable, or reading stopped at a repeated key.
    std::string problem;

    static StringTable Load(Assets& assets, std::string_view fileName);
};

}  // namespace railhead
