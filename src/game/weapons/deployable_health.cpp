/*
 * Gives deployables their shared reactions to damage: checking who reported a hit, showing its
 * number, and updating the bar, the side colours and the final explosion. Nothing here changes the
 * health; `Fill` only reads it. The effects and colours come from shared instances, and each
 * method that needs one does nothing while it is absent.
 */
#include "game/weapons/deployable_health.h"

#include <algorithm>
#include <string>

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match/colour_reference.h"
#include "game/match/effects/particle_pool.h"
#include "game/match/hud/damage_text.h"

namespace railhead {
namespace {

/// The floating numbers scatter this far round the station on each axis.
constexpr float kNumberScatter = 0.4f;
constexpr float kOpponentsYaw = 90;

}  // namespace

// Compares the attacker named in the call with the player who sent it, so it is meaningful only
// while a remote call is being handled. The caller has to drop the hit when this returns false.
bool DeployableHealth::FromAttacker(int attacker) const {
    if (attacker == Sender()) return true;
    log::Warning("Ignored damage to {} that player {} reported in the name of player {}", GetObject().Path(),
                 Sender(), attacker);
    return false;
}

void DeployableHealth::ShowDamageNumber(std::uint8_t amount) const {
    if (!ParticlePool::instance) return;
    DamageText& number = ParticlePool::instance->GetDamageText();
    if (number.amount) number.amount->SetText(std::to_string(amount));
    Object& shown = number.GetObject();
    // Switched off first so that a number still on show is enabled afresh and does not merely stay
    // on.
    shown.SetActive(false);
    shown.SetActive(true);
    const Vec3 scatter{RandomRange(-kNumberScatter, kNumberScatter),
                       RandomRange(-kNumberScatter, kNumberScatter),
                       RandomRange(-kNumberScatter, kNumberScatter)};
    shown.SetPosition(GetObject().Position() + scatter);
}

void DeployableHealth::Fill(const Ref<ui::Image>& bar) const {
    // A maximum of 0 leaves the bar untouched and avoids the division. The casts keep the
    // fraction: 150 of 200 gives 0.75, where integer division would give 0.
    if (bar && maxHealth > 0)
        bar->fillAmount = std::clamp(static_cast<float>(health) / static_cast<float>(maxHealth), 0.0f, 1.0f);
}

void DeployableHealth::PaintSide(const Ref<ui::Image>& bar, const Ref<ui::Image>& label, bool ownSide) {
    const ColourReference* palette = ColourReference::instance.Get();
    if (!palette) return;
    const Colour colour = ownSide ? palette->TeamColour : palette->EnemyColour;
    if (bar) bar->tint = colour;
    if (label) label->tint = colour;
}

// Sets the yaw and does not add to it, so a second call does not turn the object further.
void DeployableHealth::TurnForOpponents(Object& turned) {
    const Vec3 angles = EulerAngles(turned.LocalRotation());
    turned.SetLocalRotation(Euler(angles.x, kOpponentsYaw, angles.z));
}

void DeployableHealth::ShowDestroyExplosion() const {
    ParticlePool* effects = ParticlePool::instance.Get();
    if (!effects) return;
    Object& explosion = effects->GetDestroyExplosionParticle();
    // Placed before it is switched on, so it does not start at its previous position.
    explosion.SetPosition(GetObject().Position());
    explosion.SetActive(true);
}

}  // namespace railhead
