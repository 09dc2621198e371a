#include "shared_logic/modules/module_list.h"

#include "shared_logic/core/module_description.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/kz_random_module.h"

namespace ironwake {

std::span<const ModuleType> GameModules() {
    // The server hashes this order: never sort it.
    static const ModuleType kModules[] = {
        DescribeModule<KZRandomModule>(),
        DescribeModule<IronwakeSettingsModule>(),
    };
    return kModules;
}

}  // namespace ironwake
