/*
 * Lists the player's battle statistics as rows made from a template, each with an icon and a
 * localized line. Enabling the dialog rebuilds the rows from counters and totals kept in Prefs,
 * and the continue button hides it and then runs CloseAction.
 */
#include "screens/results/results_dialog.h"

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/platform/application.h"
#include "foundation/core/format/big_value_helper.h"
#include "foundation/localization/localized_string.h"
#include "services/analytics/analytics_prefs.h"
#include "shared_logic/modules/temporary_upgrades_module.h"
#include "ui/ui_manager.h"

namespace ironwake {
namespace {

int64_t Counter(std::string_view key) {
    return Prefs().GetInt(key, 0);
}

// Totals are kept as text and parsed to BigInteger, so they may exceed 64 bits; a missing or
// unreadable one counts as 0.
std::string ShortTotal(std::string_view key) {
    return BigValueHelper::Format(BigInteger::TryParse(Prefs().GetString(key, "0")).value_or(0));
}

}  // namespace

REGISTER_COMPONENT(ResultsDialogWidget);
REGISTER_COMPONENT(ResultsDialog);

void ResultsDialogWidget::SetText(std::string text) {
    _results->SetText(std::move(text));
}

void ResultsDialogWidget::SetIcon(std::shared_ptr<Sprite> icon) {
    _icon->SetSprite(std::move(icon));
}

void ResultsDialog::OnEnable() {
    WhileEnabled(_continueBtn->OnClick, &ResultsDialog::OnContinuePressed);
    ShowStats();
}

void ResultsDialog::ShowStats() {
    // Rows from an earlier showing go first, otherwise each enabling would add another set to
    // them.
    for (const Ref<ResultsDialogWidget>& widget : _spawnedWidgets) widget->Object().DestroyImmediate();
    _spawnedWidgets.clear();

    using namespace AnalyticsPrefs;
    // The stored number is one behind the one shown: 0 reads as attempt 1.
    AddRow("icon_flag", "GameOver/Attempts", std::to_string(Counter(kAttemptNumber) + 1));
    // Whole minutes, rounded down: 3725 seconds show as 62.
    AddRow("icon_clock", "GameOver/Playtime", std::to_string(Counter(kSecondsInGame) / 60));
    AddRow("icon_skull", "GameOver/ShipsDestroyed", BigValueHelper::Format(Counter(kAttemptKills)));
    AddRow("icon_damage", "GameOver/Damage", ShortTotal(kAttemptDamage));
    AddRow("icon_drone", "GameOver/DroneDamage", ShortTotal(kAttemptDroneDamage));
    AddRow("icon_health", "GameOver/HealingReceived", ShortTotal(kAttemptHealing));
    AddRow("icon_upgrade", "GameOver/MadeUpgrades", CounterText(TemporaryUpgradesModule::kUpgradesTotalKey));
}

void ResultsDialog::AddRow(const char* icon, const char* key, const std::string& value) {
    const Ref<ResultsDialogWidget> row = _spawnedWidgets.emplace_back(Instantiate(_widgetTemplate, _container));
    row->SetIcon(Sprite::Named(icon));
    row->SetText(LocalizedString::GetValue(key, value));
}

void ResultsDialog::OnContinuePressed() {
    _uiManager->Hide(Object());
    // CloseAction may be empty, and calling an empty std::function throws.
    if (CloseAction) CloseAction();
}

}  // namespace ironwake
