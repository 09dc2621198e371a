#pragma once

#include <cstdint>

#include "serialization/layouts/economy_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

// The tabbed real-money shop. No rule changes its record, but the server hashes it with the rest.
class PremiumShopModule final : public SharedLogicModule<PremiumShopModuleState> {
public:
    ScheduledAction<> onPurchasesCountChanged{ScheduledActionCaller()};

    int32_t PurchasesCount() const { return State.PurchasesCount; }

    void SetSerializedState(ByteSpan bytes) override {
        SharedLogicModule::SetSerializedState(bytes);
        if (State.ReservedNumbers.IsNil()) State.ReservedNumbers = {};
    }
};

}  // namespace ironwake
