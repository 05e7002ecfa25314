#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/calendar.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "game/backend/gateway/record_keys.h"

namespace railhead {

namespace protocol::api {
struct Error;
struct Inventory;
struct Profile;
struct Session;
}  // namespace protocol::api
namespace ui {
class Button;
class Image;
class Text;
class TextField;
class Widget;
}  // namespace ui
class CombatRecordUI;
class Scene;
class SkinUI;
class WeaponSkinSelectionUI;

/// The game's one way to the accounts service, and the cache of the logged-in account. It carries the login
/// screen and lives until the logout. No operation waits: answers are handled in later frames.
class PlayFabManager : public Behaviour {
public:
    template <class Value>
    using Table = std::map<std::string, Value, std::less<>>;
    using Error = protocol::api::Error;

    static constexpr Instance<PlayFabManager> instance{};
    static constexpr float kAutoLoginSeconds = 3;
    /// The record in which a bot account keeps the kind it plays.
    static constexpr std::string_view botType = records::kBotType;

    /// The game's name at the accounts service, which sends it with requests that need no login.
    std::string TitleId;
    /// Also the user id in rooms and chat.
    std::string PlayFabId;
    std::string Username;
    std::string Email;
    std::string Password;
    std::string ContactEmail;
    std::string displayName;
    /// Named in the inbox's notifications.
    std::string supportAddress = "support@railhead.example";

    /// The account's records, by the keys of record_keys.h.
    Table<std::string> playerData;
    Table<int> playerStatistics;
    std::vector<std::string> playerInventory;
    int playerCoins = 0;
    /// Read it through title_data.h.
    Table<std::string> titleData;
    /// Prices in coins, by item id.
    Table<int> catalogItems;
    bool emailVerificationStatus = false;
    /// False for a guest.
    bool registeredAccountStatus = false;

    // Each is set once its fetch has succeeded.
    bool getPlayerProfile = false;
    bool getPlayerData = false;
    bool getTitleData = false;
    bool getPlayerStats = false;
    bool getPlayerInventory = false;
    bool getCatalogItems = false;
    int getPlayerProfileAttempts = 0;

    bool autoLogin = false;
    float countdown = 0;
    /// Of requests.
    int counter = 0;

    // The login screen.
    Ref<Object> GUI;
    Ref<Object> registerPanel;
    Ref<Object> loginPanel;
    Ref<Object> registerStep01;
    Ref<Object> registerStep02;
    Ref<Object> loadingPanel;
    Ref<Object> autoLoginPanel;
    Ref<Object> blockRaycasts;
    Ref<Object> privacyPolicy;
    Ref<Object> termsAndConditions;
    Ref<Object> resetPassword;
    Ref<ui::Button> anonymousloginButton;
    Ref<ui::Button> recoverableLoginButton;
    Ref<ui::Button> nextButton;
    Ref<ui::Button> playButton;
    Ref<ui::Button> switchToLoginButton;
    Ref<ui::Button> switchToRegisterButton;
    /// Each of these three has a `Validation` on its object.
    Ref<ui::TextField> emailInput;
    Ref<ui::TextField> passwordInput;
    Ref<ui::TextField> displayNameInput;
    Ref<ui::Image> progressImage;
    Ref<ui::Widget> loginCanvasGroup;
    /// Optional. Activated when the account turns out to be a bot's.
    Ref<Object> botManager;

    // The caches.
    std::optional<std::string> Record(std::string_view key) const;
    /// 0 for one that the account lacks.
    int Statistic(std::string_view name) const;
    int PlayerCoins() const { return playerCoins; }
    void SetPlayerCoins(int coins);
    void UpdateCoins();
    const std::string& DisplayName() const { return displayName; }
    void SetDisplayName(std::string name);

    void IncreaseCounter(std::string_view call);
    /// Logs the error, logs a banned player out, and ends the loading overlay.
    void OnFailure(const Error& error);
    /// Destroys this object; loading the login scene is up to the caller.
    void Logout();

    // The login screen's controls.
    void OpenLogin();
    void OpenRegister();
    void SwitchToLogin();
    void SwitchToRegister();
    void SwitchRegister(Object& obj);
    void GetDisplayName(const std::string& input);
    void GetEmail(const std::string& input);
    void GetPassword(const std::string& input);
    void RegisterDisplayName();
    void IAgree(bool value);
    void CancelAutoLogin();
    void OpenPrivacyPolicy();
    void OpenTermsAndConditions();
    void OpenResetPassword();

