/*
 * Holds the balances and moves currency in and out of them. A grant or a charge is first checked
 * by IsTransferable, then applied by ChangeBalance and announced by AnnounceChange, in that order.
 * Grants also add to a lifetime total, which is kept in the preferences and not in State.
 */
#include "shared_logic/modules/money_module.h"

#include "base/enum_names.h"
#include "base/globals.h"
#include "shared_logic/core/shared_logic_settings.h"
#include "shared_logic/definitions/invariant_numbers.h"
#include "shared_logic/host/prefs.h"
#include "shared_logic/maths/hollin_mathf.h"
#include "shared_logic/modules/ironwake_settings_module.h"

namespace ironwake {
namespace {

bool IsCurrency(CurrencyType type) {
    // Relies on the order of the enumerators: the four currencies must stay together, with Soft
    // first and Technology last.
    return type >= CurrencyType::Soft && type <= CurrencyType::Technology;
}

// Material and Technology are counted in 32 bits; an amount of them that does not fit throws.
bool IsMapCurrency(CurrencyType type) {
    return type == CurrencyType::Material || type == CurrencyType::Technology;
}

bool IsTransferable(CurrencyType type, const BigInteger& amount) {
    // The conversion comes before any change, so an amount that throws leaves the balance and the
    // total untouched.
    return IsMapCurrency(type) ? amount.ToInt32() > 0 : IsCurrency(type) && amount > 0;
}

}  // namespace

void MoneyModule::MakeDefaultState() {
    State = {.Soft = _settingsModule->InitalSoftCurrency(), .Hard = _settingsModule->InitalHardCurrency()};
}

BigInteger MoneyModule::GetAmount(CurrencyType type) const {
    switch (type) {
        case CurrencyType::Soft: return Soft();
        case CurrencyType::Hard: return Hard();
        case CurrencyType::Material: return Material();
        case CurrencyType::Technology: return Technology();
    }
    return 0;
}

BigInteger MoneyModule::CurrencyCount(CurrencyType type) const {
    return IsCurrency(type) ? GetAmount(type) : -1;
}

std::string MoneyModule::TotalIncomeKey(CurrencyType type) {
    // The enumerator's name is part of the key, so renaming one would lose sight of its saved
    // total.
    return "ProgressionStatus" + EnumName(type) + "TotalIncome";
}

bool MoneyModule::AddCurrency(CurrencyType type, const BigInteger& amount) {
    if (!IsTransferable(type, amount)) return false;

    CountIncome(type, amount);
    ChangeBalance(type, amount);
    AnnounceChange(type, amount);
    return true;
}

bool MoneyModule::SpendCurrency(CurrencyType type, const BigInteger& amount) {
    if (!IsTransferable(type, amount)) return false;
    // Spending the whole balance is allowed: 50 out of 50 leaves 0. Being short changes nothing
    // and schedules only OnNoMoney.
    if (GetAmount(type) < amount) {
        OnNoMoney.Schedule(type);
        return false;
    }

    const BigInteger change = -amount;
    ChangeBalance(type, change);
    AnnounceChange(type, change);
    return true;
}

void MoneyModule::ResetSoft() {
    State.Soft = 0;
    // OnCurrencyChanged is not scheduled, so its listeners do not hear of the reset.
    OnSoftChanged.Schedule(0);
}

void MoneyModule::AddDebug(CurrencyType type, int32_t amount) {
    // Goes straight to the balance: no check of the sign, no income counted and nothing announced.
    if (Global<SharedLogicSettings>().IsDebug) ChangeBalance(type, amount);
}

// A damaged total starts again from 0: it must never cost the player a reward.
void MoneyModule::CountIncome(CurrencyType type, const BigInteger& amount) {
    const std::string key = TotalIncomeKey(type);
    const std::string saved = Prefs().GetString(key, "0");
    // A saved "abc" reads as 0, so a grant of 50 stores "50". Totals of Soft and Hard have no
    // upper limit, while those of the map currencies stay within 32 bits.
    if (IsMapCurrency(type)) {
        const int32_t total = TryParseInvariant<int32_t>(saved).value_or(0);
        Prefs().SetString(key, std::to_string(HollinMathf::WrappingAdd(total, amount.ToInt32())));
    } else {
        const BigInteger total = BigInteger::TryParse(saved).value_or(0);
        Prefs().SetString(key, (total + amount).ToString());
    }
}

// Takes a signed change and does not check for a negative balance; SpendCurrency has to do that
// beforehand.
void MoneyModule::ChangeBalance(CurrencyType type, const BigInteger& change) {
    switch (type) {
        case CurrencyType::Soft: State.Soft += change; break;
        case CurrencyType::Hard: State.Hard += change; break;
        case CurrencyType::Material: State.Material = HollinMathf::WrappingAdd(State.Material, change.ToInt32()); break;
        case CurrencyType::Technology:
            State.Technology = HollinMathf::WrappingAdd(State.Technology, change.ToInt32());
            break;
    }
}

void MoneyModule::AnnounceChange(CurrencyType type, const BigInteger& change) {
    // Each change is announced twice, first with its type and then through the currency's own
    // action.
    OnCurrencyChanged.Schedule(type, change);
    switch (type) {
        case CurrencyType::Soft: OnSoftChanged.Schedule(change); break;
        case CurrencyType::Hard: OnHardChanged.Schedule(change); break;
        case CurrencyType::Material: OnMaterialChanged.Schedule(change.ToInt32()); break;
        case CurrencyType::Technology: OnTechnologyChanged.Schedule(change.ToInt32()); break;
    }
}

std::vector<std::string_view> MoneyModule::QueryNames() const {
    return {"GetAmount", "CurrencyCount", "EnoughMoney"};
}

}  // namespace ironwake
