#pragma once

#include <vector>

#include "foundation/core/di/injected.h"
#include "foundation/runtime/singleton_behaviour.h"
#include "shared_logic/definitions/definitions.h"

namespace ironwake {

struct LocalizationDef;

// Holds the game's tables from start-up to the end. Others read them as `Injected<Definitions>`.
class DefinitionsContainer final : public SingletonBehaviour<DefinitionsContainer> {
public:
    Definitions Defs;

    // For choosing fonts: writes the characters that the texts use to three files in the data folder.
    void GetAllChars() const;

private:
    void Wake() override;

    Injected<std::vector<LocalizationDef>> _texts;
};

// Makes the one DefinitionsContainer, and registers its tables as `Definitions` and as `IGameDefinitions`.
void RegisterDefinitions(Container& container);

}  // namespace ironwake
