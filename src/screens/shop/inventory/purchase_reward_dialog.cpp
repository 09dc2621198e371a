#include "screens/shop/inventory/purchase_reward_dialog.h"

#include "engine/assets/component_type.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "presentation/audio/audio_system.h"
#include "screens/shop/inventory/inventory_item_widget.h"
#include "ui/ui_manager.h"

namespace ironwake {

REGISTER_COMPONENT(PurchaseRewardDialog);

void PurchaseRewardDialog::Initialize(const InventoryItem& item) {
    _showTime = 0;
    _itemWidget->Initialize(item, 0);
    _audioSystem->PlaySound2D("Purchase");
}

void PurchaseRewardDialog::LateUpdate() {
    // In the first frame, the finger that made the purchase is still among the touches.
    const bool isDismissed = _showTime > 0 && (Input::AnyKeyDown() || Input::TouchCount() > 0);
    if (isDismissed || _showTime > kMaxShowTime) _uiManager->Hide(Object());
    _showTime += Time::UnscaledDelta();
}

}  // namespace ironwake
