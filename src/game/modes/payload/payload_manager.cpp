/*
 * Runs a cart that two teams push along a bezier path. The clients count the players around it and
 * work out progress from their own team's side, but only the cart's owner moves it and sends the
 * blocked flag and progress. Reaching an end of the path, or running out of time, leads through
 * CheckResult to Declare, which sends the winner to the other clients' _CheckIfWon. Both ways meet
 * in End, and hasPayloadReachedPathEnd, set before it, lets the match end only once on a client.
 */
#include "game/modes/payload/payload_manager.h"

#include <fmt/format.h>

#include <cmath>

#include "base/log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/navigation/bezier_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/frontend/menu/visibility.h"
#include "game/match/audio/audio_manager.h"
#include "game/match/colour_reference.h"
#include "game/match/countdown_timer.h"
#include "game/match/ultimate_manager.h"
#include "game/modes/match_clock.h"
#include "game/modes/payload/payload_ui.h"
#include "game/modes/results/game_over.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

/// Those within it push or block the cart.
constexpr float kCartReach = 3;
constexpr float kCountInterval = 0.25f;
/// Path units a second: a base pace, and as much again for each pusher.
constexpr float kBaseSpeed = 0.1f;
constexpr float kSpeedPerPusher = 0.1f;
/// A bubble is faint while nobody moves the cart.
constexpr float kIdleBubbleAlpha = 0.4f;
/// After this long without a word from the cart's owner, a player at the cart may take it over.
constexpr double kOwnerSilence = 3;
constexpr float kExplosionSpread = 0.75f;
constexpr float kExplosionLowest = 0.5f;
constexpr float kExplosionHighest = 1;
constexpr float kExplosionTurn = 75;
constexpr float kShortestExplosionGap = 0.2f;
constexpr float kLongestExplosionGap = 0.4f;
/// The explosion after which the bomb on the cart is gone.
constexpr std::size_t kBombExplosion = 3;

Team LocalTeam() {
    return Rooms().LocalPlayer().GetTeam();
}

int CountOn(Vec3 centre, Layer layer) {
    return static_cast<int>(
        Use<Physics>().OverlapSphere(centre, kCartReach, QueryFilter(LayerMask{layer})).size());
}

Colour WithAlpha(Colour colour, float alpha) {
    colour.a = alpha;
    return colour;
}

}  // namespace

bool PayloadManager::payloadActivated() {
    return current_ && current_->activated_;
}

void PayloadManager::OnCreate() {
    current_ = this;
    activated_ = false;
    // Done before Start sets a countdown going, so that its events find the handlers in place.
    match_clock::Subscribe(*this, preMatchTimer.Get(), matchTimer.Get(),
                           {.preMatchExpired = [this] { OnPreMatchExpired(); },
                            .matchStarted = [this] { OnMatchStarted(); },
                            .matchUpdated = [this] { match_clock::ShowLength(*matchTimer); },
                            .matchExpired = [this] { OnMatchExpired(); }});
}

void PayloadManager::DeclareCalls(CallTable& calls) const {
    // The cart's owner declares an arrival and the master a time-out; a role held a moment ago still counts.
    calls.Add<&PayloadManager::_CheckIfWon>("_CheckIfWon", From::OwnerOrMaster);
}

void PayloadManager::Start() {
    if (matchTimer && matchTimer->Text) Show(ClockDisplay(), false);
    if (!path) return;
    Show(countdownBubble, true);
    Show(countdownBubbleGUI, true);
    if (payloadBubble) payloadBubble->SetVisible(false);
    Show(payloadBlockedBubble, false);

    // The middle of the path is 0% for both teams. The cart must stand there before
    // MeasureDistance reads its position.
    GetObject().SetPosition(path->Curve().PointAtTime(0.5f));
    MeasureDistance();
    path->changed.Subscribe(*this, &PayloadManager::MeasureDistance);
    StartRoutine(CountPlayers());
    match_clock::Start(preMatchTimer.Get(), *matchTimer);
}

