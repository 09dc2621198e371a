#pragma once

#include "foundation/core/di/injected.h"
#include "ui/hud/fading_hint.h"

namespace ironwake {

class EnemyWavesModule;
class IronwakeSettingsModule;

// Warns that the next sub-wave is the boss.
class BossHelpMessage final : public FadingHint {
private:
    void Wake() override;
    void OnEnable() override;
    void UpdateBossHelpActive();

    Injected<EnemyWavesModule> _wavesModule;
    Injected<IronwakeSettingsModule> _settings;
};

}  // namespace ironwake
