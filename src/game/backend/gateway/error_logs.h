#pragma once

#include "engine/core/behaviour.h"

namespace railhead {

/// Where the client's own error reports would go to the accounts service; it sends none yet.
class ErrorLogs : public Behaviour {
private:
    void Start() override;
    Routine SendErrorData();
};

}  // namespace railhead
