/*
 * Tests the client services around the shared rules: opening the save storage, the places of its
 * files, cached definition pages, the lists of characters used in the texts, and a viewer of the
 * player's state. Each test registers what it needs in the container, calls the service and then
 * looks at files in the data folder, the logs or the objects the container hands out.
 */
#include "foundation/core/localization/localization_def.h"
#include "shared_logic/client/command_processor.h"
#include "shared_logic/client/definitions_container.h"
#include "shared_logic/client/storage_initializer.h"
#include "shared_logic/client/user_profile_viewer.h"
#include "shared_logic/definitions/definitions_updater.h"
#include "shared_logic/host/log.h"
#include "shared_logic/storage/file_storage.h"
#include "shared_logic/storage/storage.h"
#include "support/engine_test.h"
#include "support/recorded_remote_log.h"
#include "support/toy_rules.h"

namespace ironwake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using RulesClientTest = EngineTest;

TEST_F(RulesClientTest, StartUpHearsWhyTheSaveCannotBeOpened) {
    // Two hundred letters x are no SQLite header, so opening fails. The library's own reason must
    // come through together with the file name.
    Data.Write("database.sqlite", std::string(200, 'x'));
    // The function is passed without being called, since the matcher has to call it to catch the
    // exception.
    EXPECT_THAT(StorageInitializer::RequireStorage,
                testing::ThrowsMessage<StorageError>(HasSubstr("database.sqlite: file is not a database")));
}

TEST_F(RulesClientTest, AStorageRegisteredFirstIsKept) {
    ContainerHolder::Container().RegisterInstance(StorageInitializer::MakeDefaultStorage());
    // RequireStorage returns the file storage registered above. The state landing in
    // saveRealtime.bin proves it, and a checksum is stored in the preferences beside it.
    StorageInitializer::RequireStorage().SetUserProfile(ToBytes("state"));
    EXPECT_EQ(ReadFile(Data.Path("saveRealtime.bin")), "state");
    EXPECT_NE(Prefs().GetInt("SaveCRC"), 0);
}

TEST_F(RulesClientTest, TheFileStorageReportsToTheConsoleAndTheRemoteLog) {
    RecordedRemoteLog remote;
    // Registered before the storage is made, so its lines are there to be checked below.
    ContainerHolder::Container().RegisterInstance<IRemoteLog>(remote);
    const std::shared_ptr<IStorage> storage = StorageInitializer::MakeDefaultStorage();
    EXPECT_NE(dynamic_cast<EngineLog*>(Injected<ILog>().Get()), nullptr);

    storage->BeginTransaction();
    storage->AddCommand({.SerialNumber = 1, .SerializedCommandData = Bytes(3)});
    // Only command 1 was added, so the end of the range, 2, cannot be found and is named in the
    // error.
    storage->RemoveCommandsRange(1, 2);
    EXPECT_THAT(Logged.Infos, Contains("FileSystemStorage.Storage doesn't support transactions"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't find command with serialTo = 2"));
    // The number of bytes is left open, because it depends on how the command is packed.
    EXPECT_THAT(remote.Lines,
                ElementsAre(testing::MatchesRegex("SaveSystem: CommandProcessor: Added [0-9]+ bytes to log")));
}

TEST_F(RulesClientTest, TheProcessorsFilesLieInTheDataFolder) {
    // These paths are worked out in separate classes and must agree with where the storage keeps
    // its files.
    EXPECT_EQ(CommandProcessor::LogPath(), Data.Path("commands.txt"));
    EXPECT_EQ(CommandProcessorEventHandler::JsonSavePath(), Data.Path("saveRealtime.json"));
    EXPECT_EQ(CommandProcessorEventHandler::JsonSavePath(), FileStorage(App().DataFolder()).JsonSavePath())
        << "the text copy that the file storage deletes with the save";
}

TEST_F(RulesClientTest, CachedPagesReachTheTablesThatTheGameReads) {
    // The tables are registered before the update, so reading them through the container shows
    // that the update changed the ones the game uses.
    RegisterDefinitions(ContainerHolder::Container());
    DefinitionsUpdater updater(Data.Path(), 1);
    updater.SaveDefinitions({{"Units"}, {R"([{"Entity": "Kite"}])"}, 2});
    updater.TryUpdateDefinitions();
    EXPECT_EQ(Injected<Definitions>()->UnitsDefs[0].Entity, "Kite");
}

TEST_F(RulesClientTest, TheCharactersOfTheTextsAreListedByScript) {
    // The Russian text holds я, Я and ж, yet the list also has Ж: each letter is listed in both
    // cases, sorted by code point. A repeated character is listed once, so 船船 gives a single 船.
    std::vector<LocalizationDef> texts = {{.en_US = "skipped"}, {.ru_RU = "яЯж", .ko_KR = "배", .zh_CN = "船船"}};
    ContainerHolder::Container().RegisterInstance<std::vector<LocalizationDef>>(texts);
    Spawn<DefinitionsContainer>()->GetAllChars();
    EXPECT_THAT(*ReadFile(Data.Path("chars.txt")), testing::EndsWith("{}ЖЯжя…"));
    EXPECT_EQ(ReadFile(Data.Path("jp_kr_chars.txt")), "배");
    EXPECT_EQ(ReadFile(Data.Path("cn_chars.txt")), "船");
}

TEST_F(RulesClientTest, TheViewerShowsCopiesOnceItHasFoundTheCore) {
    const Ref<UserProfileViewer> viewer = Spawn<UserProfileViewer>();
    RunFrames(1);
    // No core is registered yet, so a refresh must cope with that and leave the view empty.
    viewer->Refresh();
    EXPECT_TRUE(viewer->modulesStates.empty());

    ContainerHolder::Container().RegisterInstance<ISharedLogic>(toy::MakeCore());
    // Gives the viewer time to look for the core again; it then shows the three modules of the toy
    // rules.
    RunFor(0.4);
    viewer->Refresh();
    EXPECT_EQ(viewer->readonlyUserProfile.ModulesDict.size(), 3);
    EXPECT_EQ(viewer->modulesStates.at(1).Dump(), R"({"CurrentNumSubWave":128})");
    EXPECT_THAT(viewer->ModulesPublicMethods.At("CaptainsModule"), ElementsAre("IsHired"));
}

}  // namespace
}  // namespace ironwake
