/*
 * Locks or unlocks picker tiles according to the player's level. After Listen, a scene load, the
 * arrival of the level service and a level change each lead to UpdateSelections, which walks the
 * children of selections and calls the virtual Unlock or Lock of each tile. A lending scene or a
 * subclass's UnlocksAll overrides the level.
 */
#include "game/frontend/pickers/picker.h"

#include <fmt/core.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/progress/level_manager.h"
#include "game/frontend/dialogs/feedback_manager.h"
#include "game/frontend/menu/visibility.h"

namespace railhead {
namespace {

constexpr float kLevelPollSeconds = 1;

/// Training and test scenes lend everything to everyone.
bool LendsEverything(std::string_view scene) {
    // Matches a case-sensitive part of the name: "WesternTraining" lends everything, "training"
    // does not.
    return scene.find("Training") != std::string_view::npos ||
           scene.find("TestScene") != std::string_view::npos;
}

}  // namespace

void PickerTile::Unlock() {
    isUnlocked = true;
    ShowIcon(1);
    if (lockText) lockText->GetObject().SetActive(false);
    Show(lockIcon, false);
}

void PickerTile::Lock() {
    isUnlocked = false;
    ShowIcon(kLockedAlpha);
    if (lockText) lockText->GetObject().SetActive(true);
    Show(lockIcon, true);
}

void PickerTile::ShowIcon(float alpha) {
    if (!icon) return;
    // Only the alpha changes, so the icon keeps its own colour.
    icon->tint = icon->tint.WithAlpha(alpha);
    icon->GetObject().SetActive(true);
}

void PickerTile::RefuseLocked(std::string_view trailer) const {
    // The trailer follows "unlock" directly and must bring its own space: level 12 with " this"
    // gives "Require level 12 to unlock this".
    if (FeedbackManager::instance)
        FeedbackManager::instance->ErrorMessage(
            fmt::format("Require level {} to unlock{}", unlockLevel, trailer));
}

void Picker::UpdateSelections(bool unlock) {
    if (!selections) return;
    // Until the level service exists the player counts as level 1, so tiles with the default
    // unlockLevel are open.
    const int level = LevelManager::instance ? LevelManager::instance->currentLevel : 1;
    for (Object* child : selections->Children()) {
        PickerTile* tile = child->Get<PickerTile>().Get();
        if (!tile) continue;
        if (unlock || UnlocksAll() || level >= tile->unlockLevel) {
            tile->Unlock();
        } else {
            tile->Lock();
        }
    }
}

PickerTile* Picker::Tile(std::string_view name) const {
    const Ref<Object> child = selections ? selections->FindChild(name) : Ref<Object>();
    return child ? child->Get<PickerTile>().Get() : nullptr;
}

void Picker::Listen() {
    GetRuntime().GetScenes().loaded.Subscribe(*this, [this](Scene& scene) { OnSceneLoaded(scene); });
    StartRoutine(WaitForLevels());
}

void Picker::PlaceMarker(Object& marker, Object& parent) {
    marker.SetParent(&parent, Keep::LocalPose);
    // The marker is already among the children here, so with three others the size is 4 and it
    // goes to index 3, the last.
    marker.SetSiblingIndex(static_cast<int>(parent.Children().size()) - 1);
    marker.SetActive(true);
}

void Picker::OnSceneLoaded(Scene& scene) {
    UpdateSelections(LendsEverything(scene.Name()));
}

Routine Picker::WaitForLevels() {
    while (!LevelManager::instance) co_await Seconds(kLevelPollSeconds);
    LevelManager::instance->OnCurrentLevelUpdated.Subscribe(*this, [this] { OnLevelChanged(); });
    // Applies the level the service already holds, without waiting for a change to be announced.
    UpdateSelections(false);
}

void Picker::OnLevelChanged() {
    // The training ground keeps what it has lent.
    if (GetRuntime().GetScenes().Active().Name().find("Training") == std::string::npos)
        UpdateSelections(false);
}

}  // namespace railhead
