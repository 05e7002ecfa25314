/*
 * Converts pictures between PNG bytes and four-channel pixels with the stb libraries. Load fetches
 * the bytes from the assets and passes them to DecodePng, which reports bad data as a Failure;
 * Load turns that into an AssetError naming the file. EncodePng goes the other way and throws when
 * the picture cannot be written.
 */
#include "engine/model/picture.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/core/assets.h"

namespace railhead {
namespace {

constexpr int kChannels = 4;
constexpr int kLongestSide = 8192;
constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

}  // namespace

Picture Picture::Load(Assets& assets, std::string_view name) {
    const std::string file = fmt::format("pictures/{}.png", name);
    Result<Picture> picture = DecodePng(assets.Read(file));
    if (!picture) throw AssetError(fmt::format("The asset {} is damaged: {}", file, picture.Message()));
    return std::move(*picture);
}

Result<Picture> Picture::DecodePng(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    Picture picture;
    int stored = 0;
    // The signature is tested first because stb_image also accepts other formats. Only the header
    // is read here, so the size limit applies before any pixels are decoded.
    if (!bytes.starts_with(kSignature) ||
        !stbi_info_from_memory(data, size, &picture.width, &picture.height, &stored)) {
        return Failure{"it is not a PNG file"};
    }
    // A side of 8192 passes and 8193 fails. The largest picture thus takes 8192 * 8192 * 4 =
    // 268,435,456 bytes, which still fits an int.
    if (picture.width > kLongestSide || picture.height > kLongestSide) {
        return Failure{fmt::format("it is more than {} pixels wide or high", kLongestSide)};
    }

    // Four channels come out whatever the file holds; `stored` only receives the file's own count.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &picture.width, &picture.height, &stored, kChannels),
        stbi_image_free);
    if (!decoded) return Failure{"its pixels cannot be decoded"};
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    std::memcpy(picture.pixels.data(), decoded.get(), picture.pixels.size() * kChannels);
    return picture;
}

std::string Picture::EncodePng() const {
    const auto append = [](void* file, void* data, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
    };
    std::string file;
    // A pixel count that disagrees with the size would make the writer read past the vector's end.
    if (pixels.empty() || pixels.size() != static_cast<std::size_t>(width) * height ||
        !stbi_write_png_to_func(append, &file, width, height, kChannels, pixels.data(), width * kChannels)) {
        throw std::invalid_argument(fmt::format("cannot encode a picture of {} by {} pixels", width, height));
    }
    return file;
}

}  // namespace railhead
