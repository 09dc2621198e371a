#pragma once

#include <functional>

#include "foundation/core/di/injected.h"
#include "screens/shop/store_row.h"
#include "shared_logic/definitions/ship_defs.h"

namespace ironwake {

class AudioSystem;
class CaptainsModule;
class Definitions;

// One captain for hire. Hiring and taking aboard are two presses.
class CaptainsStoreWidget final : public StoreRow {
public:
    using PressAction = std::function<void(const CaptainsDef&)>;

    static void Fields(auto& self, auto&& field) {
        StoreRow::Fields(self, field);
        field("activeSkill", self._activeSkill);
        field("passiveSkill", self._passiveSkill);
    }

    // The action runs at a press on the row or on either of its buttons.
    void Initialize(const CaptainsDef& def, PressAction onWidgetPressedAction);

private:
    void OnEnable() override;
    void UpdateState() override;
    void OnPurchasePressed() override;
    void OnEquipPressed() override;
    void OnWidgetBtnPressed() override;

    Ref<Label> _activeSkill;
    Ref<Label> _passiveSkill;
    Injected<CaptainsModule> _storeModule;
    Injected<AudioSystem> _audioSystem;
    CaptainsDef _def;
    PressAction _onWidgetPressedAction;
};

// Every captain, beside the portrait of the one last pressed.
class CaptainsStoreDialog final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("widgetTemplate", self._widgetTemplate);
        field("container", self._container);
        field("previewImage", self._previewImage);
    }

private:
    void Wake() override;
    void UpdateShipPreviewImage(const CaptainsDef& def);

    Ref<CaptainsStoreWidget> _widgetTemplate;
    Ref<SceneObject> _container;
    Ref<Image> _previewImage;
    Injected<Definitions> _defs;
};

}  // namespace ironwake
