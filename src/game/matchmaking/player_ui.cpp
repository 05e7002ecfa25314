#include "game/matchmaking/player_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/community/grade_badge.h"

namespace railhead {

std::string PlayerUI::PlayerName() const {
    return nameText->GetText();
}

std::string PlayerUI::PlayerRank() const {
    return rankText->GetText();
}

void PlayerUI::SetGrade(int grade) {
    ShowGrade(*gradeImage, grade);
}

}  // namespace railhead
