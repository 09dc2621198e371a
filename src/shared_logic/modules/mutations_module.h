#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "serialization/layouts/upgrade_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

class CalculatorModule;
class GenerationModule;
class IronwakeSettingsModule;
class KZRandomModule;
class MoneyModule;
struct MutationDef;

// The percentage bonuses that outlast a generation: picked after a sinking, bought, or found on the map.
class MutationsModule final : public SharedLogicModule<MutationsModuleState> {
public:
    // The entity, and the percentage just added. Raised at once, inside the command.
    Event<EntityMutationState, Decimal> MutationUpdated;

    const std::vector<EntityMutationState>& GetEntityMutations() const { return State.EntityMutations; }
    const EntityMutationState* GetEntityMutation(std::string_view entity) const;
    std::vector<EntityMutationState> GetEntityMutationsByCategory(std::string_view category) const;
    // A fraction, not a percentage.
    Decimal GetBonus(std::string_view entity, std::string_view parammeter) const;
    int32_t GetMutationsReceivedCount() const { return State.MutationsReceived; }
    // The first purchase is free.
    BigInteger GetRandomMutationCost() const;
    bool CanPurchaseMutation() const;

    // For other modules' commands.
    bool AddMutationForRewardPoint(std::string_view mutationId, int32_t level);

    void MakeDefaultState() override;
    std::vector<std::string_view> QueryNames() const override;

private:
    friend CommandDispatcher;
    bool AddMutation(const std::string& mutationId);
    bool BuyMutation(const std::string& mutationId);
    bool BuyRandomMutation();

    bool Pay();
    void DeliverPurchase(const MutationDef& def);
    EntityMutationState& EntryFor(const MutationDef& def);
    void AddMutationState(const MutationDef& def, const Decimal& bonus);

    Injected<MoneyModule> _moneyModule;
    Injected<KZRandomModule> _randomModule;
    Injected<IronwakeSettingsModule> _settings;
    Injected<CalculatorModule> _calculatorModule;
    // Never read, but it decides the order in which the modules are made, and so that of their events.
    Injected<GenerationModule> _generationModule;
};

}  // namespace ironwake
