#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

namespace ui {
class Button;
class Text;
class TextField;
}  // namespace ui

class StatsUI;

/// The account panel. It stays across scene loads, because matches and reconnections call it.
class MenuManager : public Behaviour {
public:
    static constexpr Instance<MenuManager> instance{};

    Ref<ui::Text> displayNameText;
    /// The badges for a verified and an unverified address.
    Ref<Object> tick;
    Ref<Object> error;
    /// Its object carries a `Validation`.
    Ref<ui::TextField> playerNameInput;
    Ref<ui::Button> search;
    Ref<Object> addFriendPanel;
    Ref<Object> addFriendButton;
    Ref<StatsUI> statsUI;
    Ref<ui::Text> endOfMatchTimerText;

    /// Empties the fields and shows the account, as each visit to the menu scene begins.
    void Refresh();
    void GetInfoFromPlayfab();
    std::string DisplayName() const;
    /// Also writes the name on the bar's account button.
    void SetDisplayName(const std::string& name);

    void GetPlayerUsername(const std::string& input);
    void SearchForPlayer();
    void GetFriend(const std::string& input) { friendName = input; }
    void AddFriend();
    void ToggleAddFriend();

    void ChangePasswordPopUp();
    void SendRecoveryEmail();
    void ResendVerificationEmail();
    void OpenTermsAndConditions();
    void OpenPrivacyPolicy();

    /// Searches for a match on the main map that starts with one player.
    void LoadWesternTraining();
    void UpdateStatsUI(const std::string& kills, const std::string& deaths, const std::string& assists,
                       const std::string& accuracy, const std::string& damage, float time, float distance,
                       const std::string& xp, const std::string& killstreak);

private:
    void OnCreate() override;

    std::string playerName;
    std::string friendName;
};

}  // namespace railhead
