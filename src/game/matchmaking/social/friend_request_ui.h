#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

namespace ui {
class Text;
}

/// A friend request's row in the inbox. Its name is also the inbox's key for it.
class FriendRequestUI : public Behaviour {
public:
    Ref<ui::Text> friendText;

    /// True opens the friends list; either way the row goes.
    void OnClick(bool state);
};

}  // namespace railhead
