#pragma once

#include <cstdint>

#include "base/guid.h"
#include "serialization/layouts/user_profile.h"

namespace ironwake {

class Definitions;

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

// The same new player's state, for code that has the tables at hand. It leaves the version at 0.
struct DefaultState {
    static UserProfile CreateDefaultState(const Definitions&, const Guid& userId) {
        UserProfile state;
        state.UserId = userId.ToBytes();
        return state;
    }
};

// Where a state saved before its version was counted would be brought up to version 1. So far no state needs it.
class PlayerStateUpgrader {
public:
    void UpgradeVersion0to1(const Definitions&) {}
};

}  // namespace ironwake
