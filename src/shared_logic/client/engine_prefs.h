/*
 * Forwards each IPrefs call to the application's Prefs(), so code that knows only the interface
 * shares one set of preferences with the rest of the game. The class keeps no state of its own, so
 * separate instances see the same values.
 */
#pragma once

#include "engine/platform/application.h"
#include "shared_logic/host/prefs.h"

namespace ironwake {

// The application's preferences, for the rules and the file storage.
class EnginePrefs final : public IPrefs {
public:
    void SetString(std::string_view key, std::string_view val) override { Prefs().SetString(key, val); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return Prefs().GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, int32_t val) override { Prefs().SetInt(key, val); }
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
        return Prefs().GetInt(key, defaultValue);
    }
    void Flush() override { Prefs().Flush(); }
};

}  // namespace ironwake
