#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

namespace railhead {

/// The behaviours that a system serves, in the order they joined. They join when enabled and leave when
/// disabled, also in the middle of a visit.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (visits_ == 0 && members_.size() == members_.capacity()) std::erase(members_, nullptr);
        members_.push_back(&member);
    }

    void Remove(T& member) { std::ranges::replace(members_, &member, nullptr); }

    /// One that joins during the visit waits for the next.
    void ForEach(std::invocable<T&> auto&& visit) {
        if (visits_ == 0) std::erase(members_, nullptr);
        const Visit inProgress(visits_);
        const std::size_t count = members_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (members_[i]) visit(*members_[i]);
        }
    }

private:
    struct Visit {
        explicit Visit(int& visits) : visits(visits) { ++visits; }
        ~Visit() { --visits; }
        int& visits;
    };

    /// Null where one has left.
    std::vector<T*> members_;
    int visits_ = 0;
};

}  // namespace railhead
