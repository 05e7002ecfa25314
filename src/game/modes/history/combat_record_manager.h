#pragma once

#include <map>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

class CombatRecordUI;

/// The local player's lifetime record, filled from the statistics cached at login.
class CombatRecordManager : public Behaviour {
public:
    static constexpr Instance<CombatRecordManager> instance{};

    Ref<CombatRecordUI> combatRecordUI;

    void SetCombatRecordUI(const std::map<std::string, int, std::less<>>& statistics);

private:
    void OnCreate() override;
    void Start() override;
};

}  // namespace railhead
