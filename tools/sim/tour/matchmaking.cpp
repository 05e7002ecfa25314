#include <fmt/format.h>

#include "engine/navigation/bezier_path.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "engine/view/camera.h"
#include "game/backend/progress/stats_manager.h"
#include "game/common/scene_names.h"
#include "game/match/game_manager.h"
#include "game/match/player/photon_transform_view_player.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/ultimate_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/social/chat_manager.h"
#include "game/matchmaking/voting/map_voting_manager.h"
#include "game/modes/payload/payload_manager.h"
#include "game/modes/results/scoreboard_manager.h"
#include "harness/road_to_match.h"
#include "online/rooms/rooms_client.h"
#include "sim/tour/chapters.h"
#include "sim/tour/tour.h"

namespace railhead::sim {
namespace {

using namespace std::chrono_literals;

bool CanPlay(harness::GameClient& player) {
    return player.Do([] { return MatchMaking::instance && MatchMaking::instance->playButton->interactable; });
}

void AwaitPlay(harness::GameCluster& game, harness::GameClient& player) {
    if (!game.RunUntil([&] { return CanPlay(player); }, 20s)) throw std::runtime_error("Play never came");
}

Object& Own() {
    return *GameManager::instance->localPlayer;
}

/// The settings over the match, and the editor of the HUD's buttons with the shield's moved and made larger;
/// then the usual layout again.
void TourControlsEditor(Tour& tour, harness::GameCluster& game, harness::GameClient& player) {
    harness::UiDriver hand = player.Ui();
    hand.Press("MatchSettings");
    game.Run(0.5s);
    tour.Show(player, "map_settings");
    hand.Press("EditControls");
    game.Run(0.5s);
    tour.Show(player, "controls_editor");
    hand.Drag("ShieldControl/EditHandle", {-700, -120});
    hand.Drag("ShieldControlSize", {300, 0});
    game.Run(0.3s);
    tour.Show(player, "controls_editor_moved");
    hand.Press("ResetControls");
    hand.Press("Done");
    game.Run(0.5s);
}

/// The scoreboard over the match, and the profile that one of the other side's rows opens.
void TourScoreboard(Tour& tour, harness::GameCluster& game, harness::GameClient& player) {
    harness::UiDriver hand = player.Ui();
    hand.Press("Scoreboard");
    game.Run(0.5s);
    tour.Show(player, "map_scoreboard");
    const Team own = player.Do([] { return Rooms().LocalPlayer().GetTeam(); });
    ui::Button* row = player.Do([&]() -> ui::Button* {
        for (const Ref<ScoreboardUI>& board : player.GetRuntime().FindAll<ScoreboardUI>()) {
            for (const Ref<RoomPlayer>& owner : Rooms().CurrentRoom().Players()) {
                if (owner->UserId() == board->PlayerId && owner->GetTeam() != own)
                    return board->GetObject().Get<ui::Button>().Get();
            }
        }
        return nullptr;
    });
    if (!row) throw std::runtime_error("The scoreboard has no row of the other side");
    hand.Press(*row);
    game.Run(1s);
    tour.Show(player, "map_profile");
    hand.Press("PlayerProfile/Close");
    hand.Press("CloseScoreboard");
    game.Run(0.5s);
}

/// The chat over the match with a few lines of both teams, and then, closed, the overlay with a new line.
void TourChat(Tour& tour, harness::GameCluster& game, harness::GameClient& player,
              const std::vector<harness::GameClient*>& others) {
    const Team own = player.Do([] { return Rooms().LocalPlayer().GetTeam(); });
    harness::GameClient* mate = nullptr;
    harness::GameClient* opponent = nullptr;
    for (harness::GameClient* other : others) {
        harness::GameClient*& slot =
            other->Do([] { return Rooms().LocalPlayer().GetTeam(); }) == own ? mate : opponent;
        if (!slot) slot = other;
    }
    if (!mate || !opponent) throw std::runtime_error("nobody to chat with");
    // The others still have the operator picker over their HUD: their lines go straight to their field.
    const auto say = [&](harness::GameClient& speaker, std::string_view text) {
        if (&speaker == &player) {
            harness::UiDriver hand = player.Ui();
            if (!player.Do([] { return ChatManager::instance->chatPanel->IsActiveSelf(); }))
                hand.Press("Chat");
            hand.Fill("ChatInput", text);
            hand.PressKey(Key::Enter);
        } else {
            speaker.Do([&] {
                ChatManager::instance->inputField->SetText(text);
                ChatManager::instance->OnClickSend();
            });
        }
        game.Run(0.5s);
    };
    say(*opponent, "/Good luck, have fun!");
    say(player, "/You too");
    say(*mate, "I'll take the cart, cover me");
    say(player, "On my way, left flank");
    say(*opponent, "/<b>nice</b> try");
    player.Ui().Fill("ChatInput", "Regroup at the bridge");
    game.Run(0.5s);
    tour.Show(player, "map_chat");
    // Escape in the field closes the chat.
    player.Ui().PressKey(Key::Escape);
    game.Run(0.3s);
    say(*mate, "Cart is moving!");
    tour.Show(player, "map_chat_overlay");
    game.Run(3.5s);
}

/// The player and an opponent face each other by the track, short of the cart, and the player opens fire:
/// pictures from both sides, and of the kill.
void TourFight(Tour& tour, harness::GameCluster& game, harness::GameClient& player,
               const std::vector<harness::GameClient*>& others) {
    const Team own = player.Do([] { return Rooms().LocalPlayer().GetTeam(); });
    harness::GameClient* opponent = nullptr;
    for (harness::GameClient* other : others) {
        if (other->Do([] { return Rooms().LocalPlayer().GetTeam(); }) != own) opponent = other;
    }
    if (!opponent) throw std::runtime_error("nobody to fight");
    const auto [from, to] = player.Do([] {
        const BezierCurve& track = Runtime::Current().Find<BezierPath>()->Curve();
        const float middle = track.Length() / 2;
        return std::pair{track.PointAtDistance(middle - 12), track.PointAtDistance(middle - 4)};
    });
    player.Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(from); });
    opponent->Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(to); });
    game.Run(1s);

    harness::UiDriver hand = player.Ui();
    const Vec2 centre = hand.Find<ui::Widget>("LookStick/Base").ScreenRect().Centre();
    const Vec2 toward = player.Do([&] {
        const Vec3 self = Camera::Main()->WorldToScreen(Own().Position());
        const Vec3 foe = Camera::Main()->WorldToScreen(to);
        return Normalized(Vec2(foe.x - self.x, foe.y - self.y));
    });
    hand.Down(centre);
    hand.Move(centre + toward * 150.0f);
    game.Run(0.6s);
    tour.Show(player, "map_fight");
    tour.Show(*opponent, "map_fight_other_side");
    const auto dead = [&] { return opponent->Do([] { return Own().Get<PlayerHealth>()->dead; }); };
    if (!game.RunUntil(dead, 5s)) throw std::runtime_error("the opponent never fell");
    hand.Up(centre + toward * 150.0f);
    game.Run(0.5s);
    tour.Show(player, "map_kill");

    // As if charged by play: the button glows, and Q sets the rider sparkling.
    player.Do([] { UltimateManager::instance->AddUltimateProgress(UltimateManager::instance->maxProgress); });
    game.Run(0.5s);
    tour.Show(player, "map_ultimate_ready");
    hand.PressKey(Key::Q);
    game.Run(0.5s);
    tour.Show(player, "map_ultimate");
    tour.Show(*opponent, "map_ultimate_other_side");
}

