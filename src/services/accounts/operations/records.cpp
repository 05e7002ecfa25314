#include "base/calendar.h"
#include "protocol/accounts/functions.h"
#include "protocol/accounts/operations.h"
#include "services/accounts/routes.h"
#include "services/accounts/title_data.h"

namespace railhead::services {
namespace {

constexpr std::size_t kMaxRecords = 200;
constexpr std::size_t kMaxBytesPerAccount = 1 << 20;
/// The only record that other players may read.
constexpr const char* kSkinRecord = "skin";

bool IsProtected(std::string_view key) {
    return key == api::kBotRecord || key == api::kDeveloperRecord || key == api::kRegionRecord;
}

bool FitsOneAccount(const TextMap& records) {
    std::size_t bytes = 0;
    for (const auto& [key, value] : records) bytes += key.size() + value.size();
    return records.size() <= kMaxRecords && bytes <= kMaxBytesPerAccount;
}

Outcome<api::Texts> GetTitleData(RequestContext& context, const api::GetTitleData&) {
    return api::Texts{CurrentTitleData(context.settings.content, context.store, context.now)};
}

Outcome<api::Texts> GetUserData(RequestContext& context, const api::GetUserData&) {
    return api::Texts{context.store.Records(context.caller.id)};
}

Outcome<api::Done> UpdateUserData(RequestContext& context, const api::UpdateUserData& request) {
    TextMap records = context.store.Records(context.caller.id);
    for (const auto& [key, value] : request.data) {
        if (key.empty()) return InvalidInput("A record needs a key");
        if (IsProtected(key))
            return api::Error{api::ErrorCode::Forbidden, "Only the operator may write " + key};
        records[key] = value;
    }
    if (!FitsOneAccount(records)) return InvalidInput("That is more user data than an account may hold");
    for (const auto& [key, value] : request.data) context.store.PutRecord(context.caller.id, key, value);
    return api::Done{};
}

Outcome<api::CharacterData> GetPlayerCharacterData(RequestContext& context,
                                                   const api::function::GetPlayerCharacterData& request) {
    if (!context.store.FindAccount(AccountKey::Id, request.playerId)) return NoSuchAccount();
    const TextMap records = context.store.Records(request.playerId);
    api::CharacterData data;
    if (records.contains(kSkinRecord)) data.skin = api::UserRecord{records.at(kSkinRecord)};
    return data;
}

Outcome<api::ServerTime> GetTime(RequestContext& context, const api::function::GetTime&) {
    return api::ServerTime{FormatIso8601(context.now)};
}

}  // namespace

void AddRecordRoutes(Routes& routes) {
    routes.Add(Route::Kind::Read, GetTitleData);
    routes.Add(Route::Kind::Read, GetUserData);
    routes.Add(Route::Kind::Write, UpdateUserData);
    routes.Add(Route::Kind::Read, GetPlayerCharacterData);
    routes.Add(Route::Kind::Read, GetTime);
}

}  // namespace railhead::services
