#pragma once

#include <functional>

namespace railhead::test {

/// How often `action` asks the C heap for memory on this thread, which `new` and all our libraries end up
/// doing.
long CountAllocations(const std::function<void()>& action);

}  // namespace railhead::test
