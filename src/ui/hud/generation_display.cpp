#include "ui/hud/generation_display.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_string.h"
#include "shared_logic/modules/generation_module.h"

namespace ironwake {

REGISTER_COMPONENT(GenerationDisplay);

void GenerationDisplay::OnEnable() {
    WhileEnabled(_generationModule->OnGenerationFinished, &GenerationDisplay::UpdateGeneration);
    WhileEnabled(_localization->OnChangeLocale, &GenerationDisplay::UpdateGeneration);
    UpdateGeneration();
}

// The event carries the generation that has ended, so the module is asked instead.
void GenerationDisplay::UpdateGeneration() {
    const int32_t number = _generationModule->GetGeneration() + 1;
    GetComponent<Label>()->SetText(LocalizedString::GetValue("Hud/Generation", number));
}

}  // namespace ironwake
