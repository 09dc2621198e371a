/*
 * Opens and closes a debug dialog and lets its user change the two currency balances. In the
 * economy panel the add and spend buttons both end in Change, which checks the balance, sends a
 * shared logic command and redraws the counts. The counts are read from the money module each
 * time, so the panel holds no balance of its own.
 */
#include "screens/debug/debug_menu.h"

#include <charconv>

#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/graphics/label.h"
#include "engine/platform/application.h"
#include "foundation/core/format/big_value_helper.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/modules/money_module.h"
#include "ui/ui_manager.h"

namespace ironwake {
namespace {

// 0 for anything but a positive number.
int32_t TypedAmount(const InputField& input) {
    const std::string& text = input.Text();
    int32_t amount = 0;
    // Parsing stops at the first character that does not fit, so "12abc" gives 12. Text without a
    // leading number, or a number too large for the type, leaves the 0 in place, and the line
    // below turns "-5" into 0.
    std::from_chars(text.data(), text.data() + text.size(), amount);
    return std::max(amount, 0);
}

}  // namespace

REGISTER_COMPONENT(ShowDebugMenuBtn);
REGISTER_COMPONENT(DebugMenu);
REGISTER_COMPONENT(DebugMenuEconomy);
REGISTER_COMPONENT(DebugMenuWaves);

void ShowDebugMenuBtn::Start() {
    Object().SetActive(kIsDebugBuild);
}

void ShowDebugMenuBtn::OnEnable() {
    WhileEnabled(GetComponent<Button>()->OnClick, &ShowDebugMenuBtn::ShowDebugMenu);
}

void ShowDebugMenuBtn::ShowDebugMenu() {
    _uiManager->Show<DebugMenu>(GuiScreenType::Dialog);
}

void DebugMenu::Close() {
    _uiManager->Hide(Object());
}

void DebugMenuEconomy::OnEnable() {
    // These events cover changes that come from elsewhere while the panel is open.
    WhileEnabled(_moneyModule->OnSoftChanged, &DebugMenuEconomy::UpdateCounts);
    WhileEnabled(_moneyModule->OnHardChanged, &DebugMenuEconomy::UpdateCounts);
    Connect(_soft, CurrencyType::Soft);
    Connect(_hard, CurrencyType::Hard);
    UpdateCounts();
}

void DebugMenuEconomy::Connect(const Row& row, CurrencyType currency) {
    const Ref<InputField> input = row.Amount;
    // The text is read at the click and not here, so each press uses what the field holds at that
    // moment.
    WhileEnabled(row.AddBtn->OnClick, [=, this] { Change(currency, TypedAmount(*input)); });
    WhileEnabled(row.SpendBtn->OnClick, [=, this] { Change(currency, -TypedAmount(*input)); });
}

void DebugMenuEconomy::Change(CurrencyType currency, int32_t amount) {
    // Spending 50 arrives as -50, so the balance is asked for 50. For adding, the sum asked about
    // is negative.
    if (!_moneyModule->EnoughMoney(currency, -amount)) return;

    if (currency == CurrencyType::Soft) {
        SharedLogicCommand::MoneyModule::AddSoftDebug(amount);
    } else {
        SharedLogicCommand::MoneyModule::AddHardDebug(amount);
    }
    // These commands announce nothing.
    UpdateCounts();
}

void DebugMenuEconomy::UpdateCounts() {
    _soft.TitleAndCount->SetText("Soft: " + BigValueHelper::Format(_moneyModule->Soft()));
    _hard.TitleAndCount->SetText("Hard: " + BigValueHelper::Format(_moneyModule->Hard()));
}

void DebugMenuWaves::Wake() {
    _waveField->Interactable = false;
    _waveSetBtn->Interactable = false;
}

}  // namespace ironwake
