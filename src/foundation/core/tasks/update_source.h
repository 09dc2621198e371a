#pragma once

#include "base/event.h"

namespace ironwake {

// The frame loop, as an object that is no scene component sees it.
class IUpdateProvider {
public:
    virtual ~IUpdateProvider() = default;

    Event<> OnUpdate;
};

}  // namespace ironwake
