/*
 * Two components that write a translated text into a label, once on waking and again whenever the
 * locale changes.
 */
#include "foundation/localization/localized_text.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/core/text/letter_case.h"
#include "foundation/localization/localization_data.h"

namespace ironwake {

REGISTER_COMPONENT(LocalizedText);
REGISTER_COMPONENT(LocalizeText);

void LocalizedText::Wake() {
    WhileAlive(_localizationData->OnChangeLocale, &LocalizedText::RefreshText);
    RefreshText();
}

// Upper case is applied after the lookup, so a key shown for want of a text is raised too.
void LocalizedText::RefreshText() {
    const std::string text = _localizationData->Get(_key);
    GetComponent<Label>()->SetText(_toUpper ? ToUpper(text) : text);
}

// May come before Wake: the key is kept, and Wake shows it.
void LocalizeText::SetKey(std::string key) {
    _key = std::move(key);
    Refresh();
}

void LocalizeText::Wake() {
    // A label set in the template wins over the one on this object.
    if (!_text) _text = GetComponent<Label>();
    if (_localizationData) WhileAlive(_localizationData->OnChangeLocale, &LocalizeText::Refresh);
    Refresh();
}

void LocalizeText::Refresh() {
    if (_text && _localizationData) _text->SetText(_localizationData->Get(_key));
}

}  // namespace ironwake
