/*
 * Starts, with the object, a routine that ends without sending anything.
 */
#include "game/backend/gateway/error_logs.h"

namespace railhead {

void ErrorLogs::Start() {
    StartRoutine(SendErrorData());
}

Routine ErrorLogs::SendErrorData() {
    co_return;
}

}  // namespace railhead
