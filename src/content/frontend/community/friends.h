#pragma once

namespace railhead {

struct Shell;
class MessageManager;
class PhotonChatManager;

/// The friends list: friends by presence, their requests and invitations, and a field to add one.
PhotonChatManager& BuildFriendsList(const Shell& shell, MessageManager& inbox);

}  // namespace railhead
