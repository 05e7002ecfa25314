#include "game/matchmaking/player_ui.h"

#include <algorithm>
#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/community/player_profile_manager.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/frontend/localization/localization_manager.h"
#include "game/matchmaking/social/photon_chat_manager.h"

namespace railhead {
namespace {

constexpr int kHighestGrade = 10;

/// The badge's colour for each grade where no picture is set: bronze, then silver, then gold.
constexpr std::array<Colour, kHighestGrade + 1> kGradeColours{
    Colour::Hex(0xB98656), Colour::Hex(0xC9925F), Colour::Hex(0xD9A06A), Colour::Hex(0xAEB3BE),
    Colour::Hex(0xC5C9D3), Colour::Hex(0xDCE0E8), Colour::Hex(0xE9C46A), Colour::Hex(0xF2B134),
    Colour::Hex(0xF7C948), Colour::Hex(0xFFD86B), Colour::Hex(0xFFF1B8),
};

}  // namespace

std::string PlayerUI::PlayerName() const {
    return nameText->GetText();
}

std::string PlayerUI::PlayerRank() const {
    return rankText->GetText();
}

void PlayerUI::SetGrade(int grade) {
    const auto index = static_cast<std::size_t>(std::clamp(grade, 0, kHighestGrade));
    gradeImage->tint = kGradeColours[index];
    if (!PlayerProfileManager::instance) return;
    const std::string& picture = PlayerProfileManager::instance->gradeSprites[index];
    if (picture.empty()) return;
    gradeImage->picture = picture;
    gradeImage->tint = kWhite;
}

void PlayerUI::KickPlayerPopUp() {
    if (!PopUpManager::instance) return;
    PopUpManager::instance->Ask(*this, {.heading = Localize("friends_kick_heading"),
                                        .body = Localize("friends_kick_body"),
                                        .confirmLabel = Localize("friends_confirm"),
                                        .onConfirm = [this] { KickPlayer(); }});
}

void PlayerUI::KickPlayer() {
    if (PhotonChatManager::instance) PhotonChatManager::instance->SendKick(PlayerId);
}

void PlayerUI::TransferLeadershipPopUp() {
    if (!PopUpManager::instance) return;
    PopUpManager::instance->Ask(*this, {.heading = Localize("friends_transfer_heading"),
                                        .body = Localize("friends_transfer_body"),
                                        .confirmLabel = Localize("friends_confirm"),
                                        .onConfirm = [this] { TransferLeadership(); }});
}

void PlayerUI::TransferLeadership() {
    if (PhotonChatManager::instance) PhotonChatManager::instance->SendUpateLeadership(PlayerId);
}

void PlayerUI::ToggleMyProfile() {
    if (PlayerProfileManager::instance)
        PlayerProfileManager::instance->SetPlayerProfile(PlayerName(), PlayerRank(), PlayerId);
}

}  // namespace railhead
