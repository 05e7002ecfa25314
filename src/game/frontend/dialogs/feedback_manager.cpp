/*
 * Shows one message at a time in a shared panel, coloured by its kind, and hides it after three
 * seconds. The three public calls differ only in colour, and in the sound that an error adds.
 */
#include "game/frontend/dialogs/feedback_manager.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/long_lived.h"
#include "game/match/audio/ui_audio_manager.h"

namespace railhead {
namespace {

constexpr float kToastSeconds = 3;

}  // namespace

void FeedbackManager::OnCreate() {
    BecomeLongLived(*this);
}

void FeedbackManager::ErrorMessage(std::string_view message) {
    if (UIAudioManager::instance) UIAudioManager::instance->PlayError();
    Show(message, errorColor);
}

void FeedbackManager::SuccessMessage(std::string_view message) {
    Show(message, successColor);
}

void FeedbackManager::InformativeMessage(std::string_view message) {
    Show(message, infoColor);
}

void FeedbackManager::Show(std::string_view message, Colour colour) {
    // The previous message's timer has to go first, or it would hide this one early: a message 2
    // seconds after another would vanish after 1.
    StopAllRoutines();
    feedbackBackground->tint = colour;
    feedbackText->SetLiteral(message);
    feedbackPanel->SetActive(true);
    StartRoutine(HideLater());
}

Routine FeedbackManager::HideLater() {
    // A message that replaces another leaves this true throughout, since the stopped timer never
    // reaches its last line.
    isRunning = true;
    co_await Seconds(kToastSeconds);
    feedbackPanel->SetActive(false);
    feedbackText->SetText("");
    isRunning = false;
}

}  // namespace railhead
