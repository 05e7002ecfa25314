#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace railhead {

namespace ui {
class Text;
class TextField;
}  // namespace ui
struct ChatChannel;

/// The text chat of a match: the local team's channel for the team, "all" for everybody. A message to
/// everybody is typed with a leading "/". The panel holds the match's whole log; while it is closed, new
/// lines show for a while on the overlay.
class ChatManager : public Behaviour {
public:
    static constexpr Instance<ChatManager> instance{};

    static constexpr std::string_view all = "all";
    /// How long the overlay stays after the latest line, in seconds.
    static constexpr float kOutputSeconds = 3;

    /// Lines are appended, never removed.
    Ref<ui::Text> channelText;
    Ref<ui::Text> outputText;
    Ref<Object> chatPanel;
    Ref<Object> outputPanel;
    Ref<ui::TextField> inputField;
    /// The local team's name, which is also its channel's; empty until it is known.
    std::string team;
    bool isOutputActive = false;

    /// Joins the local team's channel and "all", once the local team is known.
    void StartAfterTeamJoin();
    /// Sends what the field holds when Enter ended its editing.
    void OnEnterSend();
    void OnClickSend();
    void ToggleChat();
    void CloseChat();
    /// Shows the channel's new lines, and clears them. Lines of a sender outside the room, or without a team,
    /// are dropped.
    void GetMessages(ChatChannel& channel);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Send();
    void ShowOutput(const std::string& line);
    Routine _HideOutput();
    /// The channels joined, left again when the match's scene ends.
    void Leave();

    std::string joinedTeam_;
};

}  // namespace railhead