Ref<Object> PayloadManager::ClockDisplay() const {
    return matchTimer ? match_clock::Display(*matchTimer) : Ref<Object>();
}

void PayloadManager::ShowMatchPhase() {
    Show(countdownBubble, false);
    Show(countdownBubbleGUI, false);
    // A blocked cart shows its own bubble instead, so the usual one stays hidden until ShowBlocked
    // swaps them back.
    if (payloadBubble && !payloadBlockedStarted) payloadBubble->SetVisible(true);
    // Lets CountPlayers go on from its wait; until then the counts stay as they were and nobody
    // can push.
    activated_ = true;
}

void PayloadManager::OnPreMatchExpired() {
    ShowMatchPhase();
    matchTimer->StartTimer();
    matchTimerStarted = true;
}

void PayloadManager::OnMatchStarted() {
    Show(ClockDisplay(), true);
    ShowMatchPhase();
}

void PayloadManager::OnMatchExpired() {
    // A win by arrival stands, even if the time runs out afterwards.
    if (hasPayloadReachedPathEnd) return;
    // Must be set before CheckResult, which otherwise decides only at 100 or -100.
    matchTimerExpired = true;
    log::Info("match timer expired");
    CheckResult();
}

Routine PayloadManager::CountPlayers() {
    while (!activated_) co_await NextFrame();
    while (true) {
        co_await Seconds(kCountInterval);
        const Vec3 centre = GetObject().Position();
        redPlayers = CountOn(centre, layers::kRed);
        bluePlayers = CountOn(centre, layers::kBlue);
        // Blue pushes forward and red backward, each only without the other: two blue and no red
        // move the cart, two blue and one red hold it.
        canPayloadMoveForward = bluePlayers >= 1 && redPlayers == 0;
        canPayloadMoveBackward = redPlayers >= 1 && bluePlayers == 0;
        co_await NextFrame();
    }
}

void PayloadManager::MeasureDistance() {
    distanceTravelled = path->Curve().ClosestDistance(GetObject().Position());
}

void PayloadManager::FixedUpdate() {
    // Without a team there is no side to measure progress from, and after the end the cart is no
    // longer driven.
    if (!path || LocalTeam() == Team::None || hasPayloadReachedPathEnd) return;
    // Sets the progress that CheckResult reads, so it comes first; a move made by Drive below
    // counts from the next step.
    ShowProgress();
    if (IsMine()) {
        Drive();
        // Worked out by the owner alone; the other clients get it through ReadState.
        payloadBlocked = bluePlayers >= 1 && redPlayers >= 1;
        CheckResult();
        if (hasPayloadReachedPathEnd) return;
    }
    ShowBlocked();
}

void PayloadManager::ShowProgress() {
    const float time = path->Curve().ClosestTime(GetObject().Position());
    // Each team sees its own gain as positive. At time 0.75 blue has 0.75, which makes 50%, and
    // red has 0.25, which makes -50%.
    payloadProgress = LocalTeam() == Team::Red ? 1 - time : time;
    if (payloadSlider) payloadSlider->box.anchor = ui::Anchor::At(payloadProgress, 0.5f).Centred();
    if (leftProgress) leftProgress->fillAmount = payloadProgress;
    if (rightProgress) rightProgress->fillAmount = 1 - payloadProgress;
    // The cast cuts towards zero: 99.5 gives 99, so 100 takes the full length of the path, and
    // anything less than 1% either way shows as 0.
    progressPercentageInt = static_cast<int>((payloadProgress - 0.5f) * 200);

    bubbleAlpha = canPayloadMoveForward || canPayloadMoveBackward ? 1 : kIdleBubbleAlpha;
    if (!payloadBubble) return;
    const Ref<ColourReference> colours = ColourReference::instance.Get();
    if (progressPercentageInt >= 1 && colours) {
        payloadBubble->tint = WithAlpha(colours->TeamColour, bubbleAlpha);
    } else if (progressPercentageInt <= -1 && colours) {
        payloadBubble->tint = WithAlpha(colours->EnemyColour, bubbleAlpha);
    } else {
        payloadBubble->tint = kWhite;
    }
    if (!payloadBubbleText) return;
    payloadBubbleText->style.colour = progressPercentageInt == 0 ? kBlack : kWhite;
    payloadBubbleText->SetText(fmt::format("{}%", progressPercentageInt));
}

