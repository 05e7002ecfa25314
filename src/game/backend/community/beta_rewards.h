#pragma once

#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace railhead {

/// The panel of grade rewards: it outlines the row of the local player's grade each time it opens.
class BetaRewards : public Behaviour {
public:
    // The outlines of the grade rows, Deputy to Alpha Legend.
    Ref<Object> deputy;
    Ref<Object> captain;
    Ref<Object> major;
    Ref<Object> chief;
    Ref<Object> general;
    Ref<Object> hero;
    Ref<Object> champion;
    Ref<Object> master;
    Ref<Object> legend;
    Ref<Object> alphaLegend;
    int activeGrade = 0;

    /// By grade, from 1.
    std::array<Ref<Object>, 10> Outlines() const;

private:
    void OnEnable() override;
};

}  // namespace railhead
