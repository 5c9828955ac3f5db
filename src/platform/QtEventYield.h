#pragma once
#include "EventYield.h"

namespace platform {

// Processes pending Qt events; with none pending, waits for one for at most about 10 ms.
class QtEventYield final : public EventYield {
public:
    void Yield() override;
};

// Delivers the events already waiting (presses and keys included) without waiting for more. A
// control that disables itself for a long run calls it before it enables itself again: a press made
// meanwhile then meets the control still disabled, as the official saw it, instead of waiting in
// the queue and reaching it once it is enabled.
void DeliverPendingEvents();

}  // namespace platform