void PayloadManager::Drive() {
    int pushers = 0;
    float direction = 0;
    if (canPayloadMoveForward) {
        pushers = bluePlayers;
        direction = 1;
    } else if (canPayloadMoveBackward) {
        pushers = redPlayers;
        direction = -1;
    }
    // Nobody at the cart and both teams at it come to the same: it stands.
    if (pushers == 0) {
        PlayEngine(false);
        return;
    }
    const BezierCurve& curve = path->Curve();
    // Three pushers give 0.1 + 0.3 = 0.4 path units a second.
    const float speed = kBaseSpeed + kSpeedPerPusher * static_cast<float>(pushers);
    // Measured from where the cart stands rather than from the last distanceTravelled, so a client
    // that has just become the owner goes on from there.
    distanceTravelled = curve.ClosestDistance(GetObject().Position()) + direction * speed * DeltaTime();
    GetObject().SetPosition(curve.PointAtDistance(distanceTravelled));
    GetObject().SetRotation(curve.RotationAtDistance(distanceTravelled));
    PlayEngine(true);
}

void PayloadManager::PlayEngine(bool play) {
    // Drive calls this at each step, so only a change reaches the sound. Without an AudioManager
    // the flag stays as it was, and the next call tries again.
    if (play == playingMoveSound || !AudioManager::instance) return;
    playingMoveSound = play;
    if (play) {
        AudioManager::instance->Play3DSound(soundLayer, GetObject(), AudioManager::instance->engineSound,
                                            true);
    } else {
        AudioManager::instance->Stop3DSound(soundLayer);
    }
}

void PayloadManager::ShowBlocked() {
    if (payloadBlocked == payloadBlockedStarted) return;
    payloadBlockedStarted = payloadBlocked;
    Show(payloadBlockedBubble, payloadBlocked);
    if (payloadBubble) payloadBubble->SetVisible(!payloadBlocked);
    if (payloadBlocked) PlayEngine(false);
}

void PayloadManager::CheckResult() {
    const int progress = progressPercentageInt;
    const std::string own(TeamName(LocalTeam()));
    const std::string other(TeamName(OpponentOf(LocalTeam())));
    // A full path decides at any time, a partial one only once the time is up: then 1 or more wins
    // for the own team, -1 or less for the other, and 0 is a draw. On a red client, -30 at the end
    // declares blue, just as 30 does on a blue one.
    if (progress == 100 || (progress >= 1 && matchTimerExpired)) {
        Declare(own);
    } else if (progress == -100) {
        Declare(other);
    } else if (!matchTimerExpired) {
        return;
    } else if (progress <= -1) {
        Declare(other);
    } else {
        Declare(kDraw);
    }
}

void PayloadManager::Declare(const std::string& winner) {
    const int progress = progressPercentageInt;
    Call<&PayloadManager::_CheckIfWon>(Target::Others, winner, progress);
    hasPayloadReachedPathEnd = true;
    if (payloadBubble) payloadBubble->tint.a = 1;
    if (matchTimer) matchTimer->StopTimer();
    PlayEngine(false);
    if (Rooms().InRoom()) {
        Room& room = Rooms().CurrentRoom();
        // The first result is kept: nothing is written once the room has a winner, and the second
        // list names that property as still unset.
        if (!room.HasProperty(kWinnerProperty)) {
            room.SetProperties({{kWinnerProperty, winner}, {kProgressProperty, progress}},
                               {{kWinnerProperty, nullptr}});
        }
    }
    End(winner);
}

