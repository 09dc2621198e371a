#pragma once

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class AudioSystem;
class InventoryItemWidget;
class UIManager;
struct InventoryItem;

// Shows off an item that has just been bought or upgraded, for a moment or until any touch or key.
class PurchaseRewardDialog final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("itemWidget", self._itemWidget); }

    void Initialize(const InventoryItem& item);

private:
    static constexpr float kMaxShowTime = 3;

    // Late, or the back key would find the dialog gone and close the screen beneath it too.
    void LateUpdate() override;

    Ref<InventoryItemWidget> _itemWidget;
    Injected<UIManager> _uiManager;
    Injected<AudioSystem> _audioSystem;
    float _showTime = 0;
};

}  // namespace ironwake
