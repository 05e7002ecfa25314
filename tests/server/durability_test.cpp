/*
 * Checks that the server keeps what it has acknowledged when it is killed, runs out of file space,
 * meets a locked database or is backed up under load. A Shopper alternates record writes and
 * purchases and notes only the confirmed ones; ExpectNothingLost later compares those notes with a
 * server on the same folder. Run works on its own thread while the test disturbs the server, and
 * the latch tells the test when enough purchases are through.
 */
#include <sys/resource.h>

#include <csignal>
#include <future>
#include <latch>

#include "base/random.h"
#include "server/server_process.h"
#include "services/accounts/account_store.h"

namespace railhead::test {
namespace {

using enum api::ErrorCode;
using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr int kItems = 5000;
constexpr int kPrice = 7;
// 5000 items at 7 make 35000 coins, enough to buy the whole catalog once, so a purchase is not
// refused for lack of money.
constexpr int kPurse = kItems * kPrice;

/// A folder that serves for both data and assets, with more items than any test buys.
struct Shop : TemporaryFolder {
    Shop() {
        std::string catalog;
        // Each entry starts with a comma, as in ,"0":7,"1":7 and the first one is dropped by
        // substr(1) below.
        for (int item = 0; item < kItems; ++item) catalog += fmt::format(R"(,"{}":{})", item, kPrice);
        EXPECT_TRUE(WriteFileAtomically(*this / "catalog.json", "{" + catalog.substr(1) + "}"));
        EXPECT_TRUE(WriteFileAtomically(*this / "title_data.json", "{}"));
    }

    ServerProcess Serve() const { return ServerProcess(Path(), Path()); }
};

/// A player who writes a record and buys an item in turn, and remembers what the server acknowledged.
struct Shopper {
    api::Session session;
    int attempts = 0;
    int written = 0;
    std::vector<std::string> bought;

    Shopper(const ServerProcess& server, const std::string& device) {
        AccountCaller caller = server.Connect().As(device);
        caller.Ask(api::function::AddUserVirtualCurrency{kPurse});
        // Gives ExpectNothingLost a counter to read before the first Run.
        caller.Ask(api::UpdateUserData{{{"counter", "0"}}});
        session = caller.session;
    }

    // A new connection with the old session, so a player carries on after a restart without
    // logging in again.
    AccountCaller At(const ServerProcess& server) const { return {server.Connect().server, session}; }

    /// Goes on until a request fails, and gives its code. Arrives at `warm` after `rounds` purchases.
    api::ErrorCode Run(const ServerProcess& server, std::latch* warm = nullptr, int rounds = 0) {
        AccountCaller caller = At(server);
        std::optional<api::ErrorCode> refusal;
        for (; !refusal; --rounds) {
            // With rounds at 3 the count passes 3, 2 and 1 and reaches 0 after three complete
            // purchases. The exchange clears the pointer, so the latch is counted down just once.
            if (warm && rounds == 0) std::exchange(warm, nullptr)->count_down();
            // Counted before the request, so a number whose answer was lost is not used again for
            // another purchase.
            const std::string number = std::to_string(++attempts);
            refusal = caller.Refusal(api::UpdateUserData{{{"counter", number}}});
            if (refusal) break;
            written = attempts;
            refusal = caller.Refusal(api::PurchaseItem{number, kPrice});
            if (!refusal) bought.push_back(number);
        }
        // A run that fails before it is warm must still arrive, or the test would wait forever.
        if (warm) warm->count_down();
        return *refusal;
    }

