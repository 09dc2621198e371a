#pragma once

#include <cstdint>

#include "base/guid.h"
#include "serialization/layouts/user_profile.h"

namespace ironwake {

// Makes the state of a player who has never played. The modules fill it in when a core is built over it.
class DefaultStateFactory {
public:
    virtual ~DefaultStateFactory() = default;

    virtual int32_t StateVersion() const { return 0; }

    UserProfile MakeDefaultState(const Guid& userId) const {
        UserProfile state;
        state.UserId = userId.ToBytes();
        state.Version = StateVersion();
        return state;
    }
};

}  // namespace ironwake
