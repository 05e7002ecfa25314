/*
 * Changes the account's display name, e-mail addresses and credentials at the service, and carries
 * confirmed changes into the cache. Name requests meet in SetDisplayName, whose UpdateDisplayName
 * spreads the name to preferences, rooms, menu and panels. A name refused at registration is
 * replaced by random ones while the service keeps refusing, and the inbox then explains the new
 * name. Verification and recovery mails share SendMail, which only reports the outcome and ends
 * the loading overlay.
 */
#include "engine/core/preferences.h"
#include "engine/ui/text_field.h"
#include "game/backend/account/change_display_name.h"
#include "game/backend/account/field_rules.h"
#include "game/backend/account/register_with_play_fab.h"
#include "game/backend/gateway/feedback.h"
#include "game/backend/gateway/record_keys.h"
#include "game/backend/gateway/requests.h"
#include "game/common/utilities.h"
#include "game/frontend/dialogs/message_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/frontend/menu/menu_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr int kRandomNameDigits = 6;
constexpr float kInboxPollSeconds = 1;
constexpr char kContactEmailLabel[] = "ADD OR UPDATE CONTACT EMAIL";
constexpr char kRecoveryFailed[] = "Failed to send recovery email. Please try again or contact support";

/// Whether another name could fare better.
bool IsNameRefused(const api::Error& error) {
    using enum api::ErrorCode;
    return error.code == DisplayNameTaken || error.code == Profanity || error.code == InvalidInput;
}

const char* NameComplaint(api::ErrorCode code) {
    switch (code) {
        case api::ErrorCode::DisplayNameTaken:
            return "Display name already in use. Try a different name instead";
        case api::ErrorCode::Profanity:
            return "Display name contains profanity. Please remove profanity or try a different name instead";
        default:
            return "Invalid display name. Please try a different name instead";
    }
}

}  // namespace

bool PlayFabManager::ValidateDisplayName(std::string_view input) {
    return IsDisplayName(input);
}

std::string PlayFabManager::RandomDisplayName() {
    return Utilities::GetRandomDisplayName(kRandomNameDigits);
}

// Expects `displayName` to be set already, as SetDisplayName does. The change-name panel is closed
// here, so a successful change needs no closing of its own.
void PlayFabManager::UpdateDisplayName() {
    GetRuntime().GetPreferences().SetString(saved_login::kDisplayName, displayName);
    if (Rooms().IsConnected()) Rooms().SetNickname(displayName);
    if (MenuManager::instance) MenuManager::instance->SetDisplayName(displayName);
    if (ChangeDisplayName* panel = ChangeDisplayName::instance.Get()) {
        panel->GetObject().SetActive(false);
        panel->ActivateSpinner(false);
    }
    if (displayNameInput->GetText() != displayName) displayNameInput->SetText(displayName);
}

void PlayFabManager::RegisterDisplayName(std::string name) {
    const auto onError = [this](const Error& error) {
        // A refused name is not the end: a random one is asked for in its place. OnFailure still
        // runs, to log the error and end the loading overlay.
        if (IsNameRefused(error)) RegisterRandomDisplayName(RandomDisplayName());
        OnFailure(error);
    };
    Send(
        "REGISTER DISPLAYNAME", api::SetDisplayName{std::move(name)},
        [this](const api::AccountInfo& account) { SetDisplayName(account.displayName); }, onError);
}

void PlayFabManager::RegisterRandomDisplayName(std::string name) {
    const auto onAnswer = [this](const api::AccountInfo& account) {
        // The name comes from the answer, so that the cache holds the service's version and not
        // the one asked for.
        SetDisplayName(account.displayName);
        StartRoutine(_RegisterRandomDisplayName());
    };
    const auto onError = [this](const Error& error) {
        OnFailure(error);
        // Each refusal draws a new name and asks again, so two refused names in a row make three
        // requests; any other error ends the chain.
        if (IsNameRefused(error)) RegisterRandomDisplayName(RandomDisplayName());
    };
    Send("REGISTER RANDOM DISPLAYNAME", api::SetDisplayName{std::move(name)}, onAnswer, onError);
}

// Not a coroutine itself: it builds the text and returns NotifyInbox's routine for StartRoutine to
// run.
Routine PlayFabManager::_RegisterRandomDisplayName() {
    return NotifyInbox(
        "displayname",
        "We have provided you with a random displayname as your username couldn't be used. If you "
        "wish to change your displayname then you can do so from the account settings tab.If your "
        "having trouble with changing your displayname or your displayname is empty then please "
        "contact us at " +
            supportAddress);
}

