#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class ILocalization;
class Label;
class LocalizationData;

// Keeps the label of its object in the player's language. In a template: `"LocalizedText": "Map/Teleport"`.
class LocalizedText final : public Component {
public:
    static constexpr std::string_view kMainField = "key";

    static void Fields(auto& self, auto&& field) {
        field("key", self._key);
        field("toUpper", self._toUpper);
    }

    const std::string& Key() const { return _key; }

private:
    void Wake() override;
    void RefreshText();

    Injected<LocalizationData> _localizationData;
    std::string _key;
    bool _toUpper = false;
};

// The same for a key that code changes, or a label on another object. Without a label or a table of texts
// it does nothing.
class LocalizeText final : public Component {
public:
    static constexpr std::string_view kMainField = "key";

    static void Fields(auto& self, auto&& field) {
        field("key", self._key);
        field("text", self._text);
    }

    const std::string& Key() const { return _key; }
    void SetKey(std::string key);

private:
    void Wake() override;
    void Refresh();

    Injected<ILocalization> _localizationData;
    Ref<Label> _text;
    std::string _key;
};

}  // namespace ironwake
