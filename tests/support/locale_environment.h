#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ironwake {

// Sets the locale variables LC_ALL, LC_NUMERIC and LANG for the length of a test (an empty value unsets one), and
// puts back what was there before.
class LocaleEnvironment {
public:
    LocaleEnvironment(const char* all, const char* numeric, const char* lang) {
        const std::pair<const char*, const char*> wanted[] = {{"LC_ALL", all}, {"LC_NUMERIC", numeric}, {"LANG", lang}};
        for (const auto& [variable, value] : wanted) {
            const char* previous = std::getenv(variable);
            _previous.emplace_back(variable, previous ? std::optional<std::string>(previous) : std::nullopt);
            Set(variable, value);
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;
    ~LocaleEnvironment() {
        for (const auto& [variable, value] : _previous) Set(variable, value ? value->c_str() : nullptr);
    }

private:
    static void Set(const char* variable, const char* value) {
        if (value && *value) {
            setenv(variable, value, 1);
        } else {
            unsetenv(variable);
        }
    }

    std::vector<std::pair<const char*, std::optional<std::string>>> _previous;
};

}  // namespace ironwake
