/*
 * Captures from the default microphone through OpenAL. Recording starts in the constructor and
 * gathers in the device's own buffer until `Take` empties it.
 */
#include "engine/audio/microphone.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/speaker.h"

namespace railhead {

struct Microphone::Device {
    ALCdevice* handle;
};

std::unique_ptr<Microphone> Microphone::Open() {
    // The size of that buffer, 48000 / 2 = 24,000 samples. `Take` has to be called more often than
    // twice a second if nothing is to be lost.
    constexpr int kHalfASecond = Speaker::kSampleRate / 2;
    ALCdevice* device = alcCaptureOpenDevice(nullptr, Speaker::kSampleRate, AL_FORMAT_MONO16, kHalfASecond);
    return device ? std::make_unique<Microphone>(std::make_unique<Device>(device)) : nullptr;
}

Microphone::Microphone(std::unique_ptr<Device> device) : device_(std::move(device)) {
    alcCaptureStart(device_->handle);
}

Microphone::~Microphone() {
    alcCaptureStop(device_->handle);
    alcCaptureCloseDevice(device_->handle);
}

std::vector<std::int16_t> Microphone::Take() {
    ALCint available = 0;
    alcGetIntegerv(device_->handle, ALC_CAPTURE_SAMPLES, 1, &available);
    std::vector<std::int16_t> samples(available);
    if (available > 0) alcCaptureSamples(device_->handle, samples.data(), available);
    return samples;
}

}  // namespace railhead
