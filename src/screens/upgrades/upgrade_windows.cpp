/*
 * Builds the pages' frames in Wake, one for the flagship and one for each distinct entity in the
 * Units category. Each frame is placed under its window and gets its group before its picture.
 */
#include "screens/upgrades/upgrade_windows.h"

#include <set>

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/drawing/sprite.h"
#include "screens/upgrades/upgrade_frame.h"
#include "screens/upgrades/upgrade_icons.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/ships_store_module.h"

namespace ironwake {

REGISTER_COMPONENT(ShipUpgradeWindow);
REGISTER_COMPONENT(UnitsUpgradeWindow);

Ref<UpgradeFrame> UpgradeWindow::AddFrame(const std::string& group) {
    const Ref<UpgradeFrame> frame = Instantiate(_frameTemplate, Ref(Object()));
    frame->Initialize(group);
    return frame;
}

void ShipUpgradeWindow::Wake() {
    _frame = AddFrame(Constants::UpgradeCategories::Flagship);
}

void ShipUpgradeWindow::OnEnable() {
    // Set on each enable, so a ship equipped since the last showing gets its picture.
    _frame->SetPicture(Sprite::Named("Prefabs/Ships/" + _shipsStoreModule->GetEquipped() + "/Preview"));
}

void UnitsUpgradeWindow::Wake() {
    std::set<std::string> framed;
    for (const UpgradeDef& def : _defs->UpgradeDefs.Rows()) {
        // The category is tested first, so entities of other categories never enter the set; later
        // rows of a framed entity are skipped.
        if (def.Category != Constants::UpgradeCategories::Units || !framed.insert(def.Entity).second) continue;
        AddFrame(def.Entity)->SetPicture(_icons->GetSprite(def.Entity));
    }
}

}  // namespace ironwake
