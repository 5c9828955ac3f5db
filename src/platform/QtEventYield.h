#pragma once
#include "EventYield.h"

namespace platform {

// Processes pending Qt events; with none pending, waits for one for at most about 10 ms.
class QtEventYield final : public EventYield {
public:
    void Yield() override;
};

}  // namespace platform
