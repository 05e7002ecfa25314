#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"

namespace railhead {

/// Strings and integers kept on this device. An absent key differs from an empty string.
class Preferences {
public:
    /// Without a file they live in memory only. A damaged file is set aside with a warning.
    explicit Preferences(std::filesystem::path file = {});
    ~Preferences();

    bool Has(std::string_view key) const { return values_.Find(key) != nullptr; }
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void Remove(std::string_view key);

    /// Starts writing what has changed and returns without waiting for the disk. The runtime calls it every
    /// frame.
    void Save();
    /// Returns once everything is on the disk.
    void Flush();

private:
    void Set(std::string_view key, Json value);
    void FinishWrite();

    std::filesystem::path file_;
    Json values_ = Json::Object();
    bool changed_ = false;
    std::future<Result<>> write_;
};

}  // namespace railhead
