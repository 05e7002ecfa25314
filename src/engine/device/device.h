#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/device/secret_store.h"

namespace railhead {

class Runtime;

/// One pulse of the device's motors.
struct Vibration {
    /// 0 to 1.
    float intensity = 0.5f;
    /// From 0, a dull thud, to 1, a crisp tick.
    float sharpness = 0.5f;
    float seconds = 0.03f;

    bool operator==(const Vibration&) const = default;
};

/// Where on the screen text is being typed, in pixels from the bottom left.
struct TypingArea {
    Vec2 corner{};
    Vec2 size{};

    bool operator==(const TypingArea&) const = default;
};

/// The computer or phone, as the game sees it. By itself it keeps everything in memory; a `Window` connects
/// it to the desktop.
class Device : public System {
public:
    using SecretHandler = std::function<void(const std::optional<std::string>& secret)>;

    Event<const Vibration&> vibrated;
    Event<const std::string&> linkOpened;
    Event<const std::string&> copied;
    /// The system is to ask the person for the use of the microphone.
    Event<> microphoneRequested;
    /// A computer needs no leave to record.
    bool microphoneGranted = true;

    /// Runtimes that are given the same `secrets` are on the same device.
    explicit Device(Runtime& runtime,
                    std::shared_ptr<SecretStore> secrets = std::make_shared<MemorySecrets>());

    std::string Clipboard() const { return desktopClipboard_ ? desktopClipboard_() : clipboard_; }
    void SetClipboard(std::string text);

    /// Brings up the input method or the on-screen keyboard beside `area`.
    void BeginTyping(TypingArea area) { typing_ = area; }
    void EndTyping() { typing_.reset(); }
    const std::optional<TypingArea>& Typing() const { return typing_; }

    /// Replaces any vibration that is still going.
    void Vibrate(const Vibration& vibration) { vibrated.Raise(vibration); }
    void StopVibrating() { Vibrate({.intensity = 0, .seconds = 0}); }

    /// Opens a web or mail address in the system's program for it. Anything else is refused with a warning.
    bool OpenLink(std::string_view address);

    /// `done` runs in a later frame, unless `owner` is gone by then.
    void ReadSecret(std::string name, Referable& owner, SecretHandler done);
    void WriteSecret(std::string name, std::string secret) {
        secrets_->Write(std::move(name), std::move(secret));
    }
    void EraseSecret(std::string name) { secrets_->Erase(std::move(name)); }

    /// Asks the program to end. The pause signal comes first.
    void Quit() { quitting_ = true; }
    bool IsQuitting() const { return quitting_; }

    void Run(Phase phase) override;

private:
    friend class Window;

    struct PendingRead {
        std::future<std::optional<std::string>> secret;
        SecretHandler done;
    };

    std::shared_ptr<SecretStore> secrets_;
    std::vector<PendingRead> reads_;
    std::string clipboard_;
    std::function<std::string()> desktopClipboard_;
    std::optional<TypingArea> typing_;
    bool quitting_ = false;
};

}  // namespace railhead
