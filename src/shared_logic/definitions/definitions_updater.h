#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/core/di/injected.h"
#include "serialization/layouts/defs_data.h"
#include "shared_logic/definitions/game_definitions.h"

namespace ironwake {

namespace DefinitionsUtils {

// Replaces the tables that have a page in the bundle. When anything in it is bad, it throws and replaces none.
void UpdateDefinitions(const DefsData& defData, IGameDefinitions& defs);

}  // namespace DefinitionsUtils

// Keeps the newest pages that the server has sent in a file, and lays them over the IGameDefinitions of the global
// container when they are newer than the build's. That is how balance changes without a new build.
class DefinitionsUpdater {
public:
    // Applies the cached pages at once.
    DefinitionsUpdater(const std::string& dataFolder, uint32_t buildVersion);

    // Of the definitions in use.
    int32_t DefinitionsVersion;

    const std::string& DefinitionsPath() const { return _path; }
    bool IsDefsNewer(const std::optional<DefsData>& data) const { return data && DefinitionsVersion < data->Version; }

    // A file that cannot be read is logged, and counts as absent.
    std::optional<DefsData> ReadDefsData() const;
    // Throws, and keeps the earlier file, when it cannot write.
    void SaveDefinitions(const DefsData& data) const;

    void TryUpdateDefinitions();

private:
    std::string _path;
    LazyDependency<IGameDefinitions> _gameDefinitions;
};

}  // namespace ironwake
