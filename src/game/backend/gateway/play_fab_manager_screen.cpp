#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "game/backend/account/field_rules.h"
#include "game/backend/account/login_manager.h"
#include "game/backend/account/validation.h"
#include "game/backend/gateway/feedback.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/common/scene_names.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/modes/bots/bot_account.h"

namespace railhead {
namespace {

constexpr float kDimmed = 0.5f;

}  // namespace

void PlayFabManager::Start() {
    if (instance != this) return;
    SwitchToRegister();
    if (const BotAccount* bot = GetRuntime().FindSystem<BotAccount>())
        return ForceLogin(bot->email, bot->password);
    if (!GetRuntime().GetPreferences().Has(saved_login::kEmail)) return OfferSavedLogin({});
    Use<Device>().ReadSecret(saved_login::kPassword, *this,
                             [this](const auto& password) { OfferSavedLogin(password); });
}

void PlayFabManager::OfferSavedLogin(const std::optional<std::string>& password) {
    const bool loginHasBegun = login_ > 0;
    if (loginHasBegun) return;
    const Preferences& preferences = GetRuntime().GetPreferences();
    if (preferences.Has(saved_login::kEmail)) {
        // Where the device cannot keep a password, the player is asked for it again.
        passwordSaved_ = password.has_value();
        autoLogin = passwordSaved_;
        emailInput->SetText(preferences.GetString(saved_login::kEmail));
        passwordInput->SetText(password.value_or(""));
        SwitchToLogin();
    } else if (preferences.Has(saved_login::kDisplayName)) {
        autoLogin = true;
        emailInput->SetText("");
        passwordInput->SetText("");
        SetDisplayName(preferences.GetString(saved_login::kDisplayName));
    }
}

void PlayFabManager::Update() {
    if (!autoLogin) {
        countdown = 0;
        if (autoLoginPanel->IsActiveSelf()) autoLoginPanel->SetActive(false);
        return;
    }
    if (!autoLoginPanel->IsActiveSelf()) {
        autoLoginPanel->SetActive(true);
        loginCanvasGroup->opacity = kDimmed;
        blockRaycasts->SetActive(true);
        if (UIAudioManager::instance) UIAudioManager::instance->PlayDigitalClick();
    }
    countdown += DeltaTime();
    progressImage->fillAmount = std::min(countdown / kAutoLoginSeconds, 1.0f);
    if (countdown < kAutoLoginSeconds) return;
    autoLogin = false;
    AutoLogin();
}

void PlayFabManager::CancelAutoLogin() {
    autoLogin = false;
    loginCanvasGroup->opacity = 1;
    blockRaycasts->SetActive(false);
}

void PlayFabManager::ShowBusy(bool busy) {
    loadingPanel->SetActive(busy);
    loginCanvasGroup->opacity = busy ? kDimmed : 1;
    blockRaycasts->SetActive(false);
}

void PlayFabManager::OnSceneLoaded(Scene& scene) {
    if (scene.Name() != scenes::kLogin) return;
    GUI->SetActive(true);
    const Ref<MatchMaking> leftOver = MatchMaking::instance.Get();
    if (leftOver && GetRuntime().GetPreferences().Has(saved_login::kEmail)) {
        SwitchToLogin();
    } else {
        SwitchToRegister();
    }
    loginCanvasGroup->opacity = 1;
    blockRaycasts->SetActive(false);
    if (!leftOver) return;
    if (LoginManager::instance) LoginManager::instance->autoLogin = false;
    leftOver->GetObject().Destroy();
}

void PlayFabManager::SwitchToRegister() {
    loginPanel->SetActive(false);
    registerPanel->SetActive(true);
    switchToLoginButton->interactable = true;
    switchToRegisterButton->interactable = false;
}

void PlayFabManager::SwitchToLogin() {
    loginPanel->SetActive(true);
    registerPanel->SetActive(false);
    switchToLoginButton->interactable = false;
    switchToRegisterButton->interactable = true;
    GetEmail(emailInput->GetText());
    GetPassword(passwordInput->GetText());
}

void PlayFabManager::OpenLogin() {
    SwitchToLogin();
    ClickFeedback();
}

void PlayFabManager::OpenRegister() {
    SwitchToRegister();
    ClickFeedback();
}

void PlayFabManager::SwitchRegister(Object& obj) {
    registerStep01->SetActive(false);
    registerStep02->SetActive(false);
    obj.SetActive(true);
}

void PlayFabManager::RegisterDisplayName() {
    if (Validation::Of(*displayNameInput).IsValid()) {
        SwitchRegister(*registerStep02);
    } else {
        ShowError("Please enter a valid display name");
    }
    ClickFeedback();
}

void PlayFabManager::IAgree(bool value) {
    playButton->interactable = value;
}

void PlayFabManager::GetDisplayName(const std::string& input) {
    Validation& badge = Validation::Of(*displayNameInput);
    if (input.empty()) return badge.HideUI();
    const bool valid = ValidateDisplayName(input);
    if (valid) {
        SetDisplayName(input);
    } else {
        ShowError(
            "Invaild display name. Display names need to include at least 3 characters. Please try again!");
    }
    badge.IsValid(valid);
    nextButton->interactable = valid;
}

void PlayFabManager::GetEmail(const std::string& input) {
    if (Validation::Of(*emailInput).Check(input, IsEmailAddress, "invalid_email_address")) Email = input;
}

void PlayFabManager::GetPassword(const std::string& input) {
    if (Validation::Of(*passwordInput).Check(input, IsPassword, "invalid_password_desc")) Password = input;
}

void PlayFabManager::OpenPrivacyPolicy() {
    privacyPolicy->SetActive(true);
}

void PlayFabManager::OpenTermsAndConditions() {
    termsAndConditions->SetActive(true);
}

void PlayFabManager::OpenResetPassword() {
    resetPassword->SetActive(true);
}

}  // namespace railhead
