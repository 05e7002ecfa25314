#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace railhead {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// One backend friend in the friends list: name, level, grade and presence, and what can be done with them.
class FriendUI : public Behaviour {
public:
    std::string FriendId;
    Ref<Object> inviteButton;
    /// Its first child is its face before the tap, its second the face after.
    Ref<Object> acceptButton;
    Ref<Object> declineButton;
    /// Shown on confirmed friends.
    Ref<Object> isFriend;
    Ref<ui::Text> rankText;
    Ref<ui::Text> nameText;
    Ref<ui::Image> statusImage;
    Ref<ui::Image> gradeImage;
    Ref<ui::Image> friendBar;
    bool isOnline = false;
    bool isConfirmed = false;
    /// The friend asked the local player.
    bool isRequestee = false;

    std::string FriendName() const;
    /// Shown as it stands, markup and all.
    void SetFriendName(std::string_view name);
    std::string FriendRank() const;
    void SetFriendRank(std::string_view rank);
    /// The picture of the friend's grade badge.
    std::string FriendGrade() const;
    void SetFriendGrade(int grade);
    bool IsOnline() const { return isOnline; }
    void IsOnline(bool online);

    void FriendStatus(const std::vector<std::string>& tags);
    /// Shows Invite only for a friend who is online and confirmed.
    void ToggleInviteUI(bool toggle);

    void Invite();
    void Accept();
    void Decline();
    void ToggleMyProfile();

private:
    void OnDestroy() override;
    void Relay();

    std::string name_;
};

}  // namespace railhead
