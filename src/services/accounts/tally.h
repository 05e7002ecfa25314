#pragma once

#include <chrono>
#include <map>
#include <string>

namespace railhead::services {

/// Counts deeds by a key such as "mails of this account", and forgets them all when a window of time ends.
class Tally {
public:
    void Advance(std::chrono::sys_seconds now, std::chrono::seconds window) {
        if (now >= start_ && now < start_ + window) return;
        start_ = now;
        counts_.clear();
    }

    bool HasReached(const std::string& key, int limit) const {
        const auto found = counts_.find(key);
        return (found == counts_.end() ? 0 : found->second) >= limit;
    }

    void Count(const std::string& key) { ++counts_[key]; }

    /// Counts one more deed, unless that would pass the limit.
    bool Allow(const std::string& key, int limit) {
        if (HasReached(key, limit)) return false;
        Count(key);
        return true;
    }

private:
    std::chrono::sys_seconds start_;
    std::map<std::string, int> counts_;
};

}  // namespace railhead::services
