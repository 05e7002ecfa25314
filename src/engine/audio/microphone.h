#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace railhead {

/// Records mono sound at the speaker's sample rate for as long as it lives.
class Microphone {
public:
    /// Null where there is none.
    static std::unique_ptr<Microphone> Open();

    /// An open device of the sound library.
    struct Device;

    explicit Microphone(std::unique_ptr<Device> device);
    Microphone(const Microphone&) = delete;
    ~Microphone();

    /// What has been recorded since the last call.
    std::vector<std::int16_t> Take();

private:
    std::unique_ptr<Device> device_;
};

}  // namespace railhead
