#include "engine/core/ref.h"

#include <fmt/format.h>

#include <string_view>

namespace railhead {

Referable::Referable() : life_(std::make_shared<char>()) {}

Referable::~Referable() = default;

void ThrowEmptyRef(std::source_location use) {
    // The compiler's name for the calling template ends in "T = railhead::Foo]".
    constexpr std::string_view kMarker = "T = ";
    std::string_view type = use.function_name();
    if (const std::size_t start = type.find(kMarker); start != std::string_view::npos) {
        type.remove_prefix(start + kMarker.size());
        type = type.substr(0, type.find_first_of(";]"));
    }
    throw EmptyRefError(fmt::format("used an empty handle to {}", type));
}

}  // namespace railhead
