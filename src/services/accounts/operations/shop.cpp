#include <algorithm>
#include <utility>

#include "protocol/accounts/functions.h"
#include "protocol/accounts/operations.h"
#include "services/accounts/routes.h"

namespace railhead::services {
namespace {

std::map<std::string, std::int32_t> InCoins(std::int32_t amount) {
    return {{std::string(api::kCurrency), amount}};
}

Outcome<api::Balance> ChangeCoins(RequestContext& context, std::int64_t change) {
    const std::int64_t balance = context.caller.coins + change;
    if (balance < 0) return api::Error{api::ErrorCode::TooFewCoins, "There are too few coins for that"};
    if (!std::in_range<std::int32_t>(balance))
        return InvalidInput("That is more coins than an account may hold");
    context.caller.coins = static_cast<std::int32_t>(balance);
    context.store.PutAccount(context.caller);
    return api::Balance{context.caller.coins};
}

Outcome<api::Balance> AddCoins(RequestContext& context,
                               const api::function::AddUserVirtualCurrency& request) {
    if (request.amount < 0) return InvalidInput("The amount is negative");
    return ChangeCoins(context, request.amount);
}

Outcome<api::Balance> SubtractCoins(RequestContext& context,
                                    const api::function::SubtractUserVirtualCurrency& request) {
    if (request.amount < 0) return InvalidInput("The amount is negative");
    return ChangeCoins(context, -request.amount);
}

Outcome<api::Inventory> GetInventory(RequestContext& context, const api::GetInventory&) {
    return api::Inventory{context.store.Items(context.caller.id), InCoins(context.caller.coins)};
}

Outcome<std::vector<api::CatalogItem>> GetCatalog(RequestContext& context, const api::GetCatalog& request) {
    if (request.catalog != api::kCatalog)
        return api::Error{api::ErrorCode::NotFound, "There is no such catalog"};
    std::vector<api::CatalogItem> items;
    for (const auto& [id, price] : context.settings.content.catalog) items.push_back({id, InCoins(price)});
    return items;
}

Outcome<api::Balance> PurchaseItem(RequestContext& context, const api::PurchaseItem& request) {
    const auto& catalog = context.settings.content.catalog;
    if (request.catalog != api::kCatalog || !catalog.contains(request.itemId)) {
        return api::Error{api::ErrorCode::NotFound, "There is no such item"};
    }
    if (request.currency != api::kCurrency || request.price != catalog.at(request.itemId)) {
        return api::Error{api::ErrorCode::WrongPrice, "That is not the item's price"};
    }
    if (std::ranges::count(context.store.Items(context.caller.id), request.itemId) > 0) {
        return api::Error{api::ErrorCode::AlreadyExists, "This account owns the item already"};
    }
    auto paid = ChangeCoins(context, -std::int64_t{request.price});
    if (std::holds_alternative<api::Balance>(paid)) context.store.AddItem(context.caller.id, request.itemId);
    return paid;
}

}  // namespace

void AddShopRoutes(Routes& routes) {
    routes.Add(Route::Kind::Write, AddCoins);
    routes.Add(Route::Kind::Write, SubtractCoins);
    routes.Add(Route::Kind::Read, GetInventory);
    routes.Add(Route::Kind::Read, GetCatalog);
    routes.Add(Route::Kind::Write, PurchaseItem);
}

}  // namespace railhead::services
