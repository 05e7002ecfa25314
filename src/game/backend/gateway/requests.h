#pragma once

// How the gateway sends. Only its own source files include this.

#include "engine/core/runtime.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/backend/gateway/record_keys.h"
#include "online/accounts/accounts_client.h"

namespace railhead {

/// The label of a request that the counter leaves out.
inline constexpr std::string_view kUncounted;

/// Without `onError`, a failure goes to `OnFailure`.
template <class Request>
void PlayFabManager::Send(std::string_view label, const Request& request,
                          std::function<void(const typename Request::Answer&)> onAnswer, OnError onError) {
    if (!onError) onError = [this](const Error& error) { OnFailure(error); };
    const auto duringThisLogin = [this](auto handler) {
        return [this, login = login_, handler = std::move(handler)](const auto& outcome) {
            if (login == login_ && handler) handler(outcome);
        };
    };
    Use<AccountsClient>().Send(*this, request, duringThisLogin(std::move(onAnswer)),
                               duringThisLogin(std::move(onError)));
    if (label != kUncounted) IncreaseCounter(label);
}

template <class Request>
void PlayFabManager::SendIdempotent(std::string_view label, const Request& request,
                                    std::function<void(const typename Request::Answer&)> onAnswer,
                                    int attempts) {
    Send(label, request, onAnswer, [=, this, label = std::string(label), login = login_](const Error& error) {
        OnFailure(error);
        // A refusal stays a refusal; only a request that went astray on the way is worth another try.
        if (error.code != api::ErrorCode::NoConnection || attempts <= 1 || login != login_) return;
        CallLater(1, [=, this] {
            if (login == login_) SendIdempotent(label, request, onAnswer, attempts - 1);
        });
    });
}

inline PlayFabManager::Table<int> ByName(const api::Statistics& statistics) {
    PlayFabManager::Table<int> values;
    for (const api::Statistic& statistic : statistics) values[statistic.name] = statistic.value;
    return values;
}

inline std::optional<int> RankIn(const api::Statistics& answer) {
    const auto rank = std::ranges::find(answer, statistics::kRank, &api::Statistic::name);
    return rank == answer.end() ? std::nullopt : std::optional(rank->value);
}

}  // namespace railhead
