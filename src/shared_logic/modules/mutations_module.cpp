/*
 * Keeps the percentage bonuses the player has gathered, grouped by entity and, within an entity,
 * by Parammeter. Rewards, direct grants and purchases all end in AddMutationState, which adds to
 * the stored bonus, counts the gain and raises MutationUpdated. A purchase first finds its
 * definition, then takes the price through Pay, and only then delivers. The price hangs on
 * State.MutationsPurchased, so that counter must not move until the price has been reported.
 */
#include "shared_logic/modules/mutations_module.h"

#include "foundation/core/collections/list_search.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/host/currency_reports.h"
#include "shared_logic/maths/hollin_mathf.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/kz_random_module.h"
#include "shared_logic/modules/money_module.h"

namespace ironwake {

// Every entity in the table gets an empty entry up front, in table order. Definitions that share
// an entity share its entry, which keeps the category of the first of them.
void MutationsModule::MakeDefaultState() {
    State = {.EntityMutations = {}};
    for (const MutationDef& def : _defs->MutationDefs) EntryFor(def);
}

// The pointer leads into State.EntityMutations, so it may dangle once EntryFor appends an entry.
// Null means that the entity has none.
const EntityMutationState* MutationsModule::GetEntityMutation(std::string_view entity) const {
    return FindBy(State.EntityMutations, &EntityMutationState::Entity, entity);
}

std::vector<EntityMutationState> MutationsModule::GetEntityMutationsByCategory(std::string_view category) const {
    std::vector<EntityMutationState> entries;
    for (const EntityMutationState& entry : State.EntityMutations) {
        if (entry.Category == category) entries.push_back(entry);
    }
    return entries;
}

// Bonuses are stored as percentages and divided by 100 on the way out: a stored 25 comes back as
// 0.25. An unknown entity or Parammeter gives 0.
Decimal MutationsModule::GetBonus(std::string_view entity, std::string_view parammeter) const {
    const EntityMutationState* entry = GetEntityMutation(entity);
    if (!entry) return 0;

    Decimal percent;
    for (const MutationState& mutation : entry->Mutations) {
        if (mutation.Parammeter == parammeter) percent += mutation.Bonus;
    }
    return percent / 100;
}

BigInteger MutationsModule::GetRandomMutationCost() const {
    return State.MutationsPurchased == 0 ? 0 : _settings->MutationsRandomCost();
}

bool MutationsModule::CanPurchaseMutation() const {
    return _moneyModule->Hard() >= GetRandomMutationCost();
}

bool MutationsModule::AddMutation(const std::string& mutationId) {
    const MutationDef* def = _defs->MutationDefs.Find(mutationId);
    if (!def) return false;

    AddMutationState(*def, _calculatorModule->GetNewMutationBonusValue(*def));
    return true;
}

bool MutationsModule::AddMutationForRewardPoint(std::string_view mutationId, int32_t level) {
    const MutationDef* def = _defs->MutationDefs.Find(mutationId);
    if (!def) return false;

    AddMutationState(*def, _calculatorModule->GetMutationBonusWithLevelPoint(mutationId, level));
    return true;
}

bool MutationsModule::BuyMutation(const std::string& mutationId) {
    // An unknown mutation is refused before its price is taken.
    const MutationDef* def = _defs->MutationDefs.Find(mutationId);
    if (!def || !Pay()) return false;

    DeliverPurchase(*def);
    return true;
}

bool MutationsModule::BuyRandomMutation() {
    std::vector<const MutationDef*> candidates;
    for (const MutationDef& def : _defs->MutationDefs) {
        if (def.IsActive && !def.MapOnly) candidates.push_back(&def);
    }
    // The list is checked before Pay, so that nothing is spent when there is nothing to deliver.
    if (candidates.empty() || !Pay()) return false;

    DeliverPurchase(*_randomModule->RandomElement(candidates));
    return true;
}

// A price of 0 succeeds without touching the purse.
bool MutationsModule::Pay() {
    const BigInteger price = GetRandomMutationCost();
    return price == 0 || _moneyModule->SpendHard(price);
}

void MutationsModule::DeliverPurchase(const MutationDef& def) {
    // The price must be read before the counter goes up. On the first purchase it is 0, but after
    // the increment it would be the full random cost, reported for a mutation that was free.
    const std::string price = GetRandomMutationCost().ToString();
    Reports().CurrencySpent("Hard", def.Id, price, Constants::AnalyticsSource::MutationRandomPurchase, "0");
    HollinMathf::WrappingIncrement(State.MutationsPurchased);
    AddMutationState(def, _calculatorModule->GetNewMutationBonusValue(def));
}

EntityMutationState& MutationsModule::EntryFor(const MutationDef& def) {
    if (auto* entry = FindBy(State.EntityMutations, &EntityMutationState::Entity, def.Entity)) return *entry;
    return State.EntityMutations.emplace_back(EntityMutationState{.Entity = def.Entity, .Category = def.Category});
}

// A repeat adds to the record already there: a bonus of 10 and then one of 5 leave a single record
// of 15, while the second event carries only the 5.
void MutationsModule::AddMutationState(const MutationDef& def, const Decimal& bonus) {
    EntityMutationState& entry = EntryFor(def);
    MutationState* mutation = FindBy(entry.Mutations, &MutationState::Parammeter, def.Parammeter);
    if (!mutation) mutation = &entry.Mutations.emplace_back(MutationState{.Parammeter = def.Parammeter});

    mutation->Bonus += bonus;
    HollinMathf::WrappingIncrement(State.MutationsReceived);
    MutationUpdated.Raise(entry, bonus);
}

std::vector<std::string_view> MutationsModule::QueryNames() const {
    return {"GetEntityMutations",        "GetEntityMutation",     "GetEntityMutationsByCategory", "GetBonus",
            "GetMutationsReceivedCount", "GetRandomMutationCost", "CanPurchaseMutation"};
}

}  // namespace ironwake
