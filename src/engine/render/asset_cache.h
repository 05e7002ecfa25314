#pragma once

#include <memory>
#include <unordered_map>

namespace railhead {

/// A handle to something of the asset library's, which outlasts the renderer's use of it.
template <class Asset>
std::shared_ptr<const Asset> Borrowed(const Asset* asset) {
    return {std::shared_ptr<void>(), asset};
}

/// What the renderer has made of shared, immutable assets, kept for as long as it goes on using it.
template <class Asset, class Made>
class AssetCache {
public:
    /// Makes a `Made(asset)` the first time.
    Made& Get(const std::shared_ptr<const Asset>& asset) {
        Entry& entry = entries_.try_emplace(asset.get(), asset).first->second;
        entry.idleFrames = 0;
        return entry.made;
    }

    void EndFrame() {
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            const bool unwanted =
                ++entry->second.idleFrames > kFramesKept || entry->second.asset.use_count() == 1;
            entry = unwanted ? entries_.erase(entry) : std::next(entry);
        }
    }

private:
    static constexpr int kFramesKept = 1800;

    struct Entry {
        explicit Entry(const std::shared_ptr<const Asset>& source) : asset(source), made(*source) {}

        /// Held so that no other asset can take its address.
        std::shared_ptr<const Asset> asset;
        Made made;
        int idleFrames = 0;
    };

    std::unordered_map<const Asset*, Entry> entries_;
};

}  // namespace railhead
