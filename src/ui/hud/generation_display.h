#pragma once

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class GenerationModule;
class ILocalization;

// Writes the number of the player's attempt, counted from 1, on its object's label.
class GenerationDisplay final : public Component {
private:
    void OnEnable() override;
    void UpdateGeneration();

    Injected<GenerationModule> _generationModule;
    Injected<ILocalization> _localization;
};

}  // namespace ironwake