    // Logging in, and the fetches that follow.
    void AutoLogin();
    void RecoverableLogin();
    /// Logs in without the screen, and saves nothing on the device.
    void ForceLogin(std::string email, std::string password);
    void Anonymouslogin();
    void GetPlayerData();
    void GetTitleData();
    void GetPlayerStatistics();

    // Records. Every successful write reads them all again. Writes go one at a time, in the order asked:
    // what is asked while one is under way waits, and only the newest value of each key goes, so that a slow
    // write never lands over a newer one. `onStored` runs once the service has confirmed the write.
    void SetPlayerData(std::string_view key, std::string value);
    void SetPlayerData(std::map<std::string, std::string> records, std::function<void()> onStored = {});
    void UpdateExperience(std::string data);
    void UpdateAchievements(std::string data, std::function<void()> onStored = {});
    void UpdateDoubleXP(std::string value);
    void UpdateCombatLogs(std::string logs);
    void UpdateSettings(std::string data);
    void UpdateWeaponSelections(std::string data);
    void UpdateSkin(std::string_view key, std::string value);
    void UpdateDistance(float amount);
    void UpdateWeaponStats(std::map<std::string, std::string> byWeapon);
    void SetBotType(std::string type);
    void SetTutorialAsComplete();

    // Statistics. The values are one match's; the service adds them up.
    void SetPlayerStatistics(std::string_view key, int value);
    void IncrementPlayerStatistics(std::string_view key, int value);
    void SetPlayerRank(std::string_view key, int value);
    void UpdateKills(int amount);
    void UpdateWeeklyKills(int amount);
    void UpdateWins();
    void UpdateWeeklyWins();
    void UpdateGamesAbandoned();
    void IncrementWeeklyAchievements();
    void UpdateAlphaKills(int amount);
    void UpdateMeleeKills(int amount);
    void UpdateSentryGunKills(int amount);
    void UpdateAssists(int amount);
    void UpdateDeaths(int amount);
    void UpdateKillstreak(int value);
    void UpdateDraw();
    void UpdateDefeats();
    void UpdateRank(int value);
    /// Hands the stored level to `LevelManager::LevelUp`.
    void GetLevelRank();
    /// Grants the stored level's reward and shows its banner.
    void GetPlayerRank();
    /// The device's local time, as `Utilities::LocalNow` gives it.
    UtcTime GetTime();
    void OnMapVote(std::string map);

    // Friends.
    void GetPlayerFriendList();
    /// Sends a friend request to the player with this display name.
    void GetAccountInfo(std::string name);
    void AddFriend(std::string friendId);
    void AcceptRequest(const std::string& playerId);
    void DeclineRequest(std::string playerId);
    void RemoveFriend(std::string friendPlayfabId);

    // Coins and items.
    void AddUserVirtualCurrency(int amount);
    /// Pays for the double-experience booster, and starts it.
    void SubtractVirtualCurrency(int amount);
    int GetItemPrice(std::string_view itemId) const;
    /// An item that the catalog lacks is not owned.
    bool IsItemInInventory(std::string_view itemId) const;
    static std::string WeaponSkinId(std::string_view weapon, int index);
    void PurchaseItem(std::string weapon, int index, int price, Ref<WeaponSkinSelectionUI> skinUI);
    void PurchaseItem(std::string itemId, int price, Ref<SkinUI> skinUI);

    // Names and e-mails.
    static bool ValidateDisplayName(std::string_view input);
    /// Hands `displayName` to everything that shows or keeps it.
    void UpdateDisplayName();
    void UpdateUserTitleDisplayName(std::string name);
    void AddOrUpdateContactEmail();
    void AddOrUpdateContactEmail(std::string newEmail);
    void SendVerificationEmail();
    void SendRecoveryEmail();
    void SendAccountRecoveryEmail();
    void AddUsernamePassword(std::string email, std::string password, std::string username);

    // Other players.
    void GetKillsLeaderboard();
    void GetWinsLeaderboard();
    void GetWeeklyKillsLeaderboard();
    void GetWeeklyWinsLeaderboard();
    void GetPlayerPositionInLeaderboard(std::string statName);
    void SearchForPlayer(std::string name);
    void GetPlayerProfileCharacterData(std::string playfabId);
    void GetPlayerStatistics(std::string playfabId, Ref<CombatRecordUI> combatRecordUI);
    void GetPlayerRank(std::string playfabId, Ref<ui::Text> text);
    void GetBetaTesterStatus(std::string playfabId);
    void ReportPlayer(std::string reporteeId, std::string reason);
    static int GetGrade(int value);

private:
    using OnError = std::function<void(const Error&)>;

