/*
 * Applies a bundle of definition pages to the game's tables and keeps such a bundle in a file
 * between runs. The constructor starts from the build's version and at once tries the cached file,
 * which counts only when its version is higher: with build 120, a cached 120 is skipped and 121 is
 * applied. SaveDefinitions merely writes the file, and the tables change at the next
 * TryUpdateDefinitions.
 */
#include "shared_logic/definitions/definitions_updater.h"

#include <stdexcept>

#include "base/files.h"
#include "base/log.h"
#include "serialization/message_pack.h"

namespace ironwake {

void DefinitionsUtils::UpdateDefinitions(const DefsData& defData, IGameDefinitions& defs) {
    if (defData.Json.size() < defData.PageName.size()) throw std::out_of_range("There are more page names than pages");

    DefinitionPages pages;
    // Names and pages pair up by index. Pages beyond the last name are ignored, and of two pages
    // with one name the later wins.
    for (size_t i = 0; i < defData.PageName.size(); ++i) pages[defData.PageName[i]] = defData.Json[i];
    defs.ReplaceTables(pages);
    defs.OnAfterDeserialize();
}

DefinitionsUpdater::DefinitionsUpdater(const std::string& dataFolder, uint32_t buildVersion)
    : DefinitionsVersion(static_cast<int32_t>(buildVersion)), _path(dataFolder + "/definitions_mp.bin") {
    TryUpdateDefinitions();
}

std::optional<DefsData> DefinitionsUpdater::ReadDefsData() const {
    try {
        const std::optional<std::string> contents = ReadFile(_path);
        // A missing file and a stored null both come out as no data.
        return contents ? MessagePack::Deserialize<std::optional<DefsData>>(ToBytes(*contents)) : std::nullopt;
    } catch (const std::exception& error) {
        Log::Warning("Ignoring the cached definitions in {}: {}", _path, error.what());
        return std::nullopt;
    }
}

void DefinitionsUpdater::SaveDefinitions(const DefsData& data) const {
    WriteFileAtomically(_path, ToText(MessagePack::Serialize(data)));
}

void DefinitionsUpdater::TryUpdateDefinitions() {
    const std::optional<DefsData> cached = ReadDefsData();
    if (!IsDefsNewer(cached)) return;
    // This returns before the version is taken, so the same pages still count as newer at the next
    // call.
    if (!_gameDefinitions) {
        Log::Warning("Cannot resolve instance of IGameDefinitions - skip definitions update");
        return;
    }

    try {
        DefinitionsUtils::UpdateDefinitions(*cached, *_gameDefinitions);
    } catch (const std::exception& error) {
        Log::Error("Invalid definitions data: {} ", error.what());
    }
    // Taken even for bad pages, or the server would send the same ones with every reply.
    DefinitionsVersion = cached->Version;
}

}  // namespace ironwake
