/*
 * Registers the interface's services, and lets other layers learn whether a menu is open without
 * knowing the UIManager.
 */
#include "app/wiring/wiring.h"
#include "presentation/audio/scene_audio_manager.h"
#include "ui/library/sprites_database.h"
#include "ui/server_message_boxes.h"
#include "ui/ui_manager.h"

namespace ironwake::Wiring {

namespace {

class MenuVisibility final : public IMenuVisibility {
public:
    // Asked afresh on each call, with no state kept here, so it cannot lag behind the UIManager. A
    // dialog without a screen is enough.
    bool IsMenuVisible() const override { return _uiManager->AnyVisibleDialog() || _uiManager->AnyVisibleScreen(); }

private:
    Injected<UIManager> _uiManager;
};

}  // namespace

void RegisterInterface(Container& container) {
    RegisterSceneService<Gui>(container);
    RegisterSceneService<UIManager>(container);
    RegisterSceneService<SpritesDatabase>(container);
    container.RegisterSingleton<IServerDialogs, ServerMessageBoxes>();
    container.RegisterSingleton<IMenuVisibility, MenuVisibility>();
}

}  // namespace ironwake::Wiring
