#include "base/calendar.h"
#include "protocol/accounts/operations.h"
#include "services/accounts/names.h"
#include "services/accounts/routes.h"

namespace railhead::services {
namespace {

constexpr std::size_t kMaxNoteBytes = 4 << 10;

api::AccountInfo InfoOf(const Account& account) {
    return {account.id, account.displayName, FormatIso8601(account.created)};
}

Outcome<api::Profile> GetProfile(RequestContext& context, const api::GetProfile&) {
    const Account& account = context.caller;
    api::Profile profile{.account = InfoOf(account)};
    if (!account.contactEmail.empty()) {
        profile.contactEmails.push_back({account.contactEmail, account.contactConfirmed});
    }
    return profile;
}

Outcome<api::AccountInfo> FindAccount(RequestContext& context, const api::FindAccount& request) {
    const auto account =
        request.playerId.empty()
            ? context.store.FindAccount(AccountKey::DisplayName, std::string(TrimSpaces(request.displayName)))
            : context.store.FindAccount(AccountKey::Id, request.playerId);
    if (!account) return NoSuchAccount();
    return InfoOf(*account);
}

Outcome<api::AccountInfo> SetDisplayName(RequestContext& context, const api::SetDisplayName& request) {
    const std::string name(TrimSpaces(request.displayName));
    if (!IsDisplayName(name)) return InvalidInput("A display name has 3 to 25 printable characters");
    if (IsProfane(name)) return api::Error{api::ErrorCode::Profanity, "That display name is not allowed"};
    const auto holder = context.store.FindAccount(AccountKey::DisplayName, name);
    if (holder && holder->id != context.caller.id) {
        return api::Error{api::ErrorCode::DisplayNameTaken, "That display name is taken"};
    }
    context.caller.displayName = name;
    context.store.PutAccount(context.caller);
    return InfoOf(context.caller);
}

Outcome<api::Done> AddNote(RequestContext& context, NoteKind kind, const std::string& subject,
                           const std::string& text) {
    if (text.size() > kMaxNoteBytes) return InvalidInput("The text is too long");
    if (!context.tally.Allow("notes by " + context.caller.id, context.settings.limits.reportsAndEvents)) {
        return TooManyRequests();
    }
    context.store.AddNote({kind, context.now, context.caller.id, subject, text});
    return api::Done{};
}

Outcome<api::Done> ReportPlayer(RequestContext& context, const api::ReportPlayer& request) {
    if (!context.store.FindAccount(AccountKey::Id, request.reporteeId)) return NoSuchAccount();
    return AddNote(context, NoteKind::Report, request.reporteeId, request.comment);
}

Outcome<api::Done> WritePlayerEvent(RequestContext& context, const api::WritePlayerEvent& request) {
    if (!IsIdentifier(request.eventName)) return InvalidInput("That is not the name of an event");
    return AddNote(context, NoteKind::Event, request.eventName, request.body.Text());
}

}  // namespace

void AddProfileRoutes(Routes& routes) {
    routes.Add(Route::Kind::Read, GetProfile);
    routes.Add(Route::Kind::Read, FindAccount);
    routes.Add(Route::Kind::Write, SetDisplayName);
    routes.Add(Route::Kind::Write, ReportPlayer);
    routes.Add(Route::Kind::Write, WritePlayerEvent);
}

}  // namespace railhead::services
