/*
 * Colours the arrow over a chest by the chest's type, which the provider looks up once, in
 * `Start`, from the id of the chest above it in the scene.
 */
#include "ui/markers/chest_marker.h"

#include "battle/chests/chest.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/image.h"
#include "shared_logic/modules/chests_module_ironwake.h"
#include "shared_logic/modules/constants.h"

namespace ironwake {

REGISTER_COMPONENT(ChestMarkerWidget);
REGISTER_COMPONENT(ChestMarkerProvider);

void ChestMarkerWidget::HandleData(const ChestMarkerData& data) {
    // Every type but Hard takes the soft colour.
    _arrowImage->SetColor(data.ChestType == Constants::ChestTypes::Hard ? _hardChestColor : _softChestColor);
}

void ChestMarkerProvider::Start() {
    const Ref<Chest> chest = Object().GetComponentInParent<Chest>();
    // Without a definition the type keeps its default.
    if (const ChestsIronwakeDef* def = _chestModule->GetChestDefById(chest->ChestId)) Data->ChestType = def->ChestType;
}

}  // namespace ironwake
