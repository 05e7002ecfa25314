/*
 * Carries an object's pose from its owner to the other copies. ReadState stores each record as the
 * target and sets both speeds, and Update then closes the gap a little each frame.
 */
#include "online/objects/transform_stream.h"

#include "engine/core/runtime.h"
#include "online/rooms/rooms_client.h"

namespace railhead {

void TransformStream::OnEnable() {
    target_.reset();
}

void TransformStream::Update() {
    // A copy that becomes the owner drops its old target, which would otherwise keep pulling the
    // object back.
    if (IsMine()) target_.reset();
    if (!target_) return;
    Object& object = GetObject();
    object.SetPose({MoveTowards(object.Position(), target_->position, speed_ * DeltaTime()),
                    RotateTowards(object.Rotation(), target_->rotation, turnSpeed_ * DeltaTime())});
}

void TransformStream::WriteState(StateWriter& state) {
    state.Write(GetObject().Position());
    state.Write(GetObject().Rotation());
}

void TransformStream::ReadState(StateReader& state) {
    const Pose sent{state.ReadVector(), state.ReadRotation()};
    Object& object = GetObject();
    if (!target_) object.SetPose(sent);
    target_ = sent;

    // At 10 records a second, a target 0.5 units away gives a speed of 5, which covers the gap in
    // 0.1 s.
    const auto recordsPerSecond = static_cast<float>(Rooms().settings.streamRate);
    speed_ = glm::distance(object.Position(), sent.position) * recordsPerSecond;
    turnSpeed_ = Angle(object.Rotation(), sent.rotation) * recordsPerSecond;
}

}  // namespace railhead
