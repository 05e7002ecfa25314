#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace railhead::services {

/// Every value of each leaderboard that has been asked about, highest first, so that the entries above a
/// value are found by halving instead of by counting along the store's index. The store keeps it in step
/// with its own writes and forgets it whenever it can't be sure of that.
class BoardValues {
public:
    /// How many values of the board are above `value`; none when the board isn't held.
    std::optional<int> CountAbove(const std::string& board, std::int32_t value) const;
    bool Holds(const std::string& board) const { return boards_.contains(board); }
    /// Any order.
    void Hold(const std::string& board, std::vector<std::int32_t> values);
    /// One entry of a held board changes from `before` (none for a new entry) to `after`.
    void Change(const std::string& board, std::optional<std::int32_t> before, std::int32_t after);
    void Forget(const std::string& board) { boards_.erase(board); }
    void ForgetAll() { boards_.clear(); }

private:
    std::map<std::string, std::vector<std::int32_t>, std::less<>> boards_;
};

}  // namespace railhead::services
