#include "game/match/player/view/player_name_tag.h"

#include "engine/ui/text.h"

namespace railhead {

void PlayerNameTag::SetNickNameText(const std::string& name) {
    myName = name;
    // A name is whatever its player typed: tags in it are shown, never obeyed.
    if (nickname) nickname->SetLiteral(name);
}

}  // namespace railhead
