/*
 * Holds the clipboard in memory, passes on links that meet the rules, and delivers secrets that
 * were asked for. ReadSecret queues a future with its handler, and Run polls that queue in the
 * network phase of each frame.
 */
#include "engine/device/device.h"

#include <algorithm>
#include <array>

#include "base/log.h"

namespace railhead {
namespace {

constexpr std::array<std::string_view, 3> kLinkSchemes{"https://", "http://", "mailto:"};

/// Other schemes and bare paths would have the desktop open files or start programs.
bool IsSafeLink(std::string_view address) {
    // The scheme has to match in lower case, and blanks and control characters are refused
    // anywhere. Comparing as unsigned char matters: as a signed char, the byte 0xC3 would be -61
    // and count as a control character.
    return std::ranges::any_of(kLinkSchemes, [&](auto scheme) { return address.starts_with(scheme); }) &&
           std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
}

}  // namespace

Device::Device(Runtime& /*runtime*/, std::shared_ptr<SecretStore> secrets) : secrets_(std::move(secrets)) {}

void Device::SetClipboard(std::string text) {
    clipboard_ = std::move(text);
    copied.Raise(clipboard_);
}

bool Device::OpenLink(std::string_view address) {
    if (!IsSafeLink(address)) {
        log::Warning("Not opening a link that is no web or mail address");
        return false;
    }
    linkOpened.Raise(std::string(address));
    return true;
}

void Device::ReadSecret(std::string name, Referable& owner, SecretHandler done) {
    reads_.push_back({secrets_->Read(std::move(name)), WhileAlive(owner, std::move(done))});
}

void Device::Run(Phase phase) {
    if (phase != Phase::Network) return;
    // Reads that a handler starts wait for the next frame.
    for (std::size_t due = reads_.size(); due > 0; --due) {
        // Polls without blocking. Secrets arrive in the order they were asked for, so a slow read
        // holds back the later ones.
        if (reads_.front().secret.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        PendingRead read = std::move(reads_.front());
        reads_.erase(reads_.begin());
        read.done(read.secret.get());
    }
}

}  // namespace railhead
