#include "app/game.h"

#include "app/data_folder_claim.h"
#include "app/save_trouble.h"
#include "app/wiring/wiring.h"
#include "base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config.h"
#include "foundation/core/di/container.h"

namespace ironwake {

void StartGame() {
    Container& container = ContainerHolder::Container();
    // A failed resolve only yields nothing: without this, a mistake in the wiring would stay invisible.
    container.OnErrorLog.Add([](const std::string& error) { Log::Error("{}", error); });

    // Before any scene, so that a bad configuration ends the program before anything has been written.
    try {
        RegisterConfig(container, App().Options().ConfigFile);
    } catch (const ConfigError& error) {
        throw ConfigError(SaveTrouble::RefusalText("Startup/ConfigFaulty", error.what()));
    }
    Global<DataFolderClaim>();
    Wiring::RegisterPlatform(container);
    Scenes::Load("Startup");
}

}  // namespace ironwake
