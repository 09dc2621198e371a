/*
 * Feeds the HUD's two health bars. Both displays poll the battle each frame and move their bar at
 * once, but during play a text is rewritten when its number has moved by more than a step from the
 * one last written, which the display remembers. The wave display measures its bar against the
 * largest enemy total since the sub-wave began, and a routine waits for the waves manager before
 * it subscribes to that beginning.
 */
#include "ui/hud/health_displays.h"

#include <cmath>

#include "battle/flow/enemy_waves_manager.h"
#include "battle/ships/ship_controller.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/core/format/big_value_helper.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_string.h"
#include "shared_logic/modules/calculator_module.h"
#include "ui/hud/health_bar.h"

namespace ironwake {
namespace {

constexpr double kHealthStep = 1;
constexpr double kDpsStep = 0.1;

// The comparison is with the value last written, not with the last frame, so slow changes add up:
// with 100 shown and a step of 1, 99.5 changes nothing and 98.9 is written.
bool Differs(double value, double shown, double step) {
    return std::abs(value - shown) > step;
}

double TotalHp(const std::vector<Ref<Damagable>>& enemies) {
    double total = 0;
    for (const Ref<Damagable>& enemy : enemies) {
        // An empty reference in the list adds nothing to the total.
        if (enemy) total += enemy->Health + enemy->Armor;
    }
    return total;
}

}  // namespace

REGISTER_COMPONENT(PlayerHealthDisplay);
REGISTER_COMPONENT(WaveHealthDisplay);

void PlayerHealthDisplay::Update() {
    const Ref<ShipController> ship = ShipController::LocalPlayerShip;
    if (ship && ship->ArmorInfo) UpdatePlayerHp(*ship);
}

void PlayerHealthDisplay::UpdatePlayerHp(const Damagable& ship) {
    const double health = ship.Health;
    const double maxHealth = ship.GetMaxHealth();
    if (Differs(health, _playerHealthPrev, kHealthStep) || Differs(maxHealth, _playerMaxHealthPrev, kHealthStep)) {
        _healthBar->SetLabel(BigValueHelper::Format(health, 1) + " / " + BigValueHelper::Format(maxHealth, 1));
        _playerHealthPrev = health;
        _playerMaxHealthPrev = maxHealth;
    }
    _healthBar->SetProgress(ship.GetNormalizedHealth(), ship.GetNormalizedArmor());
}

void WaveHealthDisplay::OnEnable() {
    WhileEnabled(_localization->OnChangeLocale, &WaveHealthDisplay::WriteHp);
    WriteHp();
    // OnDisable stops this routine, so each enabling has to start the wait and the subscription
    // anew.
    StartRoutine(FollowWaves());
}

Routine WaveHealthDisplay::FollowWaves() {
    while (!EnemyWavesManager::Instance()) co_await NextFrame();
    WhileEnabled(EnemyWavesManager::Instance()->SubWaveStarted, &WaveHealthDisplay::ResetWaveMaxHp);
}

void WaveHealthDisplay::Update() {
    const Ref<EnemyWavesManager> waves = EnemyWavesManager::Instance();
    if (!waves) return;

    const double enemiesHp = TotalHp(waves->EnemiesDamageableList.Items());
    // Must come before DisplayHp, which divides by it. Totals of 300 and then 500 raise the
    // maximum to 500, and a later 250 fills half the bar.
    _waveMaxHp = std::max(_waveMaxHp, enemiesHp);
    DisplayHp(enemiesHp);
    DisplayDps(waves->EnemiesDamageableList.Count());
}

void WaveHealthDisplay::DisplayHp(double enemiesHp) {
    if (Differs(enemiesHp, _enemiesHpPrev, kHealthStep)) {
        // Stored first, because WriteHp takes its number from this field; that also lets a locale
        // change rewrite the text by itself.
        _enemiesHpPrev = enemiesHp;
        WriteHp();
    }
    _hpBar->SetProgress(_waveMaxHp > 0 ? static_cast<float>(enemiesHp / _waveMaxHp) : 0, 0);
}

void WaveHealthDisplay::WriteHp() {
    const std::string amount = "<b>" + BigValueHelper::Format(_enemiesHpPrev, 1) + "</b>";
    _hpBar->SetLabel(LocalizedString::GetValue("ProgressBarEnemyHp", amount));
}

void WaveHealthDisplay::DisplayDps(int enemyCount) {
    const double dps = enemyCount * _calculator->GetAiDpsAbout();
    // The remembered value starts at -1, so the first frame writes even a rate of 0.
    if (!Differs(dps, _waveDpsPrev, kDpsStep)) return;
    _dpsLabel->SetText(BigValueHelper::Format(dps, 1));
    _waveDpsPrev = dps;
}

}  // namespace ironwake
