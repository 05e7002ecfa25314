#include "engine/core/preferences.h"
#include "engine/device/device.h"
#include "game/backend/account/validation.h"
#include "game/backend/gateway/feedback.h"
#include "game/backend/gateway/record_keys.h"
#include "game/backend/gateway/requests.h"
#include "game/backend/progress/stats_manager.h"
#include "game/common/scene_names.h"
#include "game/common/utilities.h"
#include "game/frontend/cosmetics/skin_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/modes/bots/bot_account.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr int kMostProfileAttempts = 5;
/// A bot has no hand to press the login button again: it tries by itself after this long.
constexpr float kBotLoginRetrySeconds = 5;
constexpr float kProfileRetrySeconds = 1;

std::optional<int> InCoins(const std::map<std::string, std::int32_t>& byCurrency) {
    const auto found = byCurrency.find(std::string(api::kCurrency));
    return found == byCurrency.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

void PlayFabManager::AutoLogin() {
    if (passwordSaved_) {
        RecoverableLogin();
    } else {
        Anonymouslogin();
    }
}

void PlayFabManager::BeginLogin() {
    ++login_;
    StopAllRoutines();
    startingUp_ = true;
    autoLogin = false;
    getPlayerProfile = getPlayerData = getTitleData = false;
    getPlayerStats = getPlayerInventory = getCatalogItems = false;
    getPlayerProfileAttempts = 0;
    playerData.clear();
    playerStatistics.clear();
    playerInventory.clear();
    titleData.clear();
    catalogItems.clear();
    playerCoins = 0;
    ContactEmail.clear();
    emailVerificationStatus = false;
    ShowBusy(true);
}

void PlayFabManager::AbandonLogin() {
    ++login_;
    StopAllRoutines();
    startingUp_ = false;
    Use<AccountsClient>().ForgetCredentials();
    ShowBusy(false);
}

void PlayFabManager::RecoverableLogin() {
    if (UIAudioManager::instance) UIAudioManager::instance->PlayDigitalClick();
    if (Validation::Of(*emailInput).IsValid() && Validation::Of(*passwordInput).IsValid()) {
        LoginWithEmail(Email, Password, true);
    } else {
        ShowError(Localize("invalid_login"));
        ShowBusy(false);
    }
    IncreaseCounter("RECOVERABLE LOGIN");
}

void PlayFabManager::ForceLogin(std::string email, std::string password) {
    LoginWithEmail(std::move(email), std::move(password), false);
    IncreaseCounter("FORCE LOGIN");
}

void PlayFabManager::LoginWithEmail(std::string email, std::string password, bool remember) {
    BeginLogin();
    const auto onAnswer = [this, remember](const api::Session& session) {
        if (remember) SaveLogin();
        log::Info("EMAIL {}", Email);
        OnLoginSuccess(session, true);
    };
    Send(kUncounted, api::LoginWithEmail{std::move(email), std::move(password)}, onAnswer,
         [this](const Error& error) { OnLoginFailure(error); });
}

void PlayFabManager::SaveLogin() {
    GetRuntime().GetPreferences().SetString(saved_login::kEmail, Email);
    Use<Device>().WriteSecret(saved_login::kPassword, Password);
}

void PlayFabManager::OnLoginFailure(const Error& error) {
    log::Info("{}", error.Report());
    const bool banned = ShowBan(error);
    if (!banned) ShowError(Localize("failed_login"));
    AbandonLogin();
    if (!banned) RetryBotLogin();
}

void PlayFabManager::RetryBotLogin() {
    const BotAccount* bot = GetRuntime().FindSystem<BotAccount>();
    if (!bot) return;
    CallLater(kBotLoginRetrySeconds,
              [this, email = bot->email, password = bot->password] { ForceLogin(email, password); });
}

void PlayFabManager::Anonymouslogin() {
    BeginLogin();
    GetRuntime().GetPreferences().Remove(saved_login::kEmail);
    Use<Device>().EraseSecret(saved_login::kPassword);
    passwordSaved_ = false;
    // An address left over from the other panel would become the guest's contact address.
    Email.clear();
    Password.clear();
    LoginWithAndroidDeviceID();
}

void PlayFabManager::LoginWithAndroidDeviceID() {
    Send(
        "LOGIN WITH ANDROID DEVICE ID",
        api::LoginWithDevice{.deviceId = GetRuntime().DeviceId(), .createAccount = true},
        [this](const api::Session& session) { OnLoginSuccess(session, false); }, FailingTheLogin());
}

void PlayFabManager::OnLoginSuccess(const api::Session& session, bool registered) {
    registeredAccountStatus = registered;
    PlayFabId = session.playerId;
    GetEverything();
}

PlayFabManager::OnError PlayFabManager::FailingTheLogin() {
    return [this](const Error& error) {
        OnFailure(error);
        if (!startingUp_) return;
        ShowError(Localize("failed_login"));
        AbandonLogin();
        RetryBotLogin();
    };
}

void PlayFabManager::GetEverything() {
    GetPlayerProfile();
    GetPlayerData();
    GetTitleData();
    GetPlayerStatistics();
    GetPlayerInventory();
    GetCatalogItems();
    StartRoutine(_GetPhotonAuthenticationToken());
}

void PlayFabManager::GetPlayerProfile() {
    ++getPlayerProfileAttempts;
    const auto onError = [this](const Error& error) {
        if (getPlayerProfileAttempts >= kMostProfileAttempts) return FailingTheLogin()(error);
        StartRoutine(_RetryPlayerProfile());
        OnFailure(error);
    };
    Send(
        "GET PLAYER PROFILE", api::GetProfile{}, [this](const api::Profile& profile) { OnProfile(profile); },
        onError);
}

Routine PlayFabManager::_RetryPlayerProfile() {
    co_await Seconds(kProfileRetrySeconds);
    GetPlayerProfile();
}

void PlayFabManager::OnProfile(const api::Profile& profile) {
    getPlayerProfile = true;
    if (!profile.contactEmails.empty()) {
        ContactEmail = profile.contactEmails.front().address;
        emailVerificationStatus = profile.contactEmails.front().confirmed;
    } else if (!Email.empty()) {
        AddOrUpdateContactEmail();
    }

    if (!profile.account.displayName.empty()) return SetDisplayName(profile.account.displayName);
    RegisterDisplayName(displayName.empty() ? RandomDisplayName() : displayName);
}

template <class Request>
void PlayFabManager::Fetch(std::string_view label, ReadOrder& order,
                           std::function<void(const typename Request::Answer&)> apply) {
    const auto unlessStale = [&order, number = ++order.sent, apply = std::move(apply)](const auto& answer) {
        if (number < order.applied) return;
        order.applied = number;
        apply(answer);
    };
    Send(label, Request{}, unlessStale, FailingTheLogin());
}

void PlayFabManager::GetPlayerData() {
    Fetch<api::GetUserData>("GET USER DATA", dataReads_, [this](const api::Texts& answer) {
        playerData = {answer.data.begin(), answer.data.end()};
        if (writes_.login == login_) {
            for (const auto& [key, value] : writes_.unconfirmed) playerData.insert_or_assign(key, value);
        }
        if (botManager && Record(records::kBot) == "true") botManager->SetActive(true);
        getPlayerData = true;
    });
}

void PlayFabManager::GetTitleData() {
    Fetch<api::GetTitleData>("GET TITLE DATA", titleReads_, [this](const api::Texts& answer) {
        getTitleData = true;
        titleData = {answer.data.begin(), answer.data.end()};
    });
}

void PlayFabManager::GetPlayerStatistics() {
    Fetch<api::GetStatistics>("GET PLAYER STATISTICS", statisticReads_,
                              [this](const api::Statistics& answer) {
                                  playerStatistics = ByName(answer);
                                  if (StatsManager::instance) StatsManager::instance->UpdateMainMenuStats();
                                  getPlayerStats = true;
                              });
}

void PlayFabManager::GetPlayerInventory() {
    const auto onAnswer = [this](const api::Inventory& inventory) {
        TakeInventory(inventory);
        getPlayerInventory = true;
    };
    Send("GET USER INVENTORY", api::GetInventory{}, onAnswer, FailingTheLogin());
}

void PlayFabManager::RereadPurse(int attempts) {
    SendIdempotent(
        "GET USER INVENTORY", api::GetInventory{},
        [this](const api::Inventory& inventory) { TakeInventory(inventory); }, attempts);
}

void PlayFabManager::TakeInventory(const api::Inventory& inventory) {
    playerInventory = inventory.items;
    SetPlayerCoins(InCoins(inventory.balances).value_or(playerCoins));
    if (SkinManager::instance) SkinManager::instance->RefreshTiles();
}

void PlayFabManager::GetCatalogItems() {
    Send("GET CATALOG ITEMS", api::GetCatalog{}, [this](const std::vector<api::CatalogItem>& items) {
        for (const api::CatalogItem& item : items)
            catalogItems[item.itemId] = InCoins(item.prices).value_or(0);
        if (SkinManager* skins = SkinManager::instance.Get(); skins && skins->CustomizerContent) {
            skins->CustomizerContent->SetActive(true);
            skins->RetrievingItems->SetActive(false);
        }
        getCatalogItems = true;
    });
}

Routine PlayFabManager::_GetPhotonAuthenticationToken() {
    // The shop can do without the catalog for a while.
    while (!(getPlayerProfile && getPlayerData && getTitleData && getPlayerStats && getPlayerInventory)) {
        co_await NextFrame();
    }
    GetPhotonAuthenticationToken();
}

void PlayFabManager::GetPhotonAuthenticationToken() {
    Send(
        "GET PHOTON AUTHENTICATION TOKEN", api::GetMultiplayerToken{},
        [this](const api::MultiplayerToken& answer) { AuthenticateWithPhoton(answer.token); },
        FailingTheLogin());
}

void PlayFabManager::AuthenticateWithPhoton(std::string photonToken) {
    startingUp_ = false;
    Rooms().settings.credentials = {PlayFabId, std::move(photonToken)};
    GUI->SetActive(false);
    loadingPanel->SetActive(false);
    GetRuntime().GetScenes().Load(scenes::kMatchMaking);
}

}  // namespace railhead
