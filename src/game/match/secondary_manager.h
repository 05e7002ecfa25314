#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

class MiniReplenisherManager;
class SentryGunManager;

enum class SecondaryWeapon { TacticalShield, Melee, SentryGun, MiniReplenisher };

/// The local player's choice of tactical item.
class SecondaryManager : public Behaviour {
public:
    static constexpr Instance<SecondaryManager> instance{};
    /// The key of the device's preferences under which the chosen item's name is kept.
    static constexpr char kStoredChoice[] = "TacticalSelection";

    SecondaryWeapon secondaryWeapon = SecondaryWeapon::TacticalShield;
    Ref<SentryGunManager> sentryGunManager;
    Ref<MiniReplenisherManager> miniReplenisherManager;

    /// By the enumerator's name. What the other items have placed goes, even when this one is still locked.
    void SelectSecondary(std::string_view secondary);

    /// The name that `SelectSecondary` takes for an item.
    static std::string_view Name(SecondaryWeapon item);

    // These check no level.
    void SelectTacticalShield();
    void SelectMelee();
    void SelectSentryGun();
    void SelectMiniReplenisher();

private:
    void OnCreate() override { instance = this; }
    void Start() override;
    void Equip(SecondaryWeapon item);
};

}  // namespace railhead