    /// Numbers the reads of one cache, so that a late answer never replaces a newer one.
    struct ReadOrder {
        int sent = 0;
        int applied = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Defined in requests.h.
    template <class Request>
    void Send(std::string_view label, const Request& request,
              std::function<void(const typename Request::Answer&)> onAnswer, OnError onError = {});
    /// For a request that does the same however often it arrives: a lost answer sends it again, a second
    /// later, up to `attempts` in all.
    template <class Request>
    void SendIdempotent(std::string_view label, const Request& request,
                        std::function<void(const typename Request::Answer&)> onAnswer, int attempts = 3);
    template <class Request>
    void Fetch(std::string_view label, ReadOrder& order,
               std::function<void(const typename Request::Answer&)> apply);
    template <class Function>
    void WriteStatistic(std::string_view key, int value);
    template <class Receiver>
    void GetLeaderboard(std::string_view label, std::string_view statistic, Receiver receive);

    void OnSceneLoaded(Scene& scene);
    void OfferSavedLogin(const std::optional<std::string>& password);
    void ShowBusy(bool busy);
    void SaveLogin();

    void BeginLogin();
    /// Gives the screen back to the player.
    void AbandonLogin();
    /// A bot tries a failed login again by itself, a little later.
    void RetryBotLogin();
    /// The error handler of a request that a login cannot do without.
    OnError FailingTheLogin();
    void LoginWithEmail(std::string email, std::string password, bool remember);
    void LoginWithAndroidDeviceID();
    void OnLoginSuccess(const protocol::api::Session& session, bool registered);
    void OnLoginFailure(const Error& error);
    void GetEverything();
    void GetPlayerProfile();
    void OnProfile(const protocol::api::Profile& profile);
    void GetPlayerInventory();
    void GetCatalogItems();
    void GetPhotonAuthenticationToken();
    void AuthenticateWithPhoton(std::string photonToken);
    Routine _RetryPlayerProfile();
    Routine _GetPhotonAuthenticationToken();

    void SetFriendTag(std::string friendId, std::string_view tag);
    void SendFriendRequest(std::string friendId);
    void SendFriendTag(std::string friendId, std::string_view tag);
    void SendRemoveFriend(std::string friendId);
    void ChangeCoins(std::int64_t change);
    /// After a change of coins whose answer went astray: the service may have made it. Asks once a second,
    /// up to `attempts` times, while the service cannot be reached.
    void RereadPurse(int attempts = 3);
    /// The items and the balance, as an answer of the service holds them.
    void TakeInventory(const protocol::api::Inventory& inventory);
    void OnPurchased(std::string itemId, int price);
    void OnPurchaseFailure(const Error& error);
    void OnWeaponSkinBought(const std::string& weapon, int index, const Ref<WeaponSkinSelectionUI>& skinUI);
    /// After a purchase whose outcome is unknown, the inventory tells whether the skin was sold.
    void SettleWeaponSkin(std::string weapon, int index, Ref<WeaponSkinSelectionUI> skinUI);

    static std::string RandomDisplayName();
    void RegisterDisplayName(std::string name);
    void RegisterRandomDisplayName(std::string name);
    void SendMail(std::string_view label, const auto& request, std::string_view sentKey, std::string failure);
    Routine _RegisterRandomDisplayName();
    Routine _AddOrUpdateContactEmail();
    /// Waits until there is an inbox.
    Routine NotifyInbox(std::string title, std::string details);

    /// Counts logins and their ends. An answer to a request from before the latest change is dropped.
    int login_ = 0;
    bool startingUp_ = false;
    bool passwordSaved_ = false;
    ReadOrder dataReads_;
    ReadOrder titleReads_;
    ReadOrder statisticReads_;

    /// The record writes of the current login. The cache shows each written value at once, and a read that
    /// answers before the service has confirmed it keeps it.
    struct RecordWrites {
        int login = 0;
        bool underWay = false;
        std::map<std::string, std::string> waiting;
        std::vector<std::function<void()>> waitingStored;
        /// Written, and neither confirmed nor refused yet.
        std::map<std::string, std::string> unconfirmed;
    };
    /// Sends what waits, if nothing is under way.
    void SendWaitingRecords();
    RecordWrites writes_;
};

}  // namespace railhead
