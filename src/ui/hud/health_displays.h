#pragma once

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

// The HUD's two bars. They move every frame, while their texts change only by steps that the player can read.

namespace ironwake {

class CalculatorModule;
class Damagable;
class HealthBar;
class ILocalization;
class Label;

// The hull and armour of the player's ship.
class PlayerHealthDisplay final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("healthBar", self._healthBar); }

private:
    void Update() override;
    void UpdatePlayerHp(const Damagable& ship);

    Ref<HealthBar> _healthBar;
    double _playerHealthPrev = -1;
    double _playerMaxHealthPrev = -1;
};

// What is left of this sub-wave's enemies, and about how hard they hit.
class WaveHealthDisplay final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("hpBar", self._hpBar);
        field("dpsLabel", self._dpsLabel);
    }

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void Update() override;

    Routine FollowWaves();
    void ResetWaveMaxHp() { _waveMaxHp = 0; }
    void DisplayHp(double enemiesHp);
    void WriteHp();
    void DisplayDps(int enemyCount);

    Ref<HealthBar> _hpBar;
    Ref<Label> _dpsLabel;
    Injected<CalculatorModule> _calculator;
    Injected<ILocalization> _localization;

    // The largest total of this sub-wave so far: enemies arrive one by one.
    double _waveMaxHp = 0;
    double _enemiesHpPrev = 0;
    double _waveDpsPrev = -1;
};

}  // namespace ironwake
