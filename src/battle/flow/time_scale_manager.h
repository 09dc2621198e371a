#pragma once

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class EnemyWavesModule;
class IBattleUi;
struct CurvesList;

// Sets the pace of the battle, every frame: it stands still beneath a menu, and slows for a moment when a boss
// appears.
class TimeScaleManager final : public Component {
public:
    // Holds until the next frame.
    void SetTimeScale(float scale);

private:
    void OnEnable() override;
    void Update() override;
    void OnWaveChanged();

    Injected<IBattleUi> _ui;
    Injected<EnemyWavesModule> _wavesModule;
    Injected<CurvesList> _curvesList;

    // Unscaled seconds along the boss's curve. One that lasts longer than this would slow the start of the game.
    float _bossTimescaleCurveTimer = 1;
};

}  // namespace ironwake