/// Every operator fires at the opponent as a hand would fire it, once normally and once with the ultimate
/// running: a picture in the middle of each shot, and for the sentry launcher of its turret at work.
void TourArsenal(Tour& tour, harness::GameCluster& game, harness::GameClient& player,
                 harness::GameClient& opponent) {
    const auto [from, to] = player.Do([] {
        const BezierCurve& track = Runtime::Current().Find<BezierPath>()->Curve();
        const float middle = track.Length() / 2;
        return std::pair{track.PointAtDistance(middle - 12), track.PointAtDistance(middle - 7.5f)};
    });
    harness::UiDriver hand = player.Ui();
    const Vec2 centre = hand.Find<ui::Widget>("LookStick/Base").ScreenRect().Centre();
    const auto stand = [&] {
        player.Do([&] { Own().Get<PhotonTransformViewPlayer>()->Teleport(from); });
        opponent.Do([&] {
            Own().Get<PhotonTransformViewPlayer>()->Teleport(to);
            Own().Get<PlayerHealth>()->currentHealth = 100;
        });
        game.Run(0.6s);
        return player.Do([&] {
            const Vec3 self = Camera::Main()->WorldToScreen(Own().Position());
            const Vec3 foe = Camera::Main()->WorldToScreen(to);
            return Normalized(Vec2(foe.x - self.x, foe.y - self.y));
        });
    };
    const auto shoot = [&](const harness::Pick& pick, const std::string& screen) {
        const Vec2 toward = stand();
        const bool lob = pick.trigger == harness::Trigger::Lob || pick.trigger == harness::Trigger::Detonate;
        const float drag = pick.trigger == harness::Trigger::Hold       ? 150.0f
                           : pick.trigger == harness::Trigger::Straight ? 250.0f
                           : lob                                        ? 190.0f
                                                                        : 150.0f;
        hand.Down(centre);
        hand.Move(centre + toward * drag);
        game.Run(pick.trigger == harness::Trigger::Hold ? 0.6s : 0.4s);
        if (pick.trigger == harness::Trigger::Hold) {
            tour.Show(player, screen);
            hand.Up(centre + toward * drag);
        } else {
            hand.Up(centre + toward * drag);
            game.Run(lob ? 0.5s : 0.12s);
            if (pick.trigger == harness::Trigger::Detonate) {
                hand.Press("DetonateButton");
                game.Run(0.1s);
            }
            // The turret stands up, turns to its target and fires.
            if (pick.name == "SentryLauncher") game.Run(2.2s);
            tour.Show(player, screen);
        }
        game.Run(1.2s);
    };
    for (const harness::Pick& pick : harness::OperatorPicks()) {
        const std::string name(pick.name);
        if (!harness::OperatorUnavailable(name).empty()) continue;
        player.Do([&] { GameManager::instance->SelectOperator(name); });
        const auto armed = [&] {
            return player.Do([&] {
                const GameManager& manager = *GameManager::instance;
                return manager.localPlayer && manager.localPlayer->Get<PlayerManager>()->weaponPrefab == name;
            });
        };
        if (!game.RunUntil(armed, 5s)) throw std::runtime_error(fmt::format("{} never came", name));
        game.Run(0.5s);
        shoot(pick, fmt::format("arsenal_{}", name));
        player.Do(
            [] { UltimateManager::instance->AddUltimateProgress(UltimateManager::instance->maxProgress); });
        game.Run(0.2s);
        hand.PressKey(Key::Q);
        game.Run(0.3s);
        shoot(pick, fmt::format("arsenal_{}_ultimate", name));
    }
}

