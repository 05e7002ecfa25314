#include "game/weapons/melee.h"

#include <algorithm>

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/backend/gateway/title_data.h"
#include "game/common/tags.h"
#include "game/frontend/developer/developer_settings.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/audio/ui_audio_manager.h"
#include "game/match/controls/controls_manager.h"
#include "game/match/damage/health.h"
#include "game/match/damage/health_reference.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/game_manager.h"
#include "game/match/local_player_data.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"

namespace railhead {
namespace {

/// The trigger stays off for this long after the pick comes out.
constexpr float kArmingSeconds = 0.25f;
constexpr char kArming[] = "Arming";
/// How long the pick is out, which the tactical button's ring counts down.
constexpr float kSwingSeconds = 0.7f;
/// Impacts show this far above the struck object's origin.
constexpr Vec3 kImpactLift{0, 0.5f, 0};

void ShowSwingLeft(float share) {
    const ControlsManager* controls = ControlsManager::instance.Get();
    if (controls && controls->StandardButtonProgress)
        controls->StandardButtonProgress->fillAmount = std::clamp(share, 0.0f, 1.0f);
}

bool IsDeveloper() {
    return DeveloperSettings::instance && DeveloperSettings::instance->isDeveloper;
}

void PlaceImpact(Object& effect, Vec3 point) {
    effect.SetPosition(point);
    effect.SetActive(true);
}

}  // namespace

void Melee::Start() {
    ReadTitleData();
}

void Melee::ReadTitleData() {
    const std::optional<int> base = title::Integer(title::kMeleeDamage);
    const std::optional<DamageConfig> bonus = title::Range(title::kCritDamage);
    const std::optional<float> chance = title::Number(title::kCritChance);
    if (!base || !bonus || !chance) {
        return log::Warning(
            "The title data lacks the melee values; the pick strikes for {}, never critically", damage);
    }
    // Kept in a byte, as every hit travels.
    damage = static_cast<std::uint8_t>(*base);
    critMin = static_cast<float>(bonus->min);
    critMax = static_cast<float>(bonus->max);
    critChance = *chance;
}

void Melee::OnEnable() {
    if (!boxCollider) boxCollider = GetObject().Get<BoxCollider>();
    if (!boxCollider) return;
    boxCollider->SetEnabled(false);
    // The other copies never strike, so their box stays off.
    if (!isOwner) return;
    swingTime_ = 0;
    FollowAvatar();
    CallLater(kArming, kArmingSeconds, [this] {
        if (boxCollider) boxCollider->SetEnabled(true);
    });
}

void Melee::OnDisable() {
    damaged.clear();
    if (isOwner) ShowSwingLeft(0);
}

void Melee::Update() {
    if (!isOwner) return;
    FollowAvatar();
    swingTime_ += DeltaTime();
    ShowSwingLeft(1 - swingTime_ / kSwingSeconds);
}

// The pick swings in the hand; the box stays square ahead of the avatar.
void Melee::FollowAvatar() {
    if (!playerManager) return;
    const Object& avatar = playerManager->GetObject();
    GetObject().SetPosition(avatar.Position() + avatar.Rotation() * reach);
    GetObject().SetRotation(avatar.Rotation());
}

bool Melee::AlreadyHit(const Object& object) const {
    return std::ranges::any_of(damaged, [&](const Ref<Object>& hit) { return hit.Get() == &object; });
}

std::uint8_t Melee::Amount(bool logCritical) const {
    if (!IsDeveloper() || RandomRange(0.0f, 1.0f) <= critChance) return damage;
    if (logCritical) log::Info("CRIT");
    // As it travels, in a byte.
    return static_cast<std::uint8_t>(static_cast<int>(damage + RandomRange(critMin, critMax)));
}

void Melee::Landed(Object& object) {
    if (UIAudioManager::instance) UIAudioManager::instance->PlayDamage();
    if (AudioManager* audio = AudioManager::instance.Get())
        audio->Play3DSound(soundLayer, GetObject(), audio->meleeHit);
    if (GameManager::instance) GameManager::instance->ActivateHitmarker();
    // The base damage is what counts, even for a critical hit.
    if (LocalPlayerData::instance) LocalPlayerData::instance->AddDamageDealt(damage);
    damaged.emplace_back(&object);
}

void Melee::OnTriggerEnter(Collider& other) {
    if (!isOwner || !playerManager) return;
    Object& struck = other.GetObject();
    if (AlreadyHit(struck)) return;
    const Vec3 point = struck.Position() + kImpactLift;
    ParticlePool* effects = ParticlePool::instance.Get();

    if (const Ref<PlayerHealth> victim = OpposingPlayer(struck)) {
        victim->TakeDamage(Amount(true), weapon_bytes::kMelee, playerManager->GetObject().Position(), point,
                           false, false);
        if (effects) PlaceImpact(effects->GetPlayerProjectileCollision(), point);
        return Landed(struck);
    }
    if (struck.tag != tags::kDestroyable) return;
    if (const Ref<Health> target = OpposingHealth(struck)) {
        target->AddDamage(Amount(false), weapon_bytes::kMelee);
        Landed(struck);
    }
    // Own-side and spent objects still show the blow.
    if (effects) PlaceImpact(effects->GetProjectileCollision(), point);
}

}  // namespace railhead
