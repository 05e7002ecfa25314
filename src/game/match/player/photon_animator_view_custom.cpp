/*
 * Carries an avatar's animator parameters to its remote copies. WriteState packs each number into
 * a byte; ReadState unpacks them, sets the flags and the aim at once, but only stores the speed,
 * which LateUpdate blends in over several frames.
 */
#include "game/match/player/photon_animator_view_custom.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"

namespace railhead {
namespace {

constexpr float kHundredths = 100;
constexpr float kRangeOffset = 100;
constexpr float kSpeedBlendRate = 13;

std::uint8_t Truncated(float value) {
    // Converting NaN or an infinity to an integer is undefined, so these become 0.
    if (!std::isfinite(value)) return 0;
    // The step through a 64-bit integer makes the byte wrap modulo 256: 75.6 gives 75, 256 gives 0
    // and -1 gives 255.
    return static_cast<std::uint8_t>(static_cast<std::int64_t>(value));
}

}  // namespace

std::uint8_t PhotonAnimatorViewCustom::FloatToByte(float value) {
    return Truncated(value * kHundredths);
}

float PhotonAnimatorViewCustom::ByteToFloat(std::uint8_t value) {
    return static_cast<float>(value) / kHundredths;
}

// The offset makes room for negatives: -0.5 gives 50 and 1 gives 200, and ByteToFloatRange turns
// them back.
std::uint8_t PhotonAnimatorViewCustom::FloatToByteRange(float value) {
    return Truncated(kRangeOffset + kHundredths * value);
}

float PhotonAnimatorViewCustom::ByteToFloatRange(std::uint8_t value) {
    return (static_cast<float>(value) - kRangeOffset) / kHundredths;
}

void PhotonAnimatorViewCustom::OnCreate() {
    m_Animator = GetObject().Get<Animator>();
    // A remote copy goes where the movement block says, not where its legs would carry it.
    if (!IsMine() && m_Animator) m_Animator->applyRootMotion = false;
}

void PhotonAnimatorViewCustom::LateUpdate() {
    if (IsMine() || !m_Animator) return;
    // At 60 frames a second each frame closes about 0.22 of the gap; from 1/13 s upward the clamp
    // closes it whole.
    m_Animator->SetFloat("Speed", Lerp(previousSpeed, currentSpeed, Clamp01(DeltaTime() * kSpeedBlendRate)));
    previousSpeed = m_Animator->GetFloat("Speed");
}

void PhotonAnimatorViewCustom::WriteState(StateWriter& state) {
    if (!m_Animator) return;
    // The order of these writes must match the reads in ReadState.
    state.Write(FloatToByte(m_Animator->GetFloat("Speed")));
    state.Write(m_Animator->GetBool("Roll"));
    state.Write(m_Animator->GetBool("Aim"));
    state.Write(m_Animator->GetBool("Melee"));
    state.Write(FloatToByteRange(m_Animator->GetFloat("r_H")));
    state.Write(FloatToByteRange(m_Animator->GetFloat("r_V")));
}

void PhotonAnimatorViewCustom::ReadState(StateReader& state) {
    currentSpeed = ByteToFloat(state.ReadByte());
    const bool roll = state.ReadBool();
    const bool aim = state.ReadBool();
    const bool melee = state.ReadBool();
    const float aimH = ByteToFloatRange(state.ReadByte());
    const float aimV = ByteToFloatRange(state.ReadByte());
    if (!m_Animator) return;
    m_Animator->SetBool("Roll", roll);
    m_Animator->SetBool("Aim", aim);
    m_Animator->SetBool("Melee", melee);
    m_Animator->SetFloat("r_H", aimH);
    m_Animator->SetFloat("r_V", aimV);
}

}  // namespace railhead