/// The player's side wins: the result, the page of the player's own figures once every tile is up, and the
/// menu with the lifetime figures that now count the match.
void TourEnd(Tour& tour, harness::GameCluster& game, harness::GameClient& player,
             const std::vector<harness::GameClient*>& others) {
    const std::string winner(TeamName(player.Do([] { return Rooms().LocalPlayer().GetTeam(); })));
    std::vector<harness::GameClient*> everyone = others;
    everyone.push_back(&player);
    // As every client hears it from the side that brought the cart home.
    for (harness::GameClient* client : everyone)
        client->Do([&] { Runtime::Current().Find<PayloadManager>()->_CheckIfWon(winner, 100); });
    game.Run(1.5s);
    tour.Show(player, "match_result");
    const auto figuresShown = [&] {
        return player.Do([] {
            const std::vector<Ref<Object>>& rows = StatsManager::instance->endGameStats;
            return !rows.empty() && rows.back()->IsActive();
        });
    };
    if (!game.RunUntil(figuresShown, 30s)) throw std::runtime_error("the match figures never showed");
    game.Run(0.5s);
    tour.Show(player, "match_figures");
    player.AwaitScene(scenes::kMatchMaking, 30s);
    game.Run(3s);
    tour.Show(player, "menu_after_match");
}

