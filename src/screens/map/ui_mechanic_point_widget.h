/*
 * Declares the yield badge, whose single public entry both shows and hides it. The private Show
 * methods each cover one type of point and share ShowBadge for the display. The badge does not
 * remember its point, so callers pass the id every time.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Definitions;
class Image;
class Label;
class MapModule;
class MutationIcons;
class Sprite;
class SpritesDatabase;
struct MapPointDef;

// The badge over a selected point: what its next capture level would yield. It stays hidden when that is nothing.
class UiMechanicPointWidget final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("iconMechanic", self._iconMechanic);
        field("arrow", self._arrow);
        field("valueMechanic", self._valueMechanic);
    }

    // With isShow false the id is not looked up at all; with true it must have a definition.
    void SetSpecialMechanicView(bool isShow, const std::string& mapPointId);

private:
    void ShowMutation(const MapPointDef& def);
    void ShowTradePost(const std::string& id);
    void ShowResources(const std::string& id);
    void ShowTreasure(const std::string& id);
    void ShowBadge(std::shared_ptr<Sprite> icon, std::string text, bool isBeingRaised = false);

    Ref<Image> _iconMechanic;
    Ref<SceneObject> _arrow;
    Ref<Label> _valueMechanic;

    Injected<MapModule> _mapModule;
    Injected<Definitions> _defs;
    Injected<SpritesDatabase> _spritesDatabase;
    Injected<MutationIcons> _mutationIcons;
};

}  // namespace ironwake
