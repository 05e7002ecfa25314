/*
 * Finds or creates the account behind a numbered host bot and hands out fresh login data for it.
 * The seat text made from the number is the lasting key: the same number leads to the same account
 * in later calls, while the password changes with each call.
 */
#include "services/accounts/bot_accounts.h"

#include <fmt/format.h>

#include <array>

#include "protocol/accounts/records.h"
#include "services/accounts/secrets.h"

namespace railhead::services {
namespace {

constexpr std::array kNames{"Boxcar", "Cinder", "Gandy",   "Piston", "Tender",  "Ballast",
                            "Rivet",  "Shunt",  "Caboose", "Stoker", "Trestle", "Signal"};
constexpr std::array kKinds{"AssaultRifleBot", "ShotgunBot", "AssaultRifleBot", "ShotgunBot",
                            "AssaultRifleBot"};

std::string FreeName(AccountStore& store, const std::string& wanted) {
    std::string name = wanted;
    // Counts up from 2 until a name is free: "Cinder", then "Cinder2", then "Cinder3".
    for (int suffix = 2; store.FindAccount(AccountKey::DisplayName, name); ++suffix) {
        name = fmt::format("{}{}", wanted, suffix);
    }
    return name;
}

Account CreateBot(RequestContext& context, const std::string& seat, std::size_t number) {
    Account bot = context.NewAccount();
    bot.deviceHash = seat;
    bot.email = fmt::format("bot-{}@railhead.invalid", bot.id);
    // Names and kinds repeat at different lengths. Bot 13 gets name 13 % 12 = 1, "Cinder", and
    // kind 13 % 5 = 3, "ShotgunBot".
    bot.displayName = FreeName(context.store, kNames[number % kNames.size()]);
    context.store.PutAccount(bot);
    context.store.PutRecord(bot.id, std::string(api::kBotRecord), "true");
    context.store.PutRecord(bot.id, "Bot_type", kKinds[number % kKinds.size()]);
    return bot;
}

}  // namespace

BotLogin PrepareBotAccount(RequestContext& context, int number) {
    // This stands where a device's hash would. As it is no hash, no device can log in with it.
    const std::string seat = fmt::format("host bot {}", number);
    const auto known = context.store.FindAccount(AccountKey::DeviceHash, seat);
    Account bot = known ? *known : CreateBot(context, seat, static_cast<std::size_t>(number));

    // The account keeps just the hash, so an earlier password cannot be read back for the host and
    // a new one is made.
    const std::string password = NewSecret(context.entropy);
    bot.passwordHash = HashPassword(password, PasswordCost::Lowest(), context.entropy);
    context.store.PutAccount(bot);
    return {bot.email, password};
}

}  // namespace railhead::services