/// Searching alone, the practice question, and a room that fills up to the map vote and the map.
void TourRoom(Tour& tour) {
    harness::GameCluster game(tour.Stage());
    harness::GameClient& player = game.AddPlayer(tour.Player("Dusty"));
    AwaitPlay(game, player);

    player.Ui().Press("PlayButton");
    tour.Show(player, "voice_question");
    player.Ui().Press("PopUp/Confirm");
    game.Run(4s);
    tour.Show(player, "search_waiting");

    // Drawn too, for the pictures of the fight from the other side.
    const std::vector<harness::GameClient*> others = game.AddPlayers(5, tour.Player());
    for (harness::GameClient* other : others) {
        AwaitPlay(game, *other);
        other->Ui().Press("PlayButton");
        other->Ui().Press("PopUp/Confirm");
    }
    const auto full = [&] {
        return player.Do([] { return Rooms().InRoom() && Rooms().CurrentRoom().PlayerCount() == 6; });
    };
    if (!game.RunUntil(full, 30s)) throw std::runtime_error("the room never filled");
    game.Run(2s);
    tour.Show(player, "room_full");
    const Ref<ui::Button> option =
        player.Do([] { return MapVotingManager::instance->mapSelection01->mapObj; });
    player.Ui().Press(*option);
    tour.Show(player, "room_voted");

    player.AwaitScene(player.Do([] { return MapVotingManager::instance->mapSelection01->SceneName(); }), 20s);
    game.Run(2s);
    // The match opens the operator picker first, with no way back; a pick puts the HUD in its place.
    tour.Show(player, "map_operators");
    player.Ui().Press("WeaponSelection/AssaultRifle");
    game.Run(0.5s);
    tour.Show(player, "map");
    TourChat(tour, game, player, others);
    TourScoreboard(tour, game, player);
    TourControlsEditor(tour, game, player);
    TourFight(tour, game, player, others);
    const Team own = player.Do([] { return Rooms().LocalPlayer().GetTeam(); });
    for (harness::GameClient* other : others) {
        if (other->Do([] { return Rooms().LocalPlayer().GetTeam(); }) != own) {
            TourArsenal(tour, game, player, *other);
            break;
        }
    }
    TourEnd(tour, game, player, others);
}

/// What the menu says when it cannot let the player search.
void TourLobbyNotices(Tour& tour) {
    harness::ClusterSettings settings = tour.Stage();
    settings.host.accounts.content.titleData["play"] = "false";
    harness::GameCluster game(std::move(settings));
    harness::GameClient& player = game.AddPlayer(tour.Player("Dusty"));
    game.Run(3s);
    tour.Show(player, "menu_play_disabled");

    game.KillHost();
    game.Run(12s);
    tour.Show(player, "menu_reconnecting");
}

void TourOldVersion(Tour& tour) {
    harness::ClusterSettings settings = tour.Stage();
    settings.host.accounts.content.titleData["version"] = "2.0";
    harness::GameCluster game(std::move(settings));
    harness::GameClient& player = game.AddPlayer(tour.Player("Dusty"));
    game.Run(3s);
    tour.Show(player, "menu_old_version");
}

/// A party of two friends on the leader's home screen, and the leader's editor of a private game's teams.
void TourParty(Tour& tour) {
    harness::GameCluster game(tour.Stage());
    harness::GameClient& leader = game.AddPlayer(tour.Player("Dusty"));
    harness::GameClient& friend_ = game.AddPlayer(tour.Player("Rosa"));
    leader.Ui().Press("FriendsListButton");
    leader.Ui().Fill("FriendsList/FriendName", friend_.Name());
    leader.Ui().Press("FriendsList/AddFriend");
    friend_.Ui().Press("FriendsListButton");
    if (!game.RunUntil([&] { return friend_.Ui().IsVisible("FriendsList/Friend/Accept"); }))
        throw std::runtime_error("the friend request never came");
    friend_.Ui().Press("FriendsList/Friend/Accept");
    if (!game.RunUntil([&] { return leader.Ui().IsVisible("FriendsList/Online/Friend/Invite"); }))
        throw std::runtime_error("the friend never showed online");
    leader.Ui().Press("FriendsList/Online/Friend/Invite");
    if (!game.RunUntil([&] { return friend_.Ui().IsVisible("FriendsList/Invitation/Join"); }))
        throw std::runtime_error("the invitation never came");
    friend_.Ui().Press("FriendsList/Invitation/Join");
    const auto together = [&] {
        return leader.Do([] { return Rooms().InRoom() && Rooms().CurrentRoom().PlayerCount() == 2; });
    };
    if (!game.RunUntil(together, 20s)) throw std::runtime_error("the party never met");
    if (leader.Ui().IsVisible("FriendsList")) leader.Ui().Press("FriendsListButton");
    // Until the invitation's toast has gone.
    game.Run(6s);
    tour.Show(leader, "party_panel");
    leader.Ui().Press("EditorButton");
    game.Run(2s);
    tour.Show(leader, "party_editor");
}

}  // namespace

void TourMatchmaking(Tour& tour) {
    TourParty(tour);
    TourRoom(tour);
    TourLobbyNotices(tour);
    TourOldVersion(tour);
}

}  // namespace railhead::sim
