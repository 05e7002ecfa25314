#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "base/random.h"
#include "base/temporary_folder.h"
#include "services/accounts/account_store.h"
#include "services/accounts/accounts_service.h"

namespace railhead::services {
namespace {

constexpr char kBoard[] = "Kills";

/// What the store must answer: the entries with a higher value, or an equal one and a lower id.
int Ahead(const std::map<std::string, std::int32_t>& board, const Score& score) {
    return static_cast<int>(std::ranges::count_if(board, [&](const auto& entry) {
        return entry.second > score.value || (entry.second == score.value && entry.first < score.accountId);
    }));
}

// The places are counted from values that the store holds between requests; every way a board can change
// must show in them: its own writes, a cleared board, an undone transaction and another connection's write.
TEST(BoardPlaces, FollowEveryChangeOfTheBoard) {
    TemporaryFolder folder;
    const std::unique_ptr<AccountStore> store = OpenAccountStore(folder / kAccountsFile);
    const std::unique_ptr<AccountStore> other = OpenAccountStore(folder / kAccountsFile);
    Random random(7);
    std::map<std::string, std::int32_t> board;
    const auto put = [&](AccountStore& writer) {
        const std::string id = fmt::format("rider{:02}", random.Range(0, 40));
        if (!board.contains(id)) writer.PutAccount({.id = id, .displayName = id});
        // Few values, so that there are ties.
        board[id] = random.Range(0, 8);
        writer.PutStatistic(id, kBoard, board[id]);
    };
    const auto expectPlaces = [&](const char* after) {
        for (const auto& [id, value] : board) {
            const Score score{id, value};
            ASSERT_EQ(store->ScoresAhead(kBoard, score), Ahead(board, score)) << id << " after " << after;
        }
    };

    for (int write = 0; write < 60; ++write) put(*store);
    expectPlaces("its own writes");
    for (int write = 0; write < 60; ++write) put(*store);
    expectPlaces("more of its own writes");

    const auto kept = board;
    EXPECT_THROW(store->Transact(AccountStore::Access::Write,
                                 [&] {
                                     for (int write = 0; write < 10; ++write) put(*store);
                                     throw StoreError("given up");
                                 }),
                 StoreError);
    board = kept;
    expectPlaces("an undone transaction");

    for (int write = 0; write < 20; ++write) put(*other);
    expectPlaces("another connection's writes");

    store->ClearStatistic(kBoard);
    board.clear();
    for (int write = 0; write < 20; ++write) put(*store);
    expectPlaces("a cleared board");
}

}  // namespace
}  // namespace railhead::services
