#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class CanvasGroup;
class EnemyWavesModule;
class GenerationModule;
class ILocalization;
class Image;
class Label;
class MapModule;
struct CurvesList;

// The voyage line that the HUD and the chart show: the wave under way, and the wave that begins once the ship has
// arrived or the capture is complete. A point at the top capture level has nothing more to capture, so there the
// two are the same.
std::string VoyageText(const MapModule& map);

// Says how far the player has come: the wave, the sub-wave and the progress of the voyage. It also raises the banner
// that greets a boss.
class WaveInfoUi final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("waveLabel", self._waveLabel);
        field("subwaveLabel", self._subwaveLabel);
        field("mapStatusLabel", self._mapStatusLabel);
        field("bossInfo", self._bossInfo);
        field("rankStars", self._rankStars);
    }

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    Routine FollowWaves();
    void ShowAll();
    void UpdateStartWaveInfo();
    void SetSubWaveInfo(int subWave);
    void SetPacksInfo();
    void SetWaveTxt();

    void ShowBossInfo(const std::string& defId, int rank);
    Routine PlayBossBanner();

    Ref<Label> _waveLabel;
    Ref<Label> _subwaveLabel;
    Ref<Label> _mapStatusLabel;
    Ref<CanvasGroup> _bossInfo;
    std::vector<Ref<Image>> _rankStars;

    Injected<CurvesList> _animationCurves;
    Injected<EnemyWavesModule> _enemyWavesModule;
    Injected<MapModule> _mapModule;
    Injected<GenerationModule> _generationModule;
    Injected<ILocalization> _localization;
    RoutineHandle _bossBanner;
};

}  // namespace ironwake
