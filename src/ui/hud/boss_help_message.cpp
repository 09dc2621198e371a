/*
 * Checks at wake and at each sub-wave start how far the waves have come. The hint plays when the
 * current number is one short of the maximum, as 4 is of 5, and is dismissed otherwise.
 */
#include "ui/hud/boss_help_message.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/label.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/ironwake_settings_module.h"

namespace ironwake {

REGISTER_COMPONENT(BossHelpMessage);

void BossHelpMessage::Wake() {
    // Finds the canvas group that the base's Update writes to.
    FadingHint::Wake();
    UpdateBossHelpActive();
}

void BossHelpMessage::OnEnable() {
    WhileEnabled(_wavesModule->OnSubWaveStart, &BossHelpMessage::UpdateBossHelpActive);
}

void BossHelpMessage::UpdateBossHelpActive() {
    if (_wavesModule->GetCurrentNumSubWave() + 1 == _settings->MaxCountSubWaves()) {
        Play();
    } else {
        Dismiss();
    }
}

}  // namespace ironwake
