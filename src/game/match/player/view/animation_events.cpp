/*
 * Logs the punch cues that reach it from the animator and clears that animator's "Punch" flag on
 * the finishing one; cues with other names do nothing.
 */
#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "game/match/player/view/model_companions.h"

namespace railhead {

void AnimationEvents::OnCreate() {
    animator_ = GetObject().GetInParents<Animator>();
    // Without an animator there is no subscription, so no cue arrives.
    if (animator_) animator_->cuePassed.Subscribe(*this, [this](std::string_view cue) { OnCue(cue); });
}

void AnimationEvents::OnCue(std::string_view cue) {
    if (cue == "Punch") Punch();
    if (cue == "FinishPunch") FinishPunch();
}

void AnimationEvents::Punch() {
    log::Info("punch damage");
}

void AnimationEvents::FinishPunch() {
    if (animator_) animator_->SetBool("Punch", false);
    log::Info("finish punch");
}

}  // namespace railhead