Routine PlayFabManager::_AddOrUpdateContactEmail() {
    return NotifyInbox(
        "email notification",
        "Please check your email inbox for a verifiation email from us. If you cannot see this "
        "email or are experiencing issues with trying to verify your email address then please "
        "contact us at " +
            supportAddress);
}

// The strings are taken by value because the coroutine can still be waiting when its caller's
// temporaries are gone. With no inbox it looks again once a second, until StopAllRoutines ends it
// at logout.
Routine PlayFabManager::NotifyInbox(std::string title, std::string details) {
    while (!MessageManager::instance) co_await Seconds(kInboxPollSeconds);
    MessageManager::instance->AddNotification(title, details);
}

void PlayFabManager::UpdateUserTitleDisplayName(std::string name) {
    const auto onAnswer = [this](const api::AccountInfo& account) {
        ShowSuccess(Localize("username_changed"));
        SetDisplayName(account.displayName);
    };
    // The panel stays open after a failure, with its spinner stopped, so that another name can be
    // tried; a success hides it through UpdateDisplayName.
    const auto onError = [this](const Error& error) {
        OnFailure(error);
        ShowError(NameComplaint(error.code));
        if (ChangeDisplayName::instance) ChangeDisplayName::instance->ActivateSpinner(false);
    };
    Send("UPDATE USER TITLE DISPLAYNAME", api::SetDisplayName{std::move(name)}, onAnswer, onError);
}

void PlayFabManager::AddOrUpdateContactEmail() {
    // The address is copied when the request goes out, since `Email` can change before the answer
    // comes, and `ContactEmail` must be the one that was confirmed.
    Send(kContactEmailLabel, api::SetContactEmail{Email}, [this, address = Email](api::Done) {
        ContactEmail = address;
        StartRoutine(_AddOrUpdateContactEmail());
        EndLoading();
    });
}

void PlayFabManager::AddOrUpdateContactEmail(std::string newEmail) {
    Send(kContactEmailLabel, api::SetContactEmail{std::move(newEmail)},
         [](api::Done) { log::Info("ADDED CONTACT EMAIL"); });
}

// `sentKey` is captured as a view and read when the answer comes, so its text must outlive the
// request; the callers pass string literals.
void PlayFabManager::SendMail(std::string_view label, const auto& request, std::string_view sentKey,
                              std::string failure) {
    const auto onAnswer = [sentKey](api::Done) {
        ShowSuccess(Localize(sentKey));
        EndLoading();
    };
    // This handler does not call OnFailure, so it has to end the overlay itself.
    Send(label, request, onAnswer, [failure = std::move(failure)](const Error&) {
        ShowError(failure);
        EndLoading();
    });
}

void PlayFabManager::SendVerificationEmail() {
    SendMail("CLOUDSCRIPT: SEND VERIFICATION EMAIL", api::function::SendVerificationEmail{},
             "verify_email_sent", "Failed to send verification email. Please try again or contact support");
}

void PlayFabManager::SendRecoveryEmail() {
    SendMail("CLOUDSCRIPT: SEND RECOVERY EMAIL", api::function::SendRecoveryEmail{}, "sent_password_email",
             kRecoveryFailed);
}

void PlayFabManager::SendAccountRecoveryEmail() {
    // `Email` must be non-empty and equal to the text now in the field, so an address that has
    // since been edited gets no mail and the player sees an error instead.
    if (Email.empty() || Email != emailInput->GetText()) return ShowError(Localize("invalid_email_address"));
    SendMail("SEND ACCOUNT RECOVERY EMAIL", api::RecoverAccount{Email, TitleId}, "sent_password_email",
             kRecoveryFailed);
}

void PlayFabManager::AddUsernamePassword(std::string email, std::string password, std::string username) {
    const api::AddCredentials credentials{std::move(username), std::move(email), std::move(password)};
    // The cache changes only once the service has accepted the credentials, hence the captured
    // copy.
    Send("ADD USERNAME PASSWORD", credentials, [this, credentials](api::Done) {
        Email = credentials.email;
        Password = credentials.password;
        Username = credentials.userName;
        SaveLogin();
        // Sends `Email`, so it must follow the assignment above; its successful answer also ends
        // the loading overlay.
        AddOrUpdateContactEmail();
        registeredAccountStatus = true;
        if (RegisterWithPlayFab::instance) RegisterWithPlayFab::instance->GetInfoFromPlayFab();
    });
}

}  // namespace railhead
