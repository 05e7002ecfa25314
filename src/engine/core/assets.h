#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/ref.h"

namespace railhead {

/// An asset is missing or damaged; the message names it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Immutable things, each loaded or computed once and shared by every runtime on every thread.
/// References to them stay good for as long as the library lives.
class Assets {
public:
    explicit Assets(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The library of the assets built with this program.
    static std::shared_ptr<Assets> Shipped();

    /// The asset that `static T T::Load(Assets&, std::string_view name)` makes; that may throw `AssetError`.
    template <class T>
    const T& Get(std::string_view name) {
        return Shared<T>(name, [&] { return T::Load(*this, name); });
    }

    /// What `make` returned the first time this type and key were asked for.
    template <class T>
    const T& Shared(std::string_view key, std::invocable auto&& make) {
        const auto box = [&]() -> std::shared_ptr<const void> {
            // Built in place, so that `T` need not be movable.
            struct Box {
                T value;
                explicit Box(decltype(make)& build) : value(build()) {}
            };
            auto owner = std::make_shared<Box>(make);
            return {owner, &owner->value};
        };
        return *static_cast<const T*>(FindOrMake(KeyOf<T>(), key, std::cref(box)));
    }

    /// `file` is like "models/props/barrel.glb". One that could lead outside the library does not exist.
    bool Has(std::string_view file) const;
    /// Throws `AssetError` when it cannot be read.
    std::string Read(std::string_view file) const;

private:
    using Shelf = std::map<std::string, std::shared_ptr<const void>, std::less<>>;

    const void* FindOrMake(TypeKey type, std::string_view key,
                           const std::function<std::shared_ptr<const void>()>& make);

    std::filesystem::path folder_;
    std::mutex mutex_;
    std::unordered_map<TypeKey, Shelf> shelves_;
};

}  // namespace railhead
