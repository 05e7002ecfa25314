/*
 * Checks the three fields of the registration form and submits them once all are valid. The
 * password is judged by a local rule alone, while a name or an address that passes its rule is
 * also probed with a login. The badges hold the only record of each result, and the register
 * button is recomputed from them after each check or refusal.
 */
#include "game/backend/account/register_with_play_fab.h"

#include "engine/core/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "game/backend/account/field_rules.h"
#include "game/backend/account/validation.h"
#include "game/backend/gateway/feedback.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "game/common/utilities.h"
#include "game/frontend/localization/localization_manager.h"
#include "online/accounts/accounts_client.h"

namespace railhead {
namespace {

constexpr int kProbePasswordLength = 10;

bool IsRegistered() {
    // Without a PlayFabManager the player counts as a guest.
    return PlayFabManager::instance && PlayFabManager::instance->registeredAccountStatus;
}

}  // namespace

void RegisterWithPlayFab::OnCreate() {
    if (!instance) instance = this;
}

void RegisterWithPlayFab::Start() {
    GetInfoFromPlayFab();
}

void RegisterWithPlayFab::GetInfoFromPlayFab() {
    if (tick) tick->SetActive(IsRegistered());
    if (error) error->SetActive(!IsRegistered());
}

void RegisterWithPlayFab::ToggleRegisterWithPlayFab(bool toggle) {
    log::Info("REGISTERED ACCOUNT STATUS {}", IsRegistered() ? "True" : "False");
    // Comes before the panel is touched, so for a registered account the call neither opens nor
    // closes it.
    if (IsRegistered()) return ShowError(Localize("already_registered"));
    registerWithPlayFab->SetActive(toggle);
    if (!toggle) return;
    const std::string name = GetRuntime().GetPreferences().GetString(saved_login::kDisplayName);
    // Offers the saved display name as user name and checks it at once, as if it had been typed.
    usernameInput->SetText(name);
    CheckUsername(name);
    RefreshRegisterButton();
}

void RegisterWithPlayFab::GetUsername(const std::string& input) {
    if (input.empty()) {
        Validation::Of(*usernameInput).HideUI();
    } else {
        CheckUsername(input);
    }
    RefreshRegisterButton();
}

void RegisterWithPlayFab::CheckUsername(const std::string& input) {
    // The local rule spares a request: "ab" is too short and "a_b" has an underscore, so neither
    // is probed, while "abc" is.
    if (!IsUserName(input)) {
        Validation::Of(*usernameInput).IsValid(false);
        return ShowError("Invalid username.\n Must be over 3 characters and contain no special characters.");
    }
    log::Info("{}", input);
    Probe(*usernameInput, api::LoginWithUserName{input, Utilities::CreateRandomString(kProbePasswordLength)});
}

void RegisterWithPlayFab::GetEmail(const std::string& input) {
    // Check marks the address valid, and Probe then changes that mark to checking. Refreshing the
    // button comes last so that it sees the final state.
    if (Validation::Of(*emailInput).Check(input, IsEmailAddress, "invalid_email")) {
        Probe(*emailInput, api::LoginWithEmail{input, Utilities::CreateRandomString(kProbePasswordLength)});
    }
    RefreshRegisterButton();
}

void RegisterWithPlayFab::GetPassword(const std::string& input) {
    Validation::Of(*passwordInput).Check(input, ValidatePassword, "invalid_password");
    RefreshRegisterButton();
}

bool RegisterWithPlayFab::ValidatePassword(std::string_view input) {
    return IsPassword(input);
}

/// Whether a name or an address is free shows in the way that a login with a random password fails.
template <class Login>
void RegisterWithPlayFab::Probe(ui::TextField& field, const Login& login) {
    Validation::Of(field).IsChecking();
    const auto onGuessed = [](const api::Session&) {
        if (PlayFabManager::instance) PlayFabManager::instance->Logout();
    };
    // Remembers the text that was probed. If "anna" has become "annab" by the time the refusal
    // arrives, the answer for "anna" is dropped and cannot mark the new text.
    const auto onRefused = [this, field = Ref<ui::TextField>(field),
                            probed = field.GetText()](const api::Error& refusal) {
        if (field->GetText() == probed) OnProbeRefused(*field, refusal);
    };
    Use<AccountsClient>().Send(*this, login, onGuessed, onRefused);
}

void RegisterWithPlayFab::OnProbeRefused(ui::TextField& field, const api::Error& refusal) {
    if (usernameInput == &field) log::Info("{}", refusal.Report());
    Validation& badge = Validation::Of(field);
    // An unknown account means that the name or address is free. A wrong password means that it
    // exists, so it is taken. Any other refusal leaves the badge unchanged, so a probe that failed
    // for another reason never counts as valid.
    if (refusal.code == api::ErrorCode::NoSuchAccount) {
        badge.IsValid(true);
    } else if (refusal.code == api::ErrorCode::WrongUserNamePassword) {
        badge.IsValid(false);
        ShowError(Localize("username_taken"));
    } else if (refusal.code == api::ErrorCode::WrongEmailPassword) {
        badge.IsValid(false);
        ShowError("Email already taken");
    }
    RefreshRegisterButton();
}

bool RegisterWithPlayFab::AllValid() const {
    return Validation::Of(*usernameInput).IsValid() && Validation::Of(*emailInput).IsValid() &&
           Validation::Of(*passwordInput).IsValid();
}

void RegisterWithPlayFab::RefreshRegisterButton() {
    registerButton->interactable = AllValid();
}

void RegisterWithPlayFab::Register() {
    // Checks the badges again, so a call that does not come through the button cannot submit an
    // unfinished form.
    if (!AllValid()) return;
    // Closes the panel before the request goes out, while the account still counts as a guest's.
    ToggleRegisterWithPlayFab(false);
    PlayFabManager::instance->AddUsernamePassword(emailInput->GetText(), passwordInput->GetText(),
                                                  usernameInput->GetText());
}

}  // namespace railhead
