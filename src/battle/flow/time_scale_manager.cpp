/*
 * Writes the time scale anew each frame, from the boss curve or as zero while a menu is open. The
 * start of an end wave rewinds the curve's timer, which plays the slowdown again.
 */
#include "battle/flow/time_scale_manager.h"

#include "battle/stage/battle_ui.h"
#include "battle/stage/curves_list.h"
#include "engine/assets/component_type.h"
#include "engine/scene/time.h"
#include "shared_logic/modules/enemy_waves_module.h"

namespace ironwake {

REGISTER_COMPONENT(TimeScaleManager);

void TimeScaleManager::SetTimeScale(float scale) {
    Time::SetScale(scale);
}

void TimeScaleManager::OnEnable() {
    WhileEnabled(_wavesModule->OnSubWaveStart, &TimeScaleManager::OnWaveChanged);
}

void TimeScaleManager::Update() {
    const Curve& curve = _curvesList->BossTimescaleCurve;
    // Unscaled time keeps the curve's length independent of the slowdown it causes. Once past the
    // end, the timer rests there.
    if (_bossTimescaleCurveTimer < curve.Duration()) _bossTimescaleCurveTimer += Time::UnscaledDelta();
    SetTimeScale(_ui->IsMenuOpen() ? 0 : curve.Evaluate(_bossTimescaleCurveTimer));
}

void TimeScaleManager::OnWaveChanged() {
    if (_wavesModule->IsEndWave()) _bossTimescaleCurveTimer = 0;
}

}  // namespace ironwake
