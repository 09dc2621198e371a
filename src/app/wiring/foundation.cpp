#include "app/save_trouble.h"
#include "app/wiring/wiring.h"
#include "foundation/config/config.h"
#include "foundation/localization/localization_data.h"
#include "foundation/runtime/update_provider.h"
#include "foundation/settings/game_settings.h"
#include "shared_logic/client/command_processor.h"
#include "shared_logic/client/definitions_container.h"
#include "shared_logic/client/engine_prefs.h"
#include "shared_logic/core/shared_logic_default.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/module_list.h"

namespace ironwake::Wiring {

void RegisterFoundation(Container& container) {
    RegisterDefinitions(container);
    RegisterLocalization(container);
    container.RegisterSingleton<IPrefs, EnginePrefs>();
    RegisterSceneService<UpdateProvider, IUpdateProvider>(container);
    RegisterSceneService<GameSettings>(container);
}

// The rules have come with the player's state. Their modules are asked of whichever rules are in force.
void RegisterRules(Container& container) {
    RegisterModulesInContainer(container, GameModules());
    container.RegisterAlias<SettingsModuleBase, IronwakeSettingsModule>();
    RegisterSceneService<CommandProcessor>(container);
    container.Require<CommandProcessor>().OnSaveFailed.Add(SaveTrouble::ShowSaveFailure);
    // With a server, the link reports it.
    if (container.Require<Config>().UseLocalState) OnSharedLogicExceptionEvent().Add(SaveTrouble::ShowRulesFailure);
}

}  // namespace ironwake::Wiring
