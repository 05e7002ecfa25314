/*
 * Turns HTTP requests into account operations, and connection credentials into a verdict. Handle
 * picks a route or a link page and passes it to State::Transact, which does the work that the
 * calendar has made due and then runs the request in the same store transaction. Refusals travel
 * back as values, while a StoreError is an exception that Handle turns into a 503. Check stays
 * outside State::Transact and uses just the store and the clock, because it may run beside Handle
 * on another thread and the other state has no lock.
 */
#include "services/accounts/accounts_service.h"

#include "base/log.h"
#include "protocol/accounts/functions.h"
#include "protocol/accounts/operations.h"
#include "services/accounts/bot_accounts.h"
#include "services/accounts/links.h"
#include "services/accounts/routes.h"
#include "services/accounts/secrets.h"
#include "services/accounts/weeks.h"

namespace railhead::services {
namespace {

using Access = AccountStore::Access;
using protocol::HttpRequest;
using protocol::HttpResponse;

/// For every request but a write of user data, which alone has a reason to be large.
constexpr std::size_t kMaxSmallBodyBytes = 8 << 10;
constexpr std::chrono::minutes kSweepInterval{10};
/// So that a client that comes back late is told "expired", not "forged".
constexpr std::chrono::days kExpiredTokensKept{7};
constexpr std::chrono::days kEventsKept{30};

int StatusOf(api::ErrorCode code) {
    switch (code) {
        case api::ErrorCode::InvalidTicket:
            return 401;
        case api::ErrorCode::Banned:
        case api::ErrorCode::Forbidden:
            return 403;
        case api::ErrorCode::NoSuchAccount:
        case api::ErrorCode::NotFound:
            return 404;
        case api::ErrorCode::TooManyRequests:
            return 429;
        case api::ErrorCode::StoreUnavailable:
            return 503;
        // Codes not listed above, such as AlreadyExists, end up here as a plain 400.
        default:
            return 400;
    }
}

HttpResponse Refuse(const api::Error& error) {
    return {.status = StatusOf(error.code), .body = WriteRecord(error)};
}

// Returns the refusal, or nothing when the request may go on. It also fills in context.caller, on
// which the operations rely to know whose data they touch.
std::optional<api::Error> Authenticate(RequestContext& context, const std::string& ticket) {
    const auto holder = context.HolderOf(TokenKind::Ticket, ticket);
    if (!holder)
        return api::Error{api::ErrorCode::InvalidTicket, "The ticket is unknown or has expired; log in"};
    context.caller = *holder;
    return context.BanOn(*holder);
}

HttpResponse RunOperation(RequestContext& context, const Route& route, const HttpRequest& request) {
    if (route.kind != Route::Kind::Open) {
        if (const auto refusal = Authenticate(context, request.bearer)) return Refuse(*refusal);
    }
    if (request.body.size() > kMaxSmallBodyBytes && request.path != api::UpdateUserData::kPath) {
        return Refuse(InvalidInput("The request is too large"));
    }
    // The parser's own message is withheld: it quotes the text, which may hold a password.
    const Json body = request.body.empty() ? Json::Object() : Json::Parse(request.body).ValueOr({});
    if (!body.IsObject()) return Refuse(InvalidInput("The request is not a JSON object"));

    // A refusal is a return value, not an exception, so the transaction ends as it does after a
    // success. An operation must therefore finish its checks before its first write.
    const Outcome<Json> outcome = route.run(context, body);
    if (const auto* error = std::get_if<api::Error>(&outcome)) return Refuse(*error);
    // Reached after a success only, and inside the same transaction as the operation's own writes.
    // The event is named by what follows the prefix in the path.
    if (route.kind == Route::Kind::Write && request.path.starts_with(api::function::kPathPrefix)) {
        const std::string function = request.path.substr(api::function::kPathPrefix.size());
        context.store.AddNote({NoteKind::Event, context.now, context.caller.id, function, body.Text()});
    }
    return {.body = std::get<Json>(outcome).Text()};
}

void BeginWeek(AccountStore& store, int week) {
    // With `>=`, a clock that steps back clears nothing: if the store is at week 12 and the clock
    // says 11, week 12 stays. At 13 the statistics are cleared once, however many weeks went by.
    if (store.StatisticsWeek() >= week) return;
    for (const std::string_view name : kWeeklyStatistics) store.ClearStatistic(std::string(name));
    store.PutStatisticsWeek(week);
}

void Sweep(AccountStore& store, Moment now) {
    store.RemoveTokensExpiredBefore(now - kExpiredTokensKept);
    // A mail that waited longer than a link lives would deliver a dead link.
    store.RemoveMailsQueuedBefore(now - kLinkLifetime);
    store.RemoveNotesBefore(NoteKind::Event, now - kEventsKept);
}

}  // namespace

struct AccountsService::State {
    AccountStore& store;
    const AccountsSettings settings;
    const Clock clock;
    const protocol::Entropy entropy;
    Routes routes;
    Tally tally;
    /// The week that the store is known to have reached.
    std::optional<int> week;
    // Starts at the clock's epoch, so the first write after a start sweeps.
    Moment nextSweep;

