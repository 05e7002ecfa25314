#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

namespace ui {
class Text;
}

/// A friend request's row in the inbox.
// PENDING(social)
class FriendRequestUI : public Behaviour {
public:
    Ref<ui::Text> friendText;
};

}  // namespace railhead
