/*
 * Reports a failure by showing its standard message through the installed dialogs.
 */
#include "Guard.h"

#include "Services.h"

namespace platform {

void ShowStandardFailure(const RuntimeError& e) { services().dialogs->MsgBox(StandardFailureMessage(e)); }

}  // namespace platform