    /// Runs `work` in one transaction, after whatever the calendar has made due.
    void Transact(Access access, const std::string& peer, const std::function<void(RequestContext&)>& work) {
        // The clock is read once, so that everything in one request agrees on the time.
        RequestContext context{store, settings, entropy, tally, clock(), peer};
        const int thisWeek = WeekOf(context.now);
        const bool sweeps = access == Access::Write && context.now >= nextSweep;
        tally.Advance(context.now, settings.limits.window);
        // A read becomes a write while the week is unconfirmed, since BeginWeek may have to write.
        // This includes the first request after a start, when `week` is still empty. Such a read
        // does not sweep, because `sweeps` looks at the access asked for.
        store.Transact(week == thisWeek ? access : Access::Write, [&] {
            if (week != thisWeek) BeginWeek(store, thisWeek);
            if (sweeps) Sweep(store, context.now);
            work(context);
        });
        // Set after the transaction has returned. If it throws, both values stay as they were and
        // the next request tries the same upkeep again.
        week = thisWeek;
        if (sweeps) nextSweep = context.now + kSweepInterval;
    }
};

AccountsService::AccountsService(AccountStore& store, AccountsSettings settings, Clock clock,
                                 protocol::Entropy entropy)
    : state_(
          std::make_unique<State>(State{store, std::move(settings), std::move(clock), std::move(entropy)})) {
    // The table is filled here and not changed later, so Handle can keep a pointer to a route
    // while it runs.
    for (const auto add : {AddFriendRoutes, AddLoginRoutes, AddMailRoutes, AddProfileRoutes, AddRecordRoutes,
                           AddShopRoutes, AddStatisticRoutes}) {
        add(state_->routes);
    }
}

// Defined here because State is an incomplete type in the header, and unique_ptr needs the whole
// type to delete it.
AccountsService::~AccountsService() = default;

HttpResponse AccountsService::Handle(const HttpRequest& request) {
    const bool posts = request.method == protocol::HttpMethod::Post;
    const Route* route = posts ? state_->routes.Find(request.path) : nullptr;
    if (!route && !IsLinkPath(request.path)) {
        return Refuse({api::ErrorCode::NotFound, "There is no such operation, or it must be POSTed"});
    }
    // An Open route counts as a write too. For a link page the method decides: GET shows a form,
    // POST acts on it.
    const bool writes = route ? route->kind != Route::Kind::Read : posts;
    try {
        HttpResponse response;
        state_->Transact(writes ? Access::Write : Access::Read, request.peer, [&](RequestContext& context) {
            response = route ? RunOperation(context, *route, request) : AnswerLink(context, request);
        });
        // Returned after the transaction has ended, so a StoreError on the way out replaces a
        // finished answer with the 503.
        return response;
    } catch (const StoreError& error) {
        log::Error("{}", error.what());
        return Refuse(
            {api::ErrorCode::StoreUnavailable, "The server cannot use its database; try again later"});
    }
}

AccountsService::Verdict AccountsService::Check(const protocol::Credentials& credentials) {
    // Stays empty when the store fails, which refuses the connection below.
    std::optional<Admission> admission;
    try {
        admission = state_->store.FindAdmission(HashSecret(credentials.token));
    } catch (const StoreError& error) {
        log::Error("{}", error.what());
    }
    const Moment now = state_->clock();
    if (!admission || admission->token.accountId != credentials.userId ||
        (admission->ban && admission->ban->HoldsAt(now))) {
        return protocol::DisconnectCause::AuthenticationRefused;
    }
    // Tested last, so that only the ticket's own, unbanned account is told that it expired. A
    // ticket that expires at this very second counts as expired.
    if (admission->token.expires <= now) return protocol::DisconnectCause::TicketExpired;
    return protocol::Identity{.userId = credentials.userId, .bot = admission->bot};
}

std::vector<BotLogin> AccountsService::PrepareBots(int count) {
    std::vector<BotLogin> logins;
    // One transaction covers all the bots. A StoreError is not caught here and reaches the caller.
    state_->Transact(Access::Write, "", [&](RequestContext& context) {
        for (int number = 0; number < count; ++number) logins.push_back(PrepareBotAccount(context, number));
    });
    return logins;
}

}  // namespace railhead::services
