#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace railhead {

namespace ui {
class Text;
}

/// A party invitation that the player may take up or turn down.
class InvitationUI : public Behaviour {
public:
    Ref<ui::Text> text;
    /// The party room to join.
    std::string room;
    /// The inviter's user id.
    std::string sender;

    void Accept();
    void Deline();

private:
    void OnDestroy() override;
    void Remove();
};

}  // namespace railhead
