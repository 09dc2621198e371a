/*
 * Lays out the rows and the dialog of the shipyard. A row builds on StoreRow, which hooks up the
 * buttons and calls back into the overrides here, and it passes a press on itself outward as an
 * event carrying the row. The dialog holds the template, the container and the list of rows, and
 * has a handler that takes a pressed row.
 */
#pragma once

#include <vector>

#include "foundation/core/di/injected.h"
#include "screens/shop/store_row.h"
#include "shared_logic/definitions/ship_defs.h"

namespace ironwake {

class AudioSystem;
class Definitions;
class ShipsStoreModule;

// One ship of the store. A ship that is bought sails at once.
class ShipsStoreWidget final : public StoreRow {
public:
    Event<Ref<ShipsStoreWidget>> OnWidgetPressed;

    static void Fields(auto& self, auto&& field) {
        // The base part comes first, so the labels and buttons of StoreRow are listed along with
        // the one reference added here.
        StoreRow::Fields(self, field);
        field("buttonsContainer", self._buttonsContainer);
    }

    // The reference points into the row itself, so copy the definition if it must outlast the row.
    const ShipsStoreDef& Def() const { return _def; }
    void Initialize(const ShipsStoreDef& def);
    void ShowButtons();
    void HideButtons() { _buttonsContainer->SetActive(false); }

private:
    void OnEnable() override;
    void UpdateState() override;
    void OnPurchasePressed() override;
    void OnEquipPressed() override;
    // The row does nothing else with the press: what follows is up to whoever listens.
    void OnWidgetBtnPressed() override { OnWidgetPressed.Raise(this); }

    ShipsStoreDef _def;
    Ref<SceneObject> _buttonsContainer;
    Injected<ShipsStoreModule> _storeModule;
    Injected<AudioSystem> _audioSystem;
};

// The shipyard: every ship for sale, beside a large picture of the one that the player is looking at.
class ShipsStoreDialog final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("widgetTemplate", self._widgetTemplate);
        field("container", self._container);
        field("preview", self._preview);
        field("selectedShipName", self._selectedShipName);
        field("selectedShipDescription", self._selectedShipDescription);
    }

private:
    void Wake() override;
    void OnEnable() override;
    void SpawnWidget(const ShipsStoreDef& def);
    void OnWidgetPressed(Ref<ShipsStoreWidget> pressed);
    void PresentEquipped();
    void Present(const ShipsStoreDef& ship);

    Ref<ShipsStoreWidget> _widgetTemplate;
    Ref<SceneObject> _container;
    Ref<Image> _preview;
    Ref<Label> _selectedShipName;
    Ref<Label> _selectedShipDescription;
    Injected<Definitions> _defs;
    Injected<ShipsStoreModule> _shipsStore;
    std::vector<Ref<ShipsStoreWidget>> _widgets;
};

}  // namespace ironwake
