#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/format.h"
#include "foundation/core/localization/system_language.h"

namespace ironwake {

// Turns the keys that code and templates hold into texts in the player's language. A locale is a code such
// as "en_US".
class ILocalization {
public:
    virtual ~ILocalization() = default;

    Event<> OnChangeLocale;

    virtual const std::string& CurrentLocale() const = 0;

    // The choice is on disk before anybody hears of it.
    virtual void SetCurrentLocale(std::string locale) = 0;

    virtual EngineSystemLanguage CurrentLanguage() const = 0;

    // The locales that the table has columns for.
    virtual const std::vector<std::string>& Languages() const = 0;

    // A key without a text stands for itself.
    virtual std::string Get(std::string_view key) const = 0;

    // The text with its placeholders filled. A key without a text comes back as it is.
    template <class... Arguments>
    std::string Format(std::string_view key, const Arguments&... arguments) const {
        const std::string text = Get(key);
        return text == key ? text : ironwake::Format(text, arguments...);
    }
};

}  // namespace ironwake
