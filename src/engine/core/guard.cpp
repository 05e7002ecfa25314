/*
 * Turns the exception being handled into one log line that names the culprit by its runtime type
 * and, for a behaviour, by the path of its object.
 */
#include "engine/core/guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "base/log.h"
#include "engine/core/object.h"

namespace railhead {
namespace {

std::string Describe(const Referable* culprit) {
    if (!culprit) return "The engine";
    const char* mangled = typeid(*culprit).name();
    // The demangler allocates with `malloc`, hence `std::free`. It gives null on failure, and the
    // raw name is then used.
    const std::unique_ptr<char, void (*)(void*)> type(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    std::string description = type ? type.get() : mangled;
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(culprit)) {
        description += fmt::format(" on \"{}\"", behaviour->GetObject().Path());
    }
    return description;
}

}  // namespace

void ReportException(const Referable* culprit, const char* activity) {
    try {
        // Rethrows the exception in flight to sort it by type. Outside a `catch` block this would
        // end the program.
        throw;
    } catch (const std::exception& error) {
        log::Error("{} failed in {}: {}", Describe(culprit), activity, error.what());
    } catch (...) {
        log::Error("{} failed in {}", Describe(culprit), activity);
    }
}

}  // namespace railhead
