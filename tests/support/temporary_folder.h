#pragma once

#include "base/temporary_folder.h"

namespace railhead::test {

using railhead::TemporaryFolder;

}  // namespace railhead::test
