/*
 * Carries the typed lines of a match between the input field, the chat connection and two views,
 * the log and the overlay. StartAfterTeamJoin joins the channels and must run before a team line
 * can be sent, since Send addresses the channel named by team. Incoming lines arrive through the
 * connection's channelMessage event in GetMessages, which colours them by the sender's team, adds
 * them to the log and hands them to ShowOutput. A named routine hides the overlay again.
 */
#include "game/matchmaking/social/chat_manager.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/frontend/menu/visibility.h"
#include "game/match/game_manager.h"
#include "game/match/game_menu_manager.h"
#include "game/matchmaking/social/photon_chat_manager.h"
#include "online/chat/chat_client.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

constexpr char kHideRoutine[] = "HideOutput";
// The lines' colours: one's own, the team's, the other team's, and the text of a line to everybody.
constexpr Colour kOwnColour = Colour::Hex(0x7CC24E);
constexpr Colour kTeamColour = Colour::Hex(0x3FA7F5);
constexpr Colour kEnemyColour = Colour::Hex(0xF0483E);
constexpr Colour kAllColour = Colour::Hex(0xF2A03C);

PhotonChatManager* Connection() {
    return PhotonChatManager::instance.Get();
}

}  // namespace

void ChatManager::OnCreate() {
    if (!instance) instance = this;
    if (PhotonChatManager* chat = Connection())
        chat->channelMessage.Subscribe(*this, &ChatManager::GetMessages);
}

void ChatManager::OnDestroy() {
    if (PhotonChatManager* chat = Connection()) chat->channelMessage.Unsubscribe(*this);
    Leave();
    if (instance == this) instance = nullptr;
}

void ChatManager::StartAfterTeamJoin() {
    team = std::string(TeamName(GameManager::LocalTeam()));
    if (PhotonChatManager* chat = Connection()) {
        // A team changed since the last join leaves the old team's channel behind.
        if (!joinedTeam_.empty() && joinedTeam_ != team) chat->Unsubscribe(joinedTeam_);
        chat->Subscribe(team);
        chat->Subscribe(std::string(all));
        // Kept apart from team, because Leave and the next join must drop the channel that was
        // really joined, whatever team says by then.
        joinedTeam_ = team;
    }
    if (channelText) channelText->SetText("");
    if (outputText) outputText->SetText("");
}

void ChatManager::Leave() {
    PhotonChatManager* chat = Connection();
    // An empty joinedTeam_ means that nothing is joined, so a second Leave sends nothing.
    if (joinedTeam_.empty() || !chat) return;
    chat->Unsubscribe(joinedTeam_);
    chat->Unsubscribe(std::string(all));
    log::Info("Left the chat channels {} and {}", joinedTeam_, all);
    joinedTeam_.clear();
}

void ChatManager::OnEnterSend() {
    Send();
}

void ChatManager::OnClickSend() {
    if (inputField) Send();
}

void ChatManager::Send() {
    if (!inputField) return;
    // The text is copied before the field is emptied. The field is emptied even when there is no
    // connection or no team, and the line is then gone.
    const std::string message = inputField->GetText();
    inputField->SetText("");
    if (message.empty()) return;
    PhotonChatManager* chat = Connection();
    if (!chat) return;
    // The slash stays in the published text, because GetMessages tells a line to everybody by it:
    // "/gg" goes out whole and shows as "(All) name : gg".
    if (message.front() == '/') return chat->PublishMessage(std::string(all), message);
    if (!team.empty()) chat->PublishMessage(team, message);
}

void ChatManager::ToggleChat() {
    // When the game menu holds this same panel, the menu does the switching; the state is read
    // back from the panel afterwards.
    if (GameMenuManager::instance && GameMenuManager::instance->chatPanel == chatPanel) {
        GameMenuManager::instance->ToggleChat();
    } else {
        Show(chatPanel, !IsShown(chatPanel));
    }
    if (!IsShown(chatPanel)) return;
    // The log has every line: the overlay has nothing left to say.
    StopRoutine(kHideRoutine);
    Show(outputPanel, false);
    if (outputText) outputText->SetText("");
    // The stopped routine does not reach its own last lines, so its flag is put back here.
    isOutputActive = false;
    if (inputField) inputField->BeginEditing();
}

void ChatManager::CloseChat() {
    if (IsShown(chatPanel)) ToggleChat();
}

void ChatManager::GetMessages(ChatChannel& channel) {
    RoomsClient& rooms = Rooms();
    // Outside a room there is no local team, and no sender is found either, so all waiting lines
    // are dropped.
    const Team localTeam = rooms.InRoom() ? rooms.LocalPlayer().GetTeam() : Team::None;
    for (const ChatLine& message : channel.lines) {
        const Ref<RoomPlayer> sender =
            rooms.InRoom() ? rooms.CurrentRoom().FindUser(message.sender) : nullptr;
        if (!sender || sender->GetTeam() == Team::None) {
            log::Warning("Dropped a line on {} from {}, who plays in no team of this room", channel.name,
                         message.sender);
            continue;
        }
        // The local player is tested first, since that sender also matches the local team and
        // would otherwise get the team's colour.
        const Colour colour = sender->IsLocal()                ? kOwnColour
                              : sender->GetTeam() == localTeam ? kTeamColour
                                                               : kEnemyColour;
        const std::string name = ui::Literal(sender->Nickname());
        std::string line;
        if (!message.text.empty() && message.text.front() == '/') {
            line = ui::Coloured("(All) " + name, colour) + " : " +
                   ui::Coloured(ui::Literal(std::string_view(message.text).substr(1)), kAllColour) + "\n";
        } else {
            line = ui::Coloured(name, colour) + " : " + ui::Literal(message.text) + "\n";
        }
        if (channelText) channelText->SetText(channelText->GetText() + line);
        ShowOutput(line);
    }
    // Dropped lines go too, so a second call with the same channel adds nothing to the log.
    channel.lines.clear();
}

void ChatManager::ShowOutput(const std::string& line) {
    if (IsShown(chatPanel)) return;
    // Each line starts the wait afresh: with lines at 0 and 2 seconds the overlay closes at 5, not
    // at 3, and shows both until then.
    StopRoutine(kHideRoutine);
    Show(outputPanel, true);
    if (outputText) outputText->SetText(outputText->GetText() + line);
    StartRoutine(kHideRoutine, _HideOutput());
}

Routine ChatManager::_HideOutput() {
    isOutputActive = true;
    co_await Seconds(kOutputSeconds);
    Show(outputPanel, false);
    if (outputText) outputText->SetText("");
    isOutputActive = false;
}

}  // namespace railhead
