/*
 * Answers how many values stand above a given one by binary search in a vector kept in descending
 * order. Hold sorts once, and Change moves single entries without sorting again.
 */
#include "services/accounts/sqlite/board_values.h"

#include <algorithm>
#include <functional>

namespace railhead::services {

std::optional<int> BoardValues::CountAbove(const std::string& board, std::int32_t value) const {
    const auto found = boards_.find(board);
    if (found == boards_.end()) return std::nullopt;
    const std::vector<std::int32_t>& values = found->second;
    // Equal values don't count as above. With 90, 70, 70, 50 held and 70 asked, the search stops
    // at the first 70, index 1, so the answer is 1.
    return static_cast<int>(std::ranges::lower_bound(values, value, std::greater<>()) - values.begin());
}

void BoardValues::Hold(const std::string& board, std::vector<std::int32_t> values) {
    std::ranges::sort(values, std::greater<>());
    boards_[board] = std::move(values);
}

void BoardValues::Change(const std::string& board, std::optional<std::int32_t> before, std::int32_t after) {
    const auto found = boards_.find(board);
    if (found == boards_.end()) return;
    std::vector<std::int32_t>& values = found->second;
    if (before) {
        const auto old = std::ranges::lower_bound(values, *before, std::greater<>());
        // A value that isn't there means the board went out of step: it is read afresh when next asked.
        if (old == values.end() || *old != *before) return Forget(board);
        values.erase(old);
    }
    // Searched for only after the erase, which shifts the elements behind it.
    values.insert(std::ranges::lower_bound(values, after, std::greater<>()), after);
}

}  // namespace railhead::services
