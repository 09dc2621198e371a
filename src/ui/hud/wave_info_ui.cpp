/*
 * Keeps the wave labels up to date and fades the boss banner in and out. Map and generation events
 * are followed from OnEnable, but those of EnemyWavesManager only once its instance exists, which
 * FollowWaves waits for. Handlers rewrite just the labels that their event touches, while ShowAll
 * rewrites them all at the start and after a change of language.
 */
#include "ui/hud/wave_info_ui.h"

#include "battle/flow/enemy_waves_manager.h"
#include "battle/stage/curves_list.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/time.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_string.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/generation_module.h"
#include "shared_logic/modules/map_module.h"

namespace ironwake {

REGISTER_COMPONENT(WaveInfoUi);

void WaveInfoUi::Wake() {
    _bossInfo->Alpha = 0;
    WhileAlive(_localization->OnChangeLocale, &WaveInfoUi::ShowAll);
}

void WaveInfoUi::OnEnable() {
    WhileEnabled(_mapModule->OnSetNewLocation, &WaveInfoUi::SetWaveTxt);
    WhileEnabled(_generationModule->OnGenerationStarted, &WaveInfoUi::UpdateStartWaveInfo);
    // OnDisable stops this routine, even while it still waits for the manager, so each enabling
    // starts it again.
    StartRoutine(FollowWaves());
}

Routine WaveInfoUi::FollowWaves() {
    while (!EnemyWavesManager::Instance()) co_await NextFrame();

    EnemyWavesManager& waves = *EnemyWavesManager::Instance();
    WhileEnabled(waves.SubWaveStarted, &WaveInfoUi::SetSubWaveInfo);
    WhileEnabled(waves.WaveCompleted, &WaveInfoUi::UpdateStartWaveInfo);
    WhileEnabled(waves.WaveBossSpawned, &WaveInfoUi::ShowBossInfo);
    // Comes after the subscriptions and fills the labels with the present state, since events
    // raised before them were missed.
    ShowAll();
}

void WaveInfoUi::ShowAll() {
    SetSubWaveInfo(_enemyWavesModule->GetCurrentNumSubWave());
    SetPacksInfo();
}

void WaveInfoUi::UpdateStartWaveInfo() {
    // A new wave starts at sub-wave 1, so the number is written without asking the module.
    SetSubWaveInfo(1);
    SetPacksInfo();
}

void WaveInfoUi::SetSubWaveInfo(int subWave) {
    _subwaveLabel->SetText(LocalizedString::GetValue("Wave") + " " + std::to_string(subWave));
}

void WaveInfoUi::SetPacksInfo() {
    _waveLabel->SetText(std::to_string(_mapModule->GetAllComplitedWavesInGenerate() + 1));
    SetWaveTxt();
}

std::string VoyageText(const MapModule& map) {
    const char* key = map.IsReachedPoint() ? "Map/CaptureLabel" : "Map/LeftWay";
    // The remaining waves count the one under way.
    const int32_t completed = map.GetAllComplitedWavesInGenerate();
    // With 4 waves completed and 3 remaining, this passes 5 and 8: waves 5, 6 and 7 are still to
    // be fought, and 8 comes after them.
    return LocalizedString::GetValue(key, completed + 1, completed + map.GetRemainWave() + 1);
}

void WaveInfoUi::SetWaveTxt() {
    _mapStatusLabel->SetText(VoyageText(*_mapModule));
}

void WaveInfoUi::ShowBossInfo(const std::string&, int rank) {
    // A rank of 2 lights stars 0 and 1. A rank above the number of stars lights them all.
    for (int star = 0; star < std::ssize(_rankStars); ++star) _rankStars[star]->Object().SetActive(star < rank);
    // Two running banners would both write the alpha, so the earlier one has to end first.
    _bossBanner.Stop();
    _bossBanner = StartRoutine(PlayBossBanner());
}

// In real time, since a boss arrives in slow motion.
Routine WaveInfoUi::PlayBossBanner() {
    const Curve alpha = _animationCurves->BossMessageAlphaCurve;
    for (float timer = 0; timer < alpha.Duration(); timer += Time::UnscaledDelta()) {
        _bossInfo->Alpha = alpha.Evaluate(timer);
        co_await NextFrame();
    }
    // The loop ends without evaluating the curve at its full duration, so the last value is set
    // here.
    _bossInfo->Alpha = alpha.Evaluate(alpha.Duration());
}

}  // namespace ironwake
