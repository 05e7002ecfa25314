#pragma once

#include <vector>

namespace railhead {

/// Something one actor holds at a time, such as being master. Those who held it a moment ago still count,
/// because their calls may be under way.
class Role {
public:
    int Holder() const { return holder_; }
    void HandTo(int actor, double now);
    bool Counts(int actor, double now) const;

private:
    struct FormerHolder {
        int actor;
        double countsUntil;
    };

    int holder_ = 0;
    std::vector<FormerHolder> former_;
};

}  // namespace railhead
