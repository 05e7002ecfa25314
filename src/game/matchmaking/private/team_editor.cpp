#include "game/matchmaking/private/team_editor.h"

#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/player_ui.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

/// Only the master client arranges the teams, and only while the editor is open.
bool MayEdit() {
    return MatchMaking::instance && MatchMaking::instance->IsInPrivateEditor() && Rooms().IsMaster();
}

}  // namespace

void DragHandler::OnBeginDrag(const ui::Pointer& /*pointer*/) {
    const Ref<ui::Widget> row = GetObject().Get<ui::Widget>();
    if (!MayEdit() || !row) return;
    // The column under the finger, not the row itself, is to hear the drop.
    row->passThrough = true;
    originalPosition = row->box.position;
    dragging_ = true;
}

void DragHandler::OnDrag(const ui::Pointer& pointer) {
    const Ref<ui::Widget> row = GetObject().Get<ui::Widget>();
    if (!dragging_ || !MayEdit() || !row) return;
    const ui::Canvas* canvas = row->FindCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    row->box.position += pointer.delta / (scale > 0 ? scale : 1);
}

void DragHandler::OnEndDrag(const ui::Pointer& /*pointer*/) {
    PutDown();
}

void DragHandler::PutDown() {
    if (!std::exchange(dragging_, false)) return;
    // After a drop the row belongs to its new column, whose layout places it.
    if (const Ref<ui::Widget> row = GetObject().Get<ui::Widget>()) {
        row->passThrough = false;
        row->box.position = originalPosition;
    }
}

void DropHandler::OnDrop(const ui::Pointer& pointer) {
    if (!MayEdit() || !pointer.dragged) return;
    Object& dragged = *pointer.dragged;
    // Only a row that is being dragged is taken.
    if (!dragged.Get<railhead::DragHandler>()) return;
    dragged.SetParent(&GetObject(), Keep::LocalPose);
    const std::string& column = GetObject().name;
    const Team team = column == kRedColumn ? Team::Red : column == kBlueColumn ? Team::Blue : Team::None;
    const Ref<PlayerUI> row = dragged.Get<PlayerUI>();
    if (row && team != Team::None) MatchMaking::instance->SetPrivateTeam(row->PlayerId, team);
}

}  // namespace railhead
