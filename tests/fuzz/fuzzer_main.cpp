// libFuzzer's entry point. RAILHEAD_FUZZ_TARGET names the target; tests/fuzz/run does the rest.

#include <cstdlib>

#include "base/log.h"
#include "base/program.h"
#include "fuzz/targets.h"

namespace {

const railhead::fuzz::Target& ChosenTarget() {
    const char* name = std::getenv("RAILHEAD_FUZZ_TARGET");
    for (const auto& target : railhead::fuzz::Targets()) {
        // getenv gives null for an unset variable, and comparing a string_view with a null pointer
        // is undefined, so the pointer is tested first.
        if (name && target.name == name) return target;
    }
    railhead::log::Error("Set RAILHEAD_FUZZ_TARGET to the name of a file in tests/fuzz/corpus.");
    std::exit(railhead::kExitUsage);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Looked up once, on the first input. The reference stays good because the table behind
    // Targets() has static storage.
    static const railhead::fuzz::Target& kTarget = ChosenTarget();
    railhead::Logger silent("fuzz", [](auto...) {});
    const railhead::LogScope scope(silent);
    kTarget.run({data, size});
    return 0;
}
