#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/math.h"

namespace railhead {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// The local player's ultimate: its charge, its button and its ten seconds. Also keeps track of where the
/// orbs are.
class UltimateManager : public Behaviour {
public:
    static constexpr Instance<UltimateManager> instance{};

    int maxProgress = 100;
    /// The last addition may carry it past `maxProgress`.
    int ultimateProgress = 0;
    bool isUltimateActive = false;

    Ref<ui::Button> ultimateButton;
    /// Pulses while the ultimate is ready.
    Ref<ui::Image> ultimateButtonIcon;
    Ref<ui::Image> progressRing;
    Ref<ui::Text> progressText;
    Colour buttonColor;
    Colour buttonReadyColor;
    Colour buttonActivatedColor;
    /// Where orbs can lie.
    std::vector<Vec3> points;

    void AddUltimateProgress(int amount);
    void ActivateUltimate();
    void ActivateInfiniteUltimate();
    void DeactivateUltimate();
    /// False at death and true at the respawn.
    void ActivateUltimateButton(bool activate);

    /// Takes the first free point; nothing when all are taken.
    std::optional<Vec3> GetRandomSpawnPoint();
    /// Every client calls this when an orb moves: `from` becomes free and `to` taken.
    void MoveOrb(Vec3 from, Vec3 to);

private:
    struct SpawnPoint {
        Vec3 position{};
        bool free = true;
    };

    void OnCreate() override;
    bool IsFull() const { return ultimateProgress >= maxProgress; }
    bool Begin();
    Routine Deplete();
    void ShowCharge();
    void ShowFraction(float fraction);
    /// The local avatar's normal pace and ammunition capacity.
    void RestoreAvatar();

    std::vector<SpawnPoint> spawnPoints;
    bool alive_ = true;
    /// The depletion routine is ending the ultimate itself.
    bool depleting_ = false;
};

}  // namespace railhead
