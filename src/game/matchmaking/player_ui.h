#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace railhead {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// The row of one player of the party room or the match room.
class PlayerUI : public Behaviour {
public:
    std::string PlayerId;
    Ref<ui::Text> nameText;
    Ref<ui::Text> rankText;
    Ref<ui::Image> gradeImage;
    Ref<Object> partyLeaderIcon;
    Ref<Object> kickButton;
    Ref<Object> transferButton;
    /// Marks the local player's own row.
    Ref<Object> ownMarker;

    std::string PlayerName() const;
    std::string PlayerRank() const;
    /// Any number: a peer may have made it up.
    void SetGrade(int grade);

    void KickPlayerPopUp();
    void TransferLeadershipPopUp();
    void ToggleMyProfile();
    /// The answers to the two questions.
    void KickPlayer();
    void TransferLeadership();
};

}  // namespace railhead
