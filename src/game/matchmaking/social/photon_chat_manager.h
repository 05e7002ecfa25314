#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "protocol/realtime.h"

namespace railhead {

namespace protocol::api {
struct Friend;
}
struct ChatChannel;
class ChatClient;
class FriendUI;
class InvitationUI;

/// What the chat connection is set up with.
struct ChatAppSettings {
    std::string appIdChat = "railhead-chat";
};

/// The player's connection to the chat: friends' presence, the party's private messages, and the channels of
/// the in-match chat. A party message is one fixed text sent to one player by user id.
class PhotonChatManager : public Behaviour {
public:
    static constexpr Instance<PhotonChatManager> instance{};

    // The party's words. Peers match them exactly: never change one.
    static constexpr std::string_view invite = "invite";
    static constexpr std::string_view joined = "joined";
    static constexpr std::string_view left = "left";
    static constexpr std::string_view leave = "leave";
    static constexpr std::string_view follow = "follow";
    static constexpr std::string_view kick = "kick";
    static constexpr std::string_view cache = "cache";
    static constexpr std::string_view finished = "finished";
    static constexpr std::string_view updateFriends = "update_friends";
    static constexpr std::string_view updateLeader = "update_leader";
    static constexpr std::string_view updateLeadership = "update_leadership";
    static constexpr std::string_view blueTeam = "blue_team";
    static constexpr std::string_view redTeam = "red_team";
    static constexpr std::string_view switchTeam = "switch_team";
    static constexpr std::string_view mapVote = "map_vote";

    ChatAppSettings chatAppSettings;
    std::string appVersion;
    std::string region = "eu";
    /// Shown while there are no friends.
    Ref<Object> placeholder;
    /// Each builds a friend's row, with a `FriendUI` on the returned object, as a child of the given parent.
    std::function<Object&(Object& parent)> friendTemplate;
    /// Builds an invitation's row, with an `InvitationUI`, as a child of `invitationList`.
    std::function<Object&(Object& parent)> invitationTemplate;
    Ref<Object> invitationList;
    std::string playerUserId;
    /// In the order of the friend list.
    std::vector<std::string> friendsUserIDs;
    Ref<Object> onlinePanel;
    Ref<Object> offlinePanel;
    std::map<std::string, Ref<FriendUI>, std::less<>> ActiveFriendsUIs;
    /// By sender: one each.
    std::map<std::string, Ref<InvitationUI>, std::less<>> ActiveInvitationUIs;
    bool isConnected = false;
    /// A channel has new lines, for the in-match chat to show.
    Event<ChatChannel&> channelMessage;

    // The connection and the channels.
    void Connect();
    void Disconnect();
    void Subscribe(const std::string& channel);
    void Unsubscribe(const std::string& channel);
    void PublishMessage(const std::string& channel, const std::string& message);
    bool IsFriend(std::string_view userId) const;

    // The party's messages.
    void SendJoined(const std::string& target) { SendChatMessage(target, joined); }
    void SendLeft(const std::string& target) { SendChatMessage(target, left); }
    void SendLeave(const std::string& target) { SendChatMessage(target, leave); }
    void SendFollow(const std::string& target) { SendChatMessage(target, follow); }
    void SendKick(const std::string& target) { SendChatMessage(target, kick); }
    void SendCache(const std::string& target) { SendChatMessage(target, cache); }
    void SendFinished(const std::string& target) { SendChatMessage(target, finished); }
    void SendUpdateFriends(const std::string& target) { SendChatMessage(target, updateFriends); }
    void SendUpdateLeader(const std::string& target) { SendChatMessage(target, updateLeader); }
    void SendUpateLeadership(const std::string& target) { SendChatMessage(target, updateLeadership); }
    void SendSetToBlueTeam(const std::string& target) { SendChatMessage(target, blueTeam); }
    void SendSetToRedTeam(const std::string& target) { SendChatMessage(target, redTeam); }
    void SendSwitchTeam(const std::string& target) { SendChatMessage(target, switchTeam); }
    void SendCallMapVoteEvent(const std::string& target) { SendChatMessage(target, mapVote); }
    /// Not delivered, and not tried again, while the chat is down. An empty text is not sent.
    void SendChatMessage(const std::string& target, std::string_view input);

    // Friends and invitations.
    void GetFriends(const std::vector<protocol::api::Friend>& friends);
    void RemoveFriendUI(const std::string& userId);
    void OnFriendJoined(const std::string& friendId);
    void OnFriendLeft(const std::string& friendId);
    void OnFriendOnline(const std::string& friendId);
    void InviteFriend(const std::string& friendId);
    void RemoveInvitationUI(const std::string& sender);
    void DeleteInvitationUIs();

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void OnConnected();
    void OnChatDisconnected(protocol::DisconnectCause cause);
    void OnStatusUpdate(const std::string& user, int status);
    void OnGetMessages(const std::string& channelName);
    void OnPrivateMessage(const std::string& sender, const std::string& message);
    /// Obeys a peer's party message, if it comes from whom that message may come from.
    void Obey(const std::string& sender, const std::string& message);
    void SendInvite(const std::string& target, const std::string& roomName);
    void CreateFriendUI(const protocol::api::Friend& friendRecord);
    void CreateInvitationUI(const std::string& sender, const std::string& roomName);
    Routine _Reconnect();

    ChatClient* chatClient = nullptr;
    bool hungUp_ = false;
};

}  // namespace railhead