void PayloadManager::_CheckIfWon(const std::string& winner, int progress) {
    // An arrival and a time-out may both be declared; the one that comes first counts here.
    if (hasPayloadReachedPathEnd) return;
    const std::string own(TeamName(LocalTeam()));
    const std::string other(TeamName(OpponentOf(LocalTeam())));
    // Tested before the end is marked, so an ignored result leaves the match open for a proper
    // one.
    if (winner.empty() || (winner != own && winner != other && winner != kDraw)) {
        log::Warning("A result for \"{}\" names no side, and is ignored", winner);
        return;
    }
    log::Info("{}", winner == kDraw ? std::string(kDraw) : winner + " wins");
    hasPayloadReachedPathEnd = true;
    if (payloadBubble) payloadBubble->tint.a = 1;
    if (payloadBubbleText) payloadBubbleText->SetText(fmt::format("{}%", progress));
    if (matchTimer) matchTimer->StopTimer();
    PlayEngine(false);
    End(winner);
}

void PayloadManager::End(const std::string& winner) {
    if (GameOver::instance) GameOver::instance->StartGameOver(winner);
    StartRoutine(Explode());
    if (winner == TeamName(LocalTeam()) && UltimateManager::instance)
        UltimateManager::instance->ActivateInfiniteUltimate();
}

Routine PayloadManager::Explode() {
    // A copy, since the routine waits between explosions and the member could change meanwhile.
    const std::vector<Ref<Object>> explosions = randomExplosions;
    for (std::size_t i = 0; i < explosions.size(); ++i) {
        if (!explosions[i]) continue;
        Object& explosion = *explosions[i];
        const Vec3 offset{RandomRange(-kExplosionSpread, kExplosionSpread),
                          RandomRange(kExplosionLowest, kExplosionHighest),
                          RandomRange(-kExplosionSpread, kExplosionSpread)};
        explosion.SetPosition(GetObject().Position() + offset);
        const Vec3 turn{RandomRange(-kExplosionTurn, kExplosionTurn),
                        RandomRange(-kExplosionTurn, kExplosionTurn),
                        RandomRange(-kExplosionTurn, kExplosionTurn)};
        explosion.SetLocalRotation(explosion.LocalRotation() * Euler(turn.x, turn.y, turn.z));
        explosion.SetActive(true);
        if (i + 1 == kBombExplosion) Show(payloadBomb, false);
        PlayExplosionSound();
        co_await Seconds(RandomRange(kShortestExplosionGap, kLongestExplosionGap));
    }
}

void PayloadManager::PlayExplosionSound() {
    if (!AudioManager::instance) return;
    // Only the owner has played the engine, and so has the record's source; the others make it here.
    if (!soundLayer.source) {
        AudioSource& source = GetObject().Add<AudioSource>();
        source.spatialBlend = soundLayer.spatialBlend;
        source.SetVolume(soundLayer.volume);
        source.pitch = soundLayer.pitch;
        // Kept in the record, so the next explosion uses this source and adds no other.
        soundLayer.source = source;
    }
    soundLayer.source->PlayOneShot(RandomClip(AudioManager::instance->explosion));
}

void PayloadManager::TakeOverIfSilent(const Collider& other) {
    if (other.GetObject().tag != tags::kPlayer || !Rooms().InRoom()) return;
    const Ref<NetworkObject> avatar = other.GetObject().GetInParents<NetworkObject>();
    // Only the client whose own player touches the cart asks for it, not everyone who sees the
    // touch.
    if (!avatar || !avatar->IsMine()) return;
    if (Rooms().ServerTime() - lastMessageTime <= kOwnerSilence) return;
    // lastMessageTime is set only by ReadState, so on a client that owns the cart it can grow old
    // without any silence.
    if (OwnerActor() == Rooms().LocalPlayer().Actor()) return;
    GetNetworkObject().TakeOwnership();
}

void PayloadManager::WriteState(StateWriter& state) {
    // ReadState reads in this same order, so the two must be changed together.
    state.Write(payloadBlocked);
    state.Write(progressPercentageInt);
}

void PayloadManager::ReadState(StateReader& state) {
    payloadBlocked = state.ReadBool();
    progressPercentageInt = state.ReadInt();
    lastMessageTime = state.SentAt();
}

}  // namespace railhead
