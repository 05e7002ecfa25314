#pragma once

#include "base/files.h"
#include "content/actors/character.h"
#include "content/kit/kit.h"
#include "content/match/effects/pooled_effects.h"
#include "content/match/weapons/automatic_guns.h"
#include "content/registry.h"
#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/common/tags.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/damage/health_reference.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/game_manager.h"
#include "game/match/local_player_data.h"
#include "game/match/player/player_ammo.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_move.h"
#include "game/match/player/player_shield.h"
#include "game/one_room.h"
#include "game/weapons/guns/assault_rifle.h"
#include "online/objects/network_object.h"
#include "services/accounts/title_data.h"

namespace railhead::test {

inline constexpr char kSoldier[] = "Soldier";

/// An avatar with just what a gunner needs: a body to hit, the aim fields, ammunition and the gun that `add`
/// gives, on a model that `rig` fits out.
inline void BuildArmed(Object& root, Weapon& (*add)(Object&), void (*rig)(Object&, const GunPoints&)) {
    root.tag = tags::kPlayer;
    root.Add<NetworkObject>();
    root.Add<CapsuleCollider>([](CapsuleCollider& body) {
        body.SetRadius(0.6f);
        body.SetHeight(2.4f);
        body.SetCenter({0, 1.2f, 0});
    });
    PlayerManager& manager = root.Add<PlayerManager>();
    // The test holds and drops the aim itself.
    PlayerMove& move = root.Add<PlayerMove>([](PlayerMove& added) { added.SetEnabled(false); });
    PlayerAmmo& ammo = root.Add<PlayerAmmo>();
    root.Add<PlayerHealth>();
    PlayerShield& shield = root.Add<PlayerShield>([](PlayerShield& added) { added.SetEnabled(false); });
    Object& gun = root.CreateChild("Gun", {0.3f, 1.2f, 0.4f});
    Object& firePoint = gun.CreateChild("FirePoint", {-0.3f, 0, 0.5f});
    firePoint.CreateChild("RayOrigin");
    rig(gun, {.firePoint = firePoint, .barrelTip = firePoint});
    Weapon& weapon = add(root);
    weapon.playerMove = move;
    weapon.playerManager = manager;
    weapon.playerAmmo = ammo;
    weapon.playerShield = shield;
    weapon.SetWeaponReferences(gun);
}

/// The rifleman.
inline void BuildSoldier(Object& root) {
    BuildArmed(root, AddAssaultRifle, RigAutomaticGun);
}

inline std::shared_ptr<const Registry> RangeTemplates() {
    // The game's own, for the effects of a hit, and the small avatar.
    auto registry = std::make_shared<Registry>(*GameRegistry());
    registry->AddTemplate(kSoldier, BuildSoldier);
    return registry;
}

/// The HUD's parts that a weapon writes to, and the managers that it reports to.
struct Hud {
    Ref<Object> noAmmo;
    Ref<ui::Text> warning;
    Ref<ui::Text> ammoText;
};

/// Three players, Blue, Red and Blue, each with an avatar made from `avatar`: the first faces the second, 4
/// units away, and the third stands aside. Each has the managers that a weapon reports to, with the title
/// data of `titleKeys`.
class GunFight : public testing::Test {
protected:
    static constexpr std::array kTeams{Team::Blue, Team::Red, Team::Blue};
    static constexpr std::array kSpots{Vec3{0, 5, 0}, Vec3{0, 5, 4}, Vec3{3, 5, 0}};

    GunFight(std::shared_ptr<const Registry> templates, const char* avatar,
             std::initializer_list<const char*> titleKeys)
        : room{3, {.maxPlayers = 3}, std::move(templates)} {
        for (std::size_t i = 0; i < 3; ++i)
            room[i].Do([&] { room[i].Rooms().LocalPlayer().SetTeam(kTeams[i]); });
        room.cluster.Run(0.5s);
        const auto content = services::TitleContent::Load(AssetFolder());
        for (std::size_t i = 0; i < 3; ++i) {
            room[i].Build([&] { huds[i] = BuildManagers(*room[i].screen, content.titleData, titleKeys); });
            room[i].Do([&] {
                actors[i] = room[i].Rooms().LocalPlayer().Actor();
                GameManager::instance->localPlayer = NetworkInstantiate(avatar, kSpots[i]);
            });
        }
        room.cluster.Run(1s);
        // What the avatar does with its owner's team.
        for (std::size_t i = 0; i < 3; ++i) {
            room[i].Do([&] {
                for (const Ref<Object>& soldier : room[i].client.GetRuntime().FindAllByTag(tags::kPlayer))
                    soldier->layer =
                        layers::OfTeam(TeamName(soldier->Get<NetworkObject>()->Owner()->GetTeam()));
            });
        }
    }

