#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

/// Another player's profile.
// PENDING(social)
class PlayerProfileManager : public Behaviour {
public:
    static constexpr Instance<PlayerProfileManager> instance{};

    bool profile = false;
    Ref<Object> betaTester;
    /// The pictures of the badges, by grade.
    std::array<std::string, 11> gradeSprites;

    void SetPlayerProfile(const std::string& /*playerName*/, const std::string& /*playerId*/) {}
    void GotPlayerStatistics(const std::map<std::string, int, std::less<>>& /*statistics*/) {}
    void CloseProfileUI() {}
    // PENDING(social)
    void SaveGradeToPhoton() {}
    void SetPlayerProfile(const std::string& /*playerName*/, const std::string& /*playerRank*/,
                          const std::string& /*playerId*/) {}
};

}  // namespace railhead
