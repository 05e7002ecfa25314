#pragma once

#include <map>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// The lifetime record.
// PENDING(progress)
class CombatRecordManager : public Behaviour {
public:
    static constexpr Instance<CombatRecordManager> instance{};

    void SetCombatRecordUI(const std::map<std::string, int, std::less<>>& /*statistics*/) {}
};

}  // namespace railhead
