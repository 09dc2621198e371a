/*
 * Exercises settings that keep a chosen value apart from the value in force, first one alone and
 * then a whole state of them passed through MessagePack and JSON. Stored fields go by position, so
 * their order is part of the format.
 */
#include <gtest/gtest.h>

#include "foundation/core/settings/game_settings_state.h"
#include "serialization/serializer.h"

namespace ironwake {
namespace {

TEST(GameSetting, ADelayedOneComesIntoForceOnlyWhenApplied) {
    DelayedSetting<int32_t> setting(2);
    std::string heard;
    setting.OnSettingChanged.Add([&] { heard += "changed "; });
    setting.OnSettingApplied.Add([&] { heard += "applied"; });

    // Choosing the value already held returns false and raises no event.
    EXPECT_FALSE(setting.SetValue(2));
    EXPECT_TRUE(setting.SetValue(1));
    EXPECT_EQ(setting.AppliedValue(), 2);
    setting.ApplyValue();
    // With no new choice pending, a second apply is silent.
    setting.ApplyValue();
    EXPECT_EQ(setting.AppliedValue(), 1);
    EXPECT_EQ(heard, "changed applied");
}

TEST(GameSettingsState, IsStoredAsItsAppliedValuesByPosition) {
    GameSettingsState state;
    state.SoundEnabled.SetValue(false);
    EXPECT_EQ(ToHex(MessagePack::Serialize(state)), "9194c3c2d200000002c3");
    EXPECT_EQ(MessagePack::Serialize(FromJson<GameSettingsState>(ToJson(state))), MessagePack::Serialize(state));

    // Data that ends early leaves the remaining settings at their defaults.
    const auto older = MessagePack::Deserialize<GameSettingsState>(FromHex("9192c2c3"));
    EXPECT_FALSE(older.MusicEnabled.SelectedValue());
    EXPECT_EQ(older.GraphicsLevel.AppliedValue(), 2);
    EXPECT_TRUE(MessagePack::Deserialize<GameSettingsState>(FromHex("90")).MusicEnabled.AppliedValue());
}

}  // namespace
}  // namespace ironwake
