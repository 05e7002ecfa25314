#include "game/match/secondary_manager.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/backend/progress/level_manager.h"
#include "game/match/controls/controls_manager.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/matchmaking/match_making.h"

namespace railhead {
namespace {

struct Item {
    std::string_view name;
    SecondaryWeapon weapon;
    /// The player's level must be above this.
    int above;
};

constexpr Item kItems[] = {
    {"TacticalShield", SecondaryWeapon::TacticalShield, 0},
    {"Melee", SecondaryWeapon::Melee, 3},
    {"SentryGun", SecondaryWeapon::SentryGun, 9},
    {"MiniReplenisher", SecondaryWeapon::MiniReplenisher, 14},
};

/// The training grounds lend every item to everyone.
bool EverythingLent() {
    using Maps = MatchMaking::Maps;
    const MatchMaking* matchMaking = MatchMaking::instance.Get();
    return matchMaking && (matchMaking->map == Maps::WesternTraining || matchMaking->map == Maps::TestScene);
}

bool Available(const Item& item) {
    if (EverythingLent()) return true;
    const int level = LevelManager::instance ? LevelManager::instance->currentLevel : 1;
    return level > item.above;
}

}  // namespace

// Every match starts with the shield, whose control is the one shown.
void SecondaryManager::Start() {
    SelectTacticalShield();
}

void SecondaryManager::SelectSecondary(std::string_view secondary) {
    const Item* chosen = nullptr;
    for (const Item& item : kItems) {
        if (item.name == secondary) chosen = &item;
    }
    if (!chosen)
        log::Warning("There is no tactical item {}; {} stays in use", secondary, Name(secondaryWeapon));
    if (chosen && Available(*chosen)) {
        Equip(chosen->weapon);
    } else if (chosen) {
        log::Info("The tactical item {} is still locked", secondary);
    }
    // Giving up an item takes away what it has put down, whether or not the new one could be had.
    const GameManager* game = GameManager::instance.Get();
    // The avatar's own, also where the controller holds no reference to its manager.
    PlayerManager* player =
        game && game->localPlayer ? game->localPlayer->Get<PlayerManager>().Get() : nullptr;
    if (!player) return;
    if (secondary != "SentryGun") {
        player->CancelSentryBlueprint();
        player->DestorySentry();
    }
    if (secondary != "MiniReplenisher") {
        player->CancelReplenisherBlueprint();
        player->DestroyReplenisher();
    }
}

std::string_view SecondaryManager::Name(SecondaryWeapon item) {
    for (const Item& known : kItems) {
        if (known.weapon == item) return known.name;
    }
    return {};
}

void SecondaryManager::SelectTacticalShield() {
    Equip(SecondaryWeapon::TacticalShield);
}

void SecondaryManager::SelectMelee() {
    Equip(SecondaryWeapon::Melee);
}

void SecondaryManager::SelectSentryGun() {
    Equip(SecondaryWeapon::SentryGun);
}

void SecondaryManager::SelectMiniReplenisher() {
    Equip(SecondaryWeapon::MiniReplenisher);
}

// The shield is held on its own control; every other item has the plain button, with its icon.
void SecondaryManager::Equip(SecondaryWeapon item) {
    secondaryWeapon = item;
    ControlsManager* controls = ControlsManager::instance.Get();
    if (!controls) return;
    const bool shield = item == SecondaryWeapon::TacticalShield;
    // A raised shield goes down with its control.
    if (!shield && PlayerMove::instance) PlayerMove::instance->shieldActive = false;
    if (controls->StandardButton) controls->StandardButton->SetActive(!shield);
    if (controls->JoystickButton) controls->JoystickButton->SetActive(shield);
    if (shield || !controls->StandardButtonIcon) return;
    controls->StandardButtonIcon->picture = item == SecondaryWeapon::Melee       ? controls->MeleeIcon
                                            : item == SecondaryWeapon::SentryGun ? controls->SentryIcon
                                                                                 : controls->ReplenisherIcon;
    if (controls->StandardButtonProgress) controls->StandardButtonProgress->fillAmount = 0;
}

}  // namespace railhead
