#pragma once

#include <string>
#include <vector>

#include "engine/core/instance.h"
#include "game/common/sound.h"
#include "online/objects/network_behaviour.h"

namespace railhead {

namespace ui {
class Image;
class Text;
class Widget;
}  // namespace ui
class BezierPath;
class CountdownTimer;
class PayloadUI;

/// The payload mode, on the cart. Blue pushes it toward the path's end and Red toward its start. The cart's
/// owner moves it and declares an arrival; the master declares the result when time runs out.
class PayloadManager : public NetworkBehaviour {
public:
    /// This scene's match has begun. False in a scene without a cart.
    static bool payloadActivated();

    Ref<BezierPath> path;
    Ref<CountdownTimer> preMatchTimer;
    /// The parent of its `Text` is the whole clock.
    Ref<CountdownTimer> matchTimer;
    Sound3D soundLayer;

    Ref<PayloadUI> payloadUI;
    Ref<Object> countdownBubble;
    Ref<Object> countdownBubbleGUI;
    Ref<ui::Image> payloadBubble;
    Ref<ui::Text> payloadBubbleText;
    Ref<Object> payloadBlockedBubble;
    /// Slides along its parent, the HUD's track.
    Ref<ui::Widget> payloadSlider;
    Ref<ui::Image> leftProgress;
    Ref<ui::Image> rightProgress;
    std::vector<Ref<Object>> randomExplosions;
    Ref<Object> payloadBomb;

    int redPlayers = 0;
    int bluePlayers = 0;
    float distanceTravelled = 0;
    /// The cart's path time as the local team sees it: 1 is its own goal.
    float payloadProgress = 0.5f;
    /// From -100 to 100; positive is toward the local team's goal.
    int progressPercentageInt = 0;
    bool payloadBlocked = false;
    /// The progress bubble is faint while nobody moves the cart.
    float bubbleAlpha = 1;
    /// The match has ended here, in whichever way.
    bool hasPayloadReachedPathEnd = false;

    /// Ends the match with a result that another client has declared.
    void _CheckIfWon(const std::string& winner, int progress);

private:
    void OnCreate() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override { TakeOverIfSilent(other); }
    void OnTriggerExit(Collider& other) override { TakeOverIfSilent(other); }
    void DeclareCalls(CallTable& calls) const override;
    void WriteState(StateWriter& state) override;
    void ReadState(StateReader& state) override;

    void OnPreMatchExpired();
    void OnMatchStarted();
    void OnMatchExpired();
    Routine CountPlayers();
    void MeasureDistance();
    void ShowProgress();
    void ShowBlocked();
    void Drive();
    void PlayEngine(bool play);
    void CheckResult();
    void Declare(const std::string& winner);
    void End(const std::string& winner);
    Routine Explode();
    void PlayExplosionSound();
    void TakeOverIfSilent(const Collider& other);
    /// The clock: the parent of the match timer's text.
    Ref<Object> ClockDisplay() const;
    void ShowMatchPhase();

    /// The scene's manager, for `payloadActivated`.
    static constexpr Instance<PayloadManager> current_{};

    bool activated_ = false;
    bool canPayloadMoveForward = false;
    bool canPayloadMoveBackward = false;
    bool payloadBlockedStarted = false;
    bool playingMoveSound = false;
    bool matchTimerExpired = false;
    bool matchTimerStarted = false;
    double lastMessageTime = 0;
};

}  // namespace railhead