    void ExpectNothingLost(const ServerProcess& server) const {
        AccountCaller caller = At(server);
        // May be higher than written: the server can store a write and die before its answer
        // arrives. The inventory may exceed bought for the same reason.
        EXPECT_GE(std::stoi(caller.Ask(api::GetUserData{}).data.at("counter")), written);
        const api::Inventory inventory = caller.Ask(api::GetInventory{});
        EXPECT_THAT(inventory.items, IsSupersetOf(bought));
        // Payment and item must be stored together. With three items the balance is 34979, and 3
        // times 7 brings it back to 35000.
        EXPECT_EQ(inventory.balances.at("CN") + std::ssize(inventory.items) * kPrice, kPurse);
    }
};

TEST(ServerDurability, KeepsEveryAcknowledgedWriteThroughFiftyKills) {
    const Shop shop;
    std::vector<Shopper> shoppers;
    for (const char* device : {"a", "b", "c"}) shoppers.emplace_back(shop.Serve(), device);

    Random random(1);
    for (int kills = 0; kills < 50; ++kills) {
        const ServerProcess server = shop.Serve();
        std::latch warm(std::ssize(shoppers));
        std::vector<std::future<api::ErrorCode>> runs;
        for (Shopper& shopper : shoppers) {
            // Checks what the previous kill left behind, before this round adds more.
            shopper.ExpectNothingLost(server);
            runs.push_back(std::async(std::launch::async, &Shopper::Run, &shopper, std::cref(server), &warm,
                                      random.Range(1, 4)));
        }
        warm.wait();
        // SIGKILL cannot be caught, so the server gets no chance to flush or close anything.
        kill(server.process.Id(), SIGKILL);
        // Waiting for every run here also keeps the server and the latch alive for as long as the
        // threads use them.
        for (auto& run : runs) EXPECT_EQ(run.get(), NoConnection);
    }
    const ServerProcess server = shop.Serve();
    for (const Shopper& shopper : shoppers) shopper.ExpectNothingLost(server);
}

TEST(ServerDurability, AnswersAFullDiskWithAnErrorAndRecovers) {
    const Shop shop;
    ServerProcess server = shop.Serve();
    Shopper shopper(server, "a");

    // Stands in for a full disk: no file of the server may grow beyond 512 KiB. The hard limit
    // stays open so that the soft one can be raised again below.
    rlimit fileSize{.rlim_cur = 512 << 10, .rlim_max = RLIM_INFINITY};
    ASSERT_EQ(prlimit(server.process.Id(), RLIMIT_FSIZE, &fileSize, nullptr), 0);
    EXPECT_EQ(shopper.Run(server), StoreUnavailable);
    shopper.ExpectNothingLost(server);
    // Equality, not a superset: the server lived to answer each request, so a refused purchase
    // must have left nothing behind.
    EXPECT_EQ(shopper.At(server).Ask(api::GetInventory{}).items, shopper.bought);

    fileSize.rlim_cur = RLIM_INFINITY;
    ASSERT_EQ(prlimit(server.process.Id(), RLIMIT_FSIZE, &fileSize, nullptr), 0);
    // Item 0 is still unsold, because a shopper's numbers start at 1.
    EXPECT_EQ(shopper.At(server).Refusal(api::PurchaseItem{"0", kPrice}), std::nullopt);
    server.process.Terminate();
    EXPECT_THAT(server.process.ReadAll(), HasSubstr("accounts.db"));
}

TEST(ServerDurability, AnswersALockedDatabaseWithAnErrorButStillReads) {
    const Shop shop;
    const ServerProcess server = shop.Serve();
    AccountCaller player = Shopper(server, "a").At(server);
    // The test opens the same database from its own process and holds a write transaction while
    // the server is asked to sell and to read.
    services::OpenAccountStore(shop / services::kAccountsFile)
        ->Transact(services::AccountStore::Access::Write, [&] {
            EXPECT_EQ(player.Refusal(api::PurchaseItem{"0", kPrice}), StoreUnavailable);
            EXPECT_EQ(player.Coins(), kPurse);
        });
    EXPECT_EQ(player.Ask(api::PurchaseItem{"0", kPrice}).balance, kPurse - kPrice);
}

TEST(ServerDurability, ABackupTakenDuringWritesCanBeServed) {
    const Shop shop;
    const Shop restored;
    const std::string copy = restored / services::kAccountsFile;
    ServerProcess server = shop.Serve();
    Shopper shopper(server, "a");
    // Copied before the run, so it shares the session but has no confirmed writes. The latch opens
    // after three purchases, which makes items 1 to 3 the least that the backup must hold.
    Shopper atBackup = shopper;
    atBackup.bought = {"1", "2", "3"};

    std::latch warm(1);
    auto run = std::async(std::launch::async, &Shopper::Run, &shopper, std::cref(server), &warm, 3);
    warm.wait();
    EXPECT_EQ(Operate(shop.Path(), {"backup", copy}).code, 0);
    EXPECT_EQ(Operate(shop.Path(), {"backup", copy}).code, 1) << "an earlier backup is never overwritten";
    server.process.Terminate();
    // The run may end because the server stopped, but not because the backup kept it from writing.
    EXPECT_NE(run.get(), StoreUnavailable);

    atBackup.ExpectNothingLost(restored.Serve());
    shopper.ExpectNothingLost(shop.Serve());
}

}  // namespace
}  // namespace railhead::test
