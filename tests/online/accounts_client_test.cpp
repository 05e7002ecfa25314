/*
 * Sends account requests through a simulated host and checks that each ends exactly once, with the
 * right error or none. Player bundles a cluster, its client and the AccountsClient; Try sends one
 * request and runs frames until nothing is open. The tests then break the line, restart the host
 * or drop the credentials between requests, and use the coin balance to tell what the host really
 * carried out.
 */
#include "online/accounts/accounts_client.h"

#include <gmock/gmock.h>

#include "harness/cluster.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using enum api::ErrorCode;
using harness::Transport;

const api::LoginWithDevice kLogin{.deviceId = "phone", .createAccount = true};

struct Player {
    // The order of the members matters: client is made from cluster and accounts from client, and
    // destruction runs the other way round.
    harness::Cluster cluster;
    harness::Client& client = cluster.AddClient();
    AccountsClient& accounts = client.Use<AccountsClient>();
    Referable owner;

    explicit Player(Transport transport = Transport::Memory) : cluster({.transport = transport}) {}

    /// Runs until the request has ended, and gives the code of its error, if any.
    template <class Request>
    std::optional<api::ErrorCode> Try(const Request& request) {
        // Both handlers count here, so a request that reports success and error, or either one
        // twice, fails the check.
        int endings = 0;
        std::optional<api::ErrorCode> code;
        const auto onError = [&](const api::Error& error) {
            code = error.code;
            ++endings;
        };
        accounts.Send(
            owner, request, [&](const auto&) { ++endings; }, onError);
        EXPECT_EQ(endings, 0) << "answers wait for a frame";
        EXPECT_TRUE(cluster.RunUntil([&] { return accounts.OpenRequests() == 0; }, 15s));
        EXPECT_EQ(endings, 1);
        return code;
    }

    int Coins() {
        // -1 means no answer yet, since 0 is a valid balance. If the request fails it stays -1 and
        // RunUntil fails the test.
        int coins = -1;
        accounts.Send(owner, api::GetInventory{}, [&](const auto& held) { coins = held.balances.at("CN"); },
                      {});
        EXPECT_TRUE(cluster.RunUntil([&] { return coins >= 0; }));
        return coins;
    }
};

TEST(AccountsClient, KeepsTheTicketOfItsLastGoodLoginOnBothTransports) {
    for (const Transport transport : {Transport::Memory, Transport::Loopback}) {
        Player player(transport);
        EXPECT_EQ(player.Try(api::GetProfile{}), InvalidTicket);
        EXPECT_EQ(player.Try(kLogin), std::nullopt);
        EXPECT_EQ(player.Try(api::LoginWithUserName{"nobody", "probe"}), NoSuchAccount);
        // It succeeds only because the failed login before it left the earlier ticket in place.
        EXPECT_EQ(player.Try(api::function::AddUserVirtualCurrency{5}), std::nullopt);

        player.cluster.KillHost();
        EXPECT_EQ(player.Try(api::GetProfile{}), NoConnection);
        player.cluster.RestartHost();
        // The ticket and the 5 coins both outlast the host's restart, without a new login.
        EXPECT_EQ(player.Coins(), 5);

        player.accounts.ForgetCredentials();
        EXPECT_EQ(player.Try(api::GetProfile{}), InvalidTicket);
        EXPECT_EQ(player.cluster.ErrorCount(), 0);
    }
}

TEST(AccountsClient, ReportsEveryFaultOfTheLineAndRepeatsNothing) {
    Player player;
    ASSERT_EQ(player.Try(kLogin), std::nullopt);
    player.client.HttpLine().failure = 1;
    EXPECT_EQ(player.Try(api::function::AddUserVirtualCurrency{100}), NoConnection);
    player.client.HttpLine() = {.lostAnswer = 1};
    EXPECT_EQ(player.Try(api::function::AddUserVirtualCurrency{1}), NoConnection);
    player.client.HttpLine() = {};
    player.client.Line().cut = true;
    EXPECT_EQ(player.Try(api::function::AddUserVirtualCurrency{10}), NoConnection);
    player.client.Line().cut = false;
    // The three amounts differ, so the balance tells which requests were carried out. Only the one
    // whose answer was lost reached the host, and once: a repeat would give 2, and the others
    // would add 100 or 10.
    EXPECT_EQ(player.Coins(), 1);
}

TEST(AccountsClient, DropsAnswersThatNobodyWaitsFor) {
    Player player;
    const auto unexpected = [](const auto&) { ADD_FAILURE() << "a handler ran"; };
    player.accounts.Send(player.owner, kLogin, unexpected, unexpected);
    // The login is still open here; its late answer must neither run a handler nor log the player
    // in.
    player.accounts.ForgetCredentials();
    {
        Referable gone;
        // The owner dies at the end of this block, before any frame has run, so the answer finds
        // nobody to report to.
        player.accounts.Send(gone, api::GetProfile{}, unexpected, unexpected);
    }
    ASSERT_TRUE(player.cluster.RunUntil([&] { return player.accounts.OpenRequests() == 0; }));
    EXPECT_FALSE(player.accounts.IsLoggedIn());
}

}  // namespace
}  // namespace railhead
