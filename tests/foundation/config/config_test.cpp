/*
 * Checks how the game's configuration is put together from built-in defaults, the
 * sharedConfig.json asset and an optional override file. RegisterConfig does the merging and
 * places the result in a container, from which the tests read it back. A bad override file throws,
 * while a bad asset is only logged; in both cases the defaults stay.
 */
#include "foundation/config/config.h"

#include "foundation/core/di/container.h"
#include "support/engine_test.h"

namespace ironwake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class ConfigTest : public EngineTest {
protected:
    Container Services;
};

TEST_F(ConfigTest, TheShippedGamePlaysLocally) {
    RegisterConfig(Services, "");
    const Config& config = Services.Require<Config>();
    // Both types are keys to one object, so code asking for either sees the same settings.
    EXPECT_EQ(&config, Services.Resolve<ConfigIronwake>());
    EXPECT_TRUE(config.UseLocalState);
    EXPECT_FALSE(config.LogServerEnabled);
    EXPECT_NE(config.SharedConfig.DefinitionsVersion, 0u);
}

TEST_F(ConfigTest, AFileOverridesOnlyWhatItNames) {
    Assets.Write("sharedConfig.json", R"({"SharedLogicCrc": 7})");
    Data.Write("online.json",
               R"({"UseLocalState": false, "EnableTutorial": false, "OpenMap": true,
                   "SharedConfig": {"DefinitionsVersion": 1}})");
    RegisterConfig(Services, Data.Path("online.json"));

    const ConfigIronwake& config = Services.Require<ConfigIronwake>();
    EXPECT_FALSE(config.UseLocalState);
    EXPECT_TRUE(config.OpenMap);
    // With local state off, these two methods answer differently from the flags given in the file,
    // so callers can't use the raw fields in their place.
    EXPECT_TRUE(config.IsTutorialEnabled());
    EXPECT_FALSE(config.IsOpenMap());
    EXPECT_EQ(config.CommandsBatchSize, 1);
    // Neither file names SaveVersion, so it keeps its default: the nested object is merged in
    // field by field and doesn't replace the whole of SharedConfig.
    EXPECT_EQ(config.SharedConfig.SaveVersion, 45);
    EXPECT_EQ(config.SharedConfig.Version(), 6u);
}

TEST_F(ConfigTest, ABadFileIsAClearErrorThatChangesNothing) {
    // The case without contents must come first, since later ones leave bad.json on disk. Most of
    // the others set UseLocalState to false ahead of the mistake, so a partly applied file would
    // show.
    const std::pair<std::optional<std::string_view>, std::string_view> cases[] = {
        {std::nullopt, "no such file"},
        {R"({"UseLocalState": fals)", "line 1"},
        {R"({"UseLocalState": false, "SigningKey": "secret0123456789abcdef012345678})", "missing closing quote"},
        {"[]", "object"},
        {R"({"UseLocalState": false, "UseLocalStat": false})", "UseLocalStat"},
        {R"({"UseLocalState": false, "CommandsBatchSize": "many"})", "CommandsBatchSize"},
        {R"({"UseLocalState": false, "SigningKey": "secret"})", "SigningKey must be 32 hexadecimal digits"},
    };
    for (const auto& [contents, complaint] : cases) {
        if (contents) Data.Write("bad.json", *contents);
        // The message has to name the file and the mistake without quoting the signing key, even
        // when the key's own text is what fails to parse.
        EXPECT_THAT([&] { RegisterConfig(Services, Data.Path("bad.json")); },
                    testing::ThrowsMessage<ConfigError>(
                        AllOf(HasSubstr("bad.json"), HasSubstr(complaint), testing::Not(HasSubstr("secret")))));
        // Require throws for a missing registration, so a default config must be in the container
        // even though RegisterConfig threw.
        EXPECT_TRUE(Services.Require<Config>().UseLocalState);
    }
}

TEST_F(ConfigTest, MalformedVersionsAreLoggedAndLeaveTheDefaults) {
    Assets.Write("sharedConfig.json", R"({"SharedLogicCrc": 7, "SaveVersion": )");
    RegisterConfig(Services, "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Can't parse sharedConfig.json ")));
    // The 7 stands before the break in the JSON, yet it must not be taken over: the asset counts
    // as a whole or not at all.
    EXPECT_EQ(Services.Require<Config>().SharedConfig.Version(), 0u);
}

}  // namespace
}  // namespace ironwake
