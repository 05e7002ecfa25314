/*
 * Moves remote avatars towards the position and heading in the records they receive. WriteState
 * sends the position, the step since the last record and the yaw; ReadState turns these into a
 * target and measures the gap to it; Update closes that gap bit by bit. The first record after
 * switching on is applied at once.
 */
#include "game/match/player/photon_transform_view_player.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

float AngleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot of
    // 0.7071 gives 2 * 45 = 90 degrees.
    const float dot = std::abs(glm::dot(a, b));
    if (a == b) return 0;
    // Rounding can push the dot above 1, where acos gives NaN.
    return 2 * std::acos(std::min(dot, 1.0f)) * kDegreesPerRadian;
}

float YawDegrees(Quat rotation) {
    const float yaw = EulerAngles(rotation).y;
    return yaw < 0 ? yaw + 360 : yaw;
}

}  // namespace

void PhotonTransformViewPlayer::OnCreate() {
    playerHealth = GetObject().Get<PlayerHealth>();
    m_StoredPosition = GetObject().LocalPosition();
}

void PhotonTransformViewPlayer::OnEnable() {
    m_firstTake = true;
}

void PhotonTransformViewPlayer::Teleport(Vec3 position) {
    Object& object = GetObject();
    object.SetPosition(position);
    // The target moves too, or Update would pull a remote copy back to the old one.
    m_NetworkPosition = position;
    // Keeps the jump out of the step that the next record sends.
    m_StoredPosition = position;
    m_Distance = 0;
    // The jump is no distance travelled.
    if (const Ref<PlayerManager> manager = object.Get<PlayerManager>()) manager->lastPosition = position;
}

// Each frame closes a fixed share of the gap measured at the last record, whatever the frame's length.
void PhotonTransformViewPlayer::Update() {
    if (IsMine() || (playerHealth && playerHealth->dead)) return;
    const auto rate = static_cast<float>(Rooms().settings.streamRate);
    Object& object = GetObject();
    // A gap of 2 at a stream rate of 10 gives steps of 0.2, so ten frames cover it.
    object.SetPosition(MoveTowards(object.Position(), m_NetworkPosition, m_Distance / rate));
    object.SetRotation(RotateTowards(object.Rotation(), m_NetworkRotation, m_Angle / rate));
}

void PhotonTransformViewPlayer::WriteState(StateWriter& state) {
    const Vec3 position = GetObject().Position();
    m_Direction = position - m_StoredPosition;
    m_StoredPosition = position;
    state.Write(position);
    state.Write(m_Direction);
    state.Write(YawDegrees(GetObject().Rotation()));
}

void PhotonTransformViewPlayer::ReadState(StateReader& state) {
    m_NetworkPosition = state.ReadVector();
    m_Direction = state.ReadVector();
    const float yaw = state.ReadFloat();
    Object& object = GetObject();
    if (m_firstTake) {
        object.SetPosition(m_NetworkPosition);
        m_Distance = 0;
    } else {
        const auto lag = static_cast<float>(std::abs(Rooms().ServerTime() - state.SentAt()));
        m_NetworkPosition += m_Direction * lag;
        m_Distance = glm::distance(object.Position(), m_NetworkPosition);
    }
    m_NetworkRotation = AngleAxis(yaw, kUp);
    if (m_firstTake) {
        m_Angle = 0;
        object.SetRotation(m_NetworkRotation);
    } else {
        m_Angle = AngleBetween(object.Rotation(), m_NetworkRotation);
    }
    // Cleared last, since both the position and the rotation branch read it.
    m_firstTake = false;
}

}  // namespace railhead
