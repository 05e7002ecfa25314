#pragma once

// The party leader sets up the teams of a private game by dragging rows. For anyone else, and while the
// editor is closed, these do nothing.

#include "engine/core/behaviour.h"
#include "engine/ui/pointer.h"

namespace railhead {

/// Lets a player's row be dragged.
class DragHandler : public Behaviour, public ui::DragHandler {
private:
    void OnBeginDrag(const ui::Pointer& pointer) override;
    void OnDrag(const ui::Pointer& pointer) override;
    void OnEndDrag(const ui::Pointer& pointer) override;
    void OnDisable() override { PutDown(); }
    void PutDown();

    Vec2 originalPosition{};
    bool dragging_ = false;
};

/// Lets a team's column take a row. The object's name tells the team.
class DropHandler : public Behaviour, public ui::DropHandler {
public:
    static constexpr char kRedColumn[] = "TeamA";
    static constexpr char kBlueColumn[] = "TeamB";

private:
    void OnDrop(const ui::Pointer& pointer) override;
};

}  // namespace railhead
