#pragma once

#include <map>
#include <string>

#include "engine/core/behaviour.h"

namespace railhead {

/// A player's lifetime record.
// PENDING(progress)
class CombatRecordUI : public Behaviour {
public:
    void SetInitialValues() {}
    void SetCombatRecordUI(const std::map<std::string, int, std::less<>>& /*statistics*/) {}
};

}  // namespace railhead
