#pragma once

#include <vector>

namespace railhead {

/// Who has hurt something and how much, to decide who gets the assist.
class AssistTally {
public:
    static constexpr int kNone = 0;

    void Book(int attacker, float amount);
    /// The attacker other than `killer` with the largest total, the earlier of equals; 0 unless at least two
    /// are booked.
    int Accomplice(int killer) const;
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        int attacker;
        float total;
    };

    std::vector<Entry> entries_;
};

}  // namespace railhead
