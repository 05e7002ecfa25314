#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace railhead {

Result<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file so that a crash leaves either the old content or the new. Creates missing folders.
/// The file is private to its user.
Result<> WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

/// `chosen` when the user gave one, else "railhead" in the XDG data folder.
std::filesystem::path DataFolder(const std::filesystem::path& chosen = {});

/// The assets that were built with the running program, or the folder named by RAILHEAD_ASSETS.
std::filesystem::path AssetFolder();

}  // namespace railhead
