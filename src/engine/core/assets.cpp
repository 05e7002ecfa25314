#include "engine/core/assets.h"

#include <fmt/format.h>

#include "base/files.h"

namespace railhead {
namespace {

bool StaysInside(std::string_view file) {
    return !file.starts_with('/') && file.find("..") == std::string_view::npos &&
           file.find('\0') == std::string_view::npos;
}

}  // namespace

std::shared_ptr<Assets> Assets::Shipped() {
    static const auto shipped = std::make_shared<Assets>(AssetFolder());
    return shipped;
}

bool Assets::Has(std::string_view file) const {
    std::error_code absent;
    return StaysInside(file) && std::filesystem::is_regular_file(folder_ / file, absent);
}

std::string Assets::Read(std::string_view file) const {
    if (!StaysInside(file)) throw AssetError(fmt::format("\"{}\" is not the name of an asset", file));
    Result<std::string> content = ReadFile(folder_ / file);
    if (!content) throw AssetError(content.Message() + "; rebuild the assets with ./run");
    return std::move(*content);
}

const void* Assets::FindOrMake(TypeKey type, std::string_view key,
                               const std::function<std::shared_ptr<const void>()>& make) {
    std::unique_lock lock(mutex_);
    Shelf& shelf = shelves_[type];
    if (const auto found = shelf.find(key); found != shelf.end()) return found->second.get();

    // Made without the lock, so that one thread's loading never holds up another's frame. Should two threads
    // make the same thing at once, the first to finish is kept.
    lock.unlock();
    const std::shared_ptr<const void> made = make();
    lock.lock();
    return shelf.try_emplace(std::string(key), made).first->second.get();
}

}  // namespace railhead
