#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/shared_config.h"
#include "foundation/core/di/provider.h"

namespace ironwake {

// A configuration that the game must not start with. The message is for whoever wrote it.
class ConfigError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A real-time server in one region.
struct PhotonServerDescription {
    std::string Name;
    std::string Uri;
    int32_t Port = 0;

    const std::string& ToString() const { return Uri; }

    static void Fields(auto& self, auto&& field) {
        field("Name", self.Name);
        field("Uri", self.Uri);
        field("Port", self.Port);
    }
};

// How this build is set up: where it plays, whom it talks to, and what its buttons link to. The asset
// "Singleton/ConfigIronwake" overrides the values here, and the file given with --config overrides that.
class Config : public IDependent {
public:
    // The game runs from its local save and makes no requests.
    bool UseLocalState = true;

    // Appends every request body to "requests.bin" in the data folder.
    bool DebugWriteRequestsOnDisk = false;

    // Syncs after every command instead of in batches.
    bool DontPackMultipleCommands = false;

    // A sync is due once so many commands wait, and so many real seconds have passed since the last.
    int32_t CommandsBatchSize = 1;
    float CommandsSyncTimeout = 0;

    // Play goes on without the server, and commands wait in a local log.
    bool EnableOfflineSharedLogic = false;

    // The game server.
    std::string DynamicURL = "http://127.0.0.1:8080";

    // Read from "sharedConfig.json" when the container has built the configuration up.
    ironwake::SharedConfig SharedConfig;

    // The real-time servers, of which the ping probe picks the fastest.
    std::vector<PhotonServerDescription> PhotonServers = {{"EU", "127.0.0.1", 5055}, {"US", "127.0.0.1", 5055}};

    // The remote log: whether it sends, where to, and whether it also gathers the console's errors.
    bool LogServerEnabled = false;
    std::string LogServer;
    bool LogCollectEngineErrors = false;

    // Where the support button writes to.
    std::string SupportEmail;

    // 32 hexadecimal digits, shared with the server. It also signs saves: one made under another key is refused.
    std::string SigningKey = "852dd61a63c5faa6ee84f54a85b95845";

    // The pages that buttons open. An empty one opens nothing.
    std::string AndroidMarketUrl;
    std::string IosMarketUrl;
    std::string PlayMarketLink;
    std::string MoreGamesLink;
    std::string DiscordLink;
    std::string FacebookLink;
    std::string VKLink;
    std::string PrivacyUrl;
    std::string TermsUrl;

    // How the ad, analytics and statistics services know the game.
    std::string AdsAndroidGameId;
    std::string AdsIosGameId;
    std::string AnalyticsAppKey;
    std::string StatisticsHost = "127.0.0.1";

    // Other clients of the same servers read these. This one only accepts them.
    bool IsInExperimentalGroup = false;
    bool UseJsonSerialization = false;
    bool DontCheckDefinitionsEquality = false;
    bool EnableMultiInstance = false;
    std::string ConfigOverrideBaseURL = "http://127.0.0.1:8081";
    bool UseMatchmaker = false;
    std::string MatchmakerURL = "http://127.0.0.1:8082";
    std::string PhotonServerVersion = "1.0";
    std::string PhotonPluginVersion = "v0.29.4";
    std::string AssetBundleUrl;
    std::string EditorAssetBundleUrl;
    bool LoadBundlesFromFileSystem = false;
    bool DontLoadAssetBundles = false;
    bool LoadBundlesFromStreamingAssets = false;
    int32_t BundlesVersion = 0;
    bool FriendsServerEnabled = false;
    std::string FriendsServerUrl = "tcp://127.0.0.1:9001";
    bool ClansServerEnabled = false;
    std::string ClansServerUrl = "tcp://127.0.0.1:10000";
    bool UseEngineMicrophoneApi = false;
    bool UseVoiceDetector = false;
    std::vector<std::string> LoadBalancingIP = {"127.0.0.1"};

