#pragma once

#include <array>
#include <cstdint>

#include "foundation/core/settings/game_setting.h"
#include "serialization/nilable.h"

namespace ironwake {

// A player's settings as a record that can be stored. Only the applied values are written, by position.
struct GameSettingsState {
    NilableList<UntypedValue> SettingsData = kNil;

    ImmediateSetting<bool> MusicEnabled{true};
    ImmediateSetting<bool> SoundEnabled{true};
    ImmediateSetting<int32_t> GraphicsLevel{2};
    ImmediateSetting<bool> ChatPreviewEnabled{true};

    static void Fields(auto& self, auto&& field) { field(0, "SettingsData", self.SettingsData); }

    void OnBeforeSerialize() {
        SettingsData.clear();
        for (const GameSettingBase* setting : InKeyOrder()) SettingsData.push_back(setting->GetAppliedValueRaw());
    }

    // Settings that the stored record lacks keep their defaults.
    void OnAfterDeserialize() {
        const auto settings = InKeyOrder();
        for (size_t i = 0; i < settings.size() && i < SettingsData.size(); ++i) {
            settings[i]->SetAppliedValueRaw(SettingsData[i]);
        }
    }

private:
    std::array<GameSettingBase*, 4> InKeyOrder() {
        return {&MusicEnabled, &SoundEnabled, &GraphicsLevel, &ChatPreviewEnabled};
    }
};

}  // namespace ironwake
