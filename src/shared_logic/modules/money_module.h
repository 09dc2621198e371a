#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "serialization/layouts/economy_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

class IronwakeSettingsModule;

// An amount of one currency.
struct Payment {
    CurrencyType Currency = CurrencyType::Soft;
    BigInteger Count;
};

// The player's purse. Every grant and charge of the four currencies goes through it.
class MoneyModule final : public SharedLogicModule<MoneyModuleState> {
public:
    // The amounts are signed changes, except that OnSoftChanged carries 0 when a generation's soft currency is lost.
    ScheduledAction<CurrencyType, BigInteger> OnCurrencyChanged{ScheduledActionCaller()};
    ScheduledAction<BigInteger> OnSoftChanged{ScheduledActionCaller()};
    ScheduledAction<BigInteger> OnHardChanged{ScheduledActionCaller()};
    ScheduledAction<int32_t> OnMaterialChanged{ScheduledActionCaller()};
    ScheduledAction<int32_t> OnTechnologyChanged{ScheduledActionCaller()};
    ScheduledAction<CurrencyType> OnNoMoney{ScheduledActionCaller()};

    BigInteger Soft() const { return State.Soft; }
    BigInteger Hard() const { return State.Hard; }
    BigInteger Material() const { return State.Material; }
    BigInteger Technology() const { return State.Technology; }

    // For a value that names no currency, the first gives 0 and the second -1.
    BigInteger GetAmount(CurrencyType type) const;
    BigInteger CurrencyCount(CurrencyType type) const;
    bool EnoughMoney(CurrencyType type, int32_t amount) const { return GetAmount(type) >= amount; }

    // The preference that holds, as text, all that the player has ever earned of a currency.
    static std::string TotalIncomeKey(CurrencyType type);

    // For other modules' commands. All refuse an amount of 0 or less, so what is free must not be charged at all.
    bool AddCurrency(CurrencyType type, const BigInteger& amount);
    bool AddSoft(const BigInteger& amount) { return AddCurrency(CurrencyType::Soft, amount); }
    bool AddHard(const BigInteger& amount) { return AddCurrency(CurrencyType::Hard, amount); }
    bool AddMaterial(int32_t amount) { return AddCurrency(CurrencyType::Material, amount); }
    bool AddTechnology(int32_t amount) { return AddCurrency(CurrencyType::Technology, amount); }
    bool SpendCurrency(CurrencyType type, const BigInteger& amount);
    bool SpendSoft(const BigInteger& amount) { return SpendCurrency(CurrencyType::Soft, amount); }
    bool SpendHard(const BigInteger& amount) { return SpendCurrency(CurrencyType::Hard, amount); }
    bool SpendMaterial(int32_t amount) { return SpendCurrency(CurrencyType::Material, amount); }
    bool SpendTechnology(int32_t amount) { return SpendCurrency(CurrencyType::Technology, amount); }
    void ResetSoft();

    void MakeDefaultState() override;
    std::vector<std::string_view> QueryNames() const override;

private:
    friend CommandDispatcher;
    void AddSoftDebug(int32_t amount) { AddDebug(CurrencyType::Soft, amount); }
    void AddHardDebug(int32_t amount) { AddDebug(CurrencyType::Hard, amount); }
    void AddMaterialDebug(int32_t amount) { AddDebug(CurrencyType::Material, amount); }
    void AddTechnologyDebug(int32_t amount) { AddDebug(CurrencyType::Technology, amount); }

    void AddDebug(CurrencyType type, int32_t amount);
    void CountIncome(CurrencyType type, const BigInteger& amount);
    void ChangeBalance(CurrencyType type, const BigInteger& change);
    void AnnounceChange(CurrencyType type, const BigInteger& change);

    Injected<IronwakeSettingsModule> _settingsModule;
};

}  // namespace ironwake