    static Hud BuildManagers(kit::Canvas& screen, const std::map<std::string, std::string>& titleData,
                             std::initializer_list<const char*> titleKeys) {
        Object& managers = Runtime::Current().GetScenes().Active().Create("Managers");
        Hud hud;
        ui::Widget& warning = kit::AddRow(screen);
        hud.warning = kit::AddLabel(warning, "");
        hud.noAmmo = warning.GetObject();
        warning.GetObject().SetActive(false);
        ui::Widget& ammoPanel = kit::AddRow(screen);
        hud.ammoText = kit::AddLabel(ammoPanel, "");
        managers.Add<GameManager>([&](GameManager& game) {
            game.SetEnabled(false);
            game.noAmmo = hud.noAmmo;
            game.ammoText = hud.ammoText;
        });
        managers.Add<PlayFabManager>([&](PlayFabManager& gateway) {
            gateway.SetEnabled(false);
            for (const char* key : titleKeys) gateway.titleData[key] = titleData.at(key);
        });
        managers.Add<AudioManager>();
        managers.Add<LocalPlayerData>();
        managers.Add<PlayerHealthReference>();
        managers.Add<HealthReference>();
        AddParticlePool(managers.CreateChild("ParticlePool"));
        return hud;
    }

    /// Client `viewer`'s copy of the avatar of player `owner`.
    Object& Avatar(std::size_t viewer, std::size_t owner) {
        return *room[viewer].Do([&] {
            for (const Ref<Object>& soldier : room[viewer].client.GetRuntime().FindAllByTag(tags::kPlayer)) {
                if (soldier->Get<NetworkObject>()->OwnerActor() == actors[owner]) return soldier;
            }
            throw std::runtime_error("no such avatar");
        });
    }
    PlayerMove& Move(std::size_t owner) { return *Avatar(owner, owner).Get<PlayerMove>(); }
    PlayerAmmo& Ammo(std::size_t owner) { return *Avatar(owner, owner).Get<PlayerAmmo>(); }
    float DamageDealt(std::size_t owner) {
        return room[owner].Do([] { return LocalPlayerData::instance->damageDealt; });
    }
    std::size_t Free(std::size_t viewer, std::deque<Ref<Object>> ParticlePool::*list) {
        return room[viewer].Do([&] { return (*ParticlePool::instance.*list).size(); });
    }
    /// Puts client `owner`'s avatar somewhere else on every client, as its stream would.
    void Place(std::size_t owner, Vec3 position) {
        for (std::size_t viewer = 0; viewer < 3; ++viewer)
            room[viewer].Do([&] { Avatar(viewer, owner).SetPosition(position); });
    }

    OneRoom room;
    std::array<int, 3> actors{};
    std::array<Hud, 3> huds;
};

/// The gun fight with rifles.
class RifleFight : public GunFight {
protected:
    RifleFight() : GunFight(RangeTemplates(), kSoldier, {title::kArDamage, title::kArDamageUltimate}) {}

    AssaultRifle& Rifle(std::size_t viewer, std::size_t owner) {
        return *Avatar(viewer, owner).Get<AssaultRifle>();
    }

    void Hold(std::size_t owner, bool held) {
        PlayerMove& move = Move(owner);
        move.aim = held;
        move.readyToFire = held;
        move.r_moveDirection = held ? kForward : Vec3{};
    }
    bool Firing(std::size_t viewer, std::size_t owner) {
        return room[viewer].Do([&] { return Rifle(viewer, owner).syncFire; });
    }
};

}  // namespace railhead::test
