/*
 * Reads and replaces whole files through POSIX calls, and finds the folders for data and assets.
 * Failed reads and writes come back as a Failure with the system's reason. A file is replaced by
 * renaming a finished temporary one over it, so a reader finds the old content or the new, never a
 * mixture.
 */
#include "base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

namespace railhead {
namespace {

namespace fs = std::filesystem;

/// Closes a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    // A copy would close the same number twice, perhaps after it had been given to another file.
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }

    operator int() const { return number_; }

private:
    int number_;
};

Failure Failed(const char* verb, const fs::path& path) {
    const std::string reason = std::generic_category().message(errno);
    return {fmt::format("cannot {} {}: {}", verb, path.string(), reason)};
}

bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        // An interrupted write is tried again, and a partial one goes on from the first byte not
        // yet written.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

Result<std::string> ReadFile(const fs::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file < 0) return Failed("read", path);

    std::string content;
    std::array<char, 65536> block;
    while (const ssize_t size = read(file, block.data(), block.size())) {
        if (size < 0 && errno != EINTR) return Failed("read", path);
        if (size > 0) content.append(block.data(), size);
    }
    return content;
}

Result<> WriteFileAtomically(const fs::path& path, std::string_view content) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code reportedByTheWrite;
    fs::create_directories(folder, reportedByTheWrite);

    // The temporary file lies beside the target because rename cannot cross file systems.
    std::string temporary = path.string() + ".XXXXXX";
    const Descriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (file < 0) return Failed("write", path);
    if (!WriteAll(file, content) || fsync(file) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
        // The message is made before unlink, which may change errno.
        const Failure failure = Failed("write", path);
        unlink(temporary.c_str());
        return failure;
    }

    const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Syncing the folder makes the rename itself last through a power cut; its result does not
    // affect the outcome.
    if (directory >= 0) fsync(directory);
    return {};
}

fs::path DataFolder(const fs::path& chosen) {
    if (!chosen.empty()) return chosen;
    const fs::path dataHome = FromEnvironment("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME falls back to the home folder.
    return (dataHome.is_absolute() ? dataHome : FromEnvironment("HOME") / ".local/share") / "railhead";
}

fs::path AssetFolder() {
    fs::path chosen = FromEnvironment("RAILHEAD_ASSETS");
    if (!chosen.empty()) return chosen;
    // A program at /opt/game/bin/railhead finds /opt/game/assets, whatever the working directory
    // is.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

}  // namespace railhead
