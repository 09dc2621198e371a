/*
 * Switches the battle canvas off while the UI manager reports a visible screen, and on again
 * afterwards.
 */
#include "ui/hud/battle_ui_parent.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/canvas.h"
#include "ui/ui_manager.h"

namespace ironwake {

REGISTER_COMPONENT(BattleUIParent);

void BattleUIParent::LateUpdate() {
    _battleUiCanvas->SetEnabled(!_uiManager->AnyVisibleScreen());
}

}  // namespace ironwake