    static void Fields(auto& self, auto&& field) {
        field("UseLocalState", self.UseLocalState);
        field("IsInExperimentalGroup", self.IsInExperimentalGroup);
        field("DebugWriteRequestsOnDisk", self.DebugWriteRequestsOnDisk);
        field("UseJsonSerialization", self.UseJsonSerialization);
        field("DontPackMultipleCommands", self.DontPackMultipleCommands);
        field("CommandsBatchSize", self.CommandsBatchSize);
        field("CommandsSyncTimeout", self.CommandsSyncTimeout);
        field("EnableOfflineSharedLogic", self.EnableOfflineSharedLogic);
        field("DontCheckDefinitionsEquality", self.DontCheckDefinitionsEquality);
        field("EnableMultiInstance", self.EnableMultiInstance);
        field("DynamicURL", self.DynamicURL);
        field("ConfigOverrideBaseURL", self.ConfigOverrideBaseURL);
        field("UseMatchmaker", self.UseMatchmaker);
        field("MatchmakerURL", self.MatchmakerURL);
        field("SharedConfig", self.SharedConfig);
        field("PhotonServerVersion", self.PhotonServerVersion);
        field("PhotonPluginVersion", self.PhotonPluginVersion);
        field("PhotonServers", self.PhotonServers);
        field("LogServerEnabled", self.LogServerEnabled);
        field("LogServer", self.LogServer);
        field("LogCollectEngineErrors", self.LogCollectEngineErrors);
        field("AssetBundleUrl", self.AssetBundleUrl);
        field("EditorAssetBundleUrl", self.EditorAssetBundleUrl);
        field("LoadBundlesFromFileSystem", self.LoadBundlesFromFileSystem);
        field("DontLoadAssetBundles", self.DontLoadAssetBundles);
        field("LoadBundlesFromStreamingAssets", self.LoadBundlesFromStreamingAssets);
        field("BundlesVersion", self.BundlesVersion);
        field("SupportEmail", self.SupportEmail);
        field("FriendsServerEnabled", self.FriendsServerEnabled);
        field("FriendsServerUrl", self.FriendsServerUrl);
        field("ClansServerEnabled", self.ClansServerEnabled);
        field("ClansServerUrl", self.ClansServerUrl);
        field("UseEngineMicrophoneApi", self.UseEngineMicrophoneApi);
        field("UseVoiceDetector", self.UseVoiceDetector);
        field("LoadBalancingIP", self.LoadBalancingIP);
        field("SigningKey", self.SigningKey);
        field("AndroidMarketUrl", self.AndroidMarketUrl);
        field("IosMarketUrl", self.IosMarketUrl);
        field("PlayMarketLink", self.PlayMarketLink);
        field("MoreGamesLink", self.MoreGamesLink);
        field("DiscordLink", self.DiscordLink);
        field("FacebookLink", self.FacebookLink);
        field("VKLink", self.VKLink);
        field("PrivacyUrl", self.PrivacyUrl);
        field("TermsUrl", self.TermsUrl);
        field("AdsAndroidGameId", self.AdsAndroidGameId);
        field("AdsIosGameId", self.AdsIosGameId);
        field("AnalyticsAppKey", self.AnalyticsAppKey);
        field("StatisticsHost", self.StatisticsHost);
    }

    // Loads `SharedConfig`. A file that is missing or malformed is logged, and the versions stay as they were.
    void OnInjected() override;

    // Overrides the fields that a JSON object names. Malformed JSON, an unknown field, a value of the wrong kind
    // or an unusable signing key throws ConfigError and changes nothing.
    virtual void MergeWith(std::string_view json);

    static void ParseError(const std::exception& exception, std::string_view configName);
};

// The game's own configuration.
class ConfigIronwake final : public Config {
public:
    bool EnableTutorial = true;
    bool OpenMap = false;

    static void Fields(auto& self, auto&& field) {
        Config::Fields(self, field);
        field("EnableTutorial", self.EnableTutorial);
        field("OpenMap", self.OpenMap);
    }

    // Whatever the two fields say: no configuration lets a player skip the tutorial's locks or the map's.
    bool IsTutorialEnabled() const { return true; }
    bool IsOpenMap() const { return false; }

    void MergeWith(std::string_view json) override;
};

// Registers the configuration as both `ConfigIronwake` and `Config`, with the file (if one is named) merged over it.
// Throws ConfigError, so start-up calls it before it writes anything.
void RegisterConfig(Container& container, const std::string& overrideFile);

}  // namespace ironwake
