/*
 * Checks that saved state, texts and the command log survive restarts, failed writes and damage,
 * for both the SQLite and the file storage. Shared tests run against either kind, and separate
 * ones deal with what only a database or only files can suffer. The recurring rule is the
 * difference between a save that fails its signature or checksum, which counts as absent, and one
 * that cannot be read or decoded, which raises an error so that a new game does not take its
 * place. Signing needs a key, so the fixture sets one before any storage is used.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "shared_logic/host/log.h"
#include "shared_logic/signing/crc32.h"
#include "shared_logic/signing/message_coder.h"
#include "shared_logic/storage/command_log_record.h"
#include "shared_logic/storage/file_storage.h"
#include "shared_logic/storage/local_game.h"
#include "shared_logic/storage/sqlite_storage.h"
#include "support/log_capture.h"
#include "support/other_program.h"
#include "support/recorded_remote_log.h"
#include "support/rules_fixture.h"
#include "support/temp_folder.h"

namespace ironwake {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

const Bytes kFirstState = ToBytes("first");
const Bytes kSecondState = ToBytes("second");

// The largest unsigned and 64-bit values and a negative number would show a field that is narrowed
// or loses its sign on the way to the disk. A different size tells apart two commands with the
// same serial.
StoredCommand Stored(int32_t serial, size_t size = 3) {
    return {serial, Bytes(size, 7), 0xFFFFFFFF, 2, -serial, INT64_MAX};
}

class StorageTest : public RulesTest {
protected:
    StorageTest() {
        MessageCoder::SetKey("00112233445566778899aabbccddeeff");
        ContainerHolder::Container().RegisterInstance<IRemoteLog>(Remote).RegisterSingleton<ILog, EngineLog>();
    }

    // As start-up does without a server.
    std::shared_ptr<SharedLogicCore> LoadGame(IStorage& storage) const {
        return MakeLocalCore(Serializer::Serialize(LoadSavedState(storage)), Defs);
    }

    TempFolder Folder;
    // Built from Folder, so it has to stay declared after it.
    const std::string Database = Folder.Path("database.sqlite");
    RecordedRemoteLog Remote;
    LogCapture Logged;
};

class AnyStorageTest : public StorageTest, public testing::WithParamInterface<std::string> {
protected:
    // Each call builds a new storage over the same place on disk. A test that calls it for every
    // step therefore sees only what was really written, as after a restart.
    std::unique_ptr<IStorage> Open() {
        if (GetParam() == "Files") return std::make_unique<FileStorage>(Folder.Path());
        return std::make_unique<SqliteStorage>(Database);
    }
};
INSTANTIATE_TEST_SUITE_P(, AnyStorageTest, testing::Values("Sqlite", "Files"),
                         [](const auto& kind) { return kind.param; });

TEST_P(AnyStorageTest, StateAndTextsOutlastARestart) {
    EXPECT_TRUE(Open()->IsStorageEmpty());
    EXPECT_EQ(Open()->GetString("PlayerId", "nobody"), "nobody");

    Open()->SetUserProfile(kFirstState);
    Open()->SetUserProfile(kSecondState);
    // An empty state is ignored and does not erase the one saved before.
    Open()->SetUserProfile({});
    // The quote would break a carelessly built SQL statement, and the colon is also what separates
    // a text from its signature.
    Open()->SetString("PlayerId", "a:'b");
    EXPECT_FALSE(Open()->IsStorageEmpty());
    EXPECT_EQ(Open()->UserProfile(), kSecondState);
    EXPECT_EQ(Open()->GetString("PlayerId", "nobody"), "a:'b");
}

TEST_P(AnyStorageTest, TheLogKeepsCommandsUntilTheyAreRemoved) {
    EXPECT_FALSE(Open()->IsHaveAnyCommands());
    EXPECT_EQ(Open()->LastCommandSerial(), 0);
    EXPECT_EQ(Open()->RemoveCommandsRange(0, 0), 0);

    // The 500 bytes of serial 6 are enough to have its log record compressed, so the file storage
    // reads back a mix of both forms.
    for (int serial = 4; serial <= 9; ++serial) Open()->AddCommand(Stored(serial, serial == 6 ? 500 : 3));
    EXPECT_THAT(Open()->GetCommands(5, 7), ElementsAre(Stored(5), Stored(6, 500), Stored(7)));
    // Both ends of a range are included: 4 to 7 removes four commands and leaves 8 as the first.
    EXPECT_EQ(Open()->RemoveCommandsRange(4, 7), 4);
    EXPECT_EQ(Open()->FirstCommandSerial(), 8);
    EXPECT_EQ(Open()->LastCommandSerial(), 9);
}

TEST_P(AnyStorageTest, ARollbackTakesBackTheCommandsSinceTheBeginning) {
    const auto storage = Open();
    storage->BeginTransaction();
    storage->AddCommand(Stored(1));
    storage->Commit();
    storage->BeginTransaction();
    storage->AddCommand(Stored(2));
    storage->Rollback();
    // Read through a second storage while the first is still open, so the result comes from the
    // disk.
    EXPECT_THAT(Open()->GetCommands(1, 2), ElementsAre(Stored(1)));
}

TEST_F(StorageTest, AWriteThatSqliteRefusesIsReportedAndChangesNothing) {
    SqliteStorage storage(Database);
    storage.SetUserProfile(kFirstState);
    storage.AddCommand(Stored(1));
    // The serial is already taken. The new command has 9 bytes and the old one 3, so the later
    // comparison would reveal an overwrite.
    EXPECT_THROW(storage.AddCommand(Stored(1, 9)), StorageError);

    OtherProgram other(Database);
    // Takes the write lock at once, so the writes of the storage under test fail while it is held.
    // Saving a state then throws, whereas removing commands reports the error and returns 0.
    other.Run("begin immediate");
    EXPECT_THROW(storage.SetUserProfile(kSecondState), StorageError);
    EXPECT_EQ(storage.RemoveCommandsRange(1, 1), 0);
    other.Run("rollback");

    EXPECT_EQ(storage.UserProfile(), kFirstState);
    EXPECT_THAT(storage.GetCommands(1, 1), ElementsAre(Stored(1)));
    EXPECT_THAT(Remote.Lines,
                ElementsAre(StartsWith("Storage: AddCommand: UNIQUE"), "Storage: UserProfile.setdatabase is locked",
                            "Storage: RemoveCommand: database is locked"));
}

TEST_F(StorageTest, AReadOnlyDatabaseLoadsButDoesNotPretendToSave) {
    // The temporary storage is gone at the end of this statement, so the database is closed before
    // its bytes are edited.
    SqliteStorage(Database).SetUserProfile(kFirstState);
    // A write version from the future makes the file read-only, even for a user whom permissions do not stop.
    std::string contents = *ReadFile(Database);
    // Offset 18 of an SQLite header holds the write version. The read version in the next byte is
    // left alone, so loading still works.
    contents[18] = 3;
    WriteFileAtomically(Database, contents);

    SqliteStorage storage(Database);
    EXPECT_THROW(storage.SetUserProfile(kSecondState), StorageError);
    EXPECT_EQ(storage.UserProfile(), kFirstState);
}

TEST_F(StorageTest, ATamperedSaveCountsAsNoneButIsKeptBesideTheDatabase) {
    SqliteStorage storage(Database);
    storage.SetUserProfile(kFirstState);
    storage.SetString("ShortId", "12");
    // Changes the rows behind the storage's back: the state no longer has a valid signature, and
    // the text gets a 9 put in front of what was signed.
    OtherProgram(Database).Run(
        "update UserProfile set Data = 'a forged signature, then gold'; update StringPair set Value = '9' || Value");

    EXPECT_TRUE(storage.IsUserProfileCorrupted());
    EXPECT_TRUE(storage.IsStringCorrupted("ShortId"));
    EXPECT_EQ(storage.GetString("ShortId", "0"), "0");
    // The rejected save counts as none, so a new game starts at serial 0.
    EXPECT_EQ(LoadGame(storage)->CommandSerialNumber(), 0);

    const std::string forged = "a forged signature, then gold";
    // The copy is named after the checksum of its own bytes, so saves with different contents
    // normally do not overwrite each other's copies.
    EXPECT_EQ(ReadFile(fmt::format("{}.{:08x}.rejected", Database, Crc32::Compute(ToBytes(forged)))), forged);
}

TEST_F(StorageTest, ASaveThatCannotBeDecodedStopsTheStartAndStaysAsItIs) {
    const auto with = [](auto modules) { return Serializer::Serialize(UserProfile{Guid().ToBytes(), 1, modules}); };
    using Modules = decltype(UserProfile::ModulesDict);
    // The damage moves inwards: the whole state, the table of modules, one module's entry and
    // finally that module's own data.
    const Bytes damaged[] = {FromHex("c0"), FromHex("97c0"), with(kNil), with(Modules{{"KZRandomModule", kNil}}),
                             with(Modules{{"KZRandomModule", FromHex("c0")}})};
    SqliteStorage storage(Database);
    for (const Bytes& state : damaged) {
        // Saving through the storage signs the bytes properly, so they pass the signature check
        // and fail only when decoded. Such a save is neither replaced by a new game nor altered.
        storage.SetUserProfile(state);
        EXPECT_THAT([&] { LoadGame(storage); },
                    testing::ThrowsMessage<StorageError>(StartsWith("The saved game cannot be loaded")));
        EXPECT_EQ(storage.UserProfile(), state);
    }
}

TEST_F(StorageTest, ADatabaseThatCannotBeReadIsNotAnEmptyOne) {
    SqliteStorage storage(Database);
    // A genuine state, so that the failure below comes from the renamed column and not from the
    // contents.
    storage.SetUserProfile(Core().SerializedState());
    OtherProgram(Database).Run("alter table UserProfile rename column Data to Mislaid");
    EXPECT_THROW(storage.IsStorageEmpty(), StorageError);
    EXPECT_THROW(LoadGame(storage), StorageError);

    // A file that is not a database must be refused without being overwritten.
    Folder.Write("letter", std::string(200, 'x'));
    EXPECT_THROW(SqliteStorage(Folder.Path("letter")), StorageError);
    EXPECT_EQ(ReadFile(Folder.Path("letter")), std::string(200, 'x'));
}

TEST(CommandLogRecord, OnlyABatchOf64BytesOrMoreIsCompressed) {
    // A record starts with the length of its payload, lowest byte first: 0c is 12, made of 1 data
    // byte and 11 bytes around it.
    EXPECT_THAT(ToHex(CommandLogRecord::Encode({1, {7}})), StartsWith("0c000000"
                                                                      "9591930001c40107000000c2"));
    // 52 data bytes give 52 + 11 = 63, or 3f, which is still stored plainly. One more reaches 64,
    // and the compressed form then carries the original size, 00000040.
    EXPECT_THAT(ToHex(CommandLogRecord::Encode({1, Bytes(52)})), StartsWith("3f000000"
                                                                            "95"));
    EXPECT_THAT(ToHex(CommandLogRecord::Encode({1, Bytes(53)})), testing::MatchesRegex("..000000"
                                                                                       "c9000000..63d200000040.*"));
}

TEST(CommandLogRecord, AnImpossibleSizeIsRefusedBeforeAnythingIsAllocated) {
    // Has the layout of a compressed payload but claims 70000000 hex as its original size, far
    // more than its few bytes could unpack to.
    const Bytes payload = FromHex("c90000000663d27000000000");
    Bytes record = FromHex("0c000000" + ToHex(payload));
    // Appends a correct checksum, lowest byte first, so that the record gets as far as the check
    // of the size.
    for (int shift = 0; shift < 32; shift += 8) record.push_back(Crc32::Compute(payload) >> shift);
    ByteSpan log = record;
    EXPECT_THAT([&] { CommandLogRecord::Take(log); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot hold")));
}

class FileStorageTest : public StorageTest {
protected:
    FileStorageTest() {
        // Saving twice leaves second as the save and first as its backup, the starting point of
        // the tests below.
        Files.SetUserProfile(kFirstState);
        Files.SetUserProfile(kSecondState);
    }

    FileStorage Files{Folder.Path()};
};

TEST_F(FileStorageTest, AFailedWriteOrReadLosesNeitherTheSaveNorItsBackup) {
    EXPECT_EQ(ReadFile(Files.SavePathBak()), "first");
    // A directory in the place of the temporary file makes the write fail before the real save is
    // touched. The stored checksum must also stay that of the old save.
    fs::create_directory(Files.SavePath() + ".tmp");
    EXPECT_THROW(Files.SetUserProfile(ToBytes("third")), StorageError);
    EXPECT_EQ(Files.UserProfile(), kSecondState);
    EXPECT_EQ(Prefs.GetInt("SaveCRC", 0), static_cast<int32_t>(Crc32::Compute(kSecondState)));

    fs::remove(Files.SavePath());
    // A save that exists but cannot be read raises an error, and neither it nor the backup is
    // deleted.
    fs::create_directory(Files.SavePath());
    EXPECT_THROW(Files.UserProfile(), StorageError);
    EXPECT_TRUE(fs::exists(Files.SavePath()) && fs::exists(Files.SavePathBak()));

    fs::create_directory(Files.DiskLogPath());
    EXPECT_THROW(Files.AddCommand(Stored(1)), StorageError);
}

TEST_F(FileStorageTest, AStateIsDroppedOnlyWhenAKnownChecksumDiffers) {
    // 0 stands for no known checksum, so the state is accepted as it is. With 1 the checksum is
    // known and differs, and both the save and its backup are removed.
    Prefs.SetInt("SaveCRC", 0);
    EXPECT_EQ(Files.UserProfile(), kSecondState);
    Prefs.SetInt("SaveCRC", 1);
    EXPECT_EQ(Files.UserProfile(), std::nullopt);
    EXPECT_TRUE(fs::is_empty(Folder.Path()));
}

TEST_F(FileStorageTest, ALogThatIsCutShortIsReadUpToTheCutButACorruptOneIsDropped) {
    Files.AddCommand(Stored(1));
    Files.AddCommand(Stored(2));
    std::string log = *ReadFile(Files.DiskLogPath());
    // Losing its last byte makes the second record incomplete, while the first can still be read.
    log.pop_back();
    Folder.Write("commands.bin", log);
    EXPECT_THAT(Files.GetCommands(1, 2), ElementsAre(Stored(1)));
    EXPECT_FALSE(Files.IsStorageEmpty());
    FileStorage restarted{Folder.Path()};
    restarted.BeginTransaction();
    restarted.AddCommand(Stored(3));
    restarted.Rollback();
    // The remains of command 2 have to be gone before this is appended; otherwise command 3 would
    // be read as the rest of that record.
    restarted.AddCommand(Stored(3));
    EXPECT_THAT(restarted.GetCommands(1, 3), ElementsAre(Stored(1), Stored(3)));

    // Byte 8 lies behind the four length bytes, inside the payload of the first record, so its
    // checksum no longer fits. Unlike a cut, this discards the whole log and the saves with it.
    log[8] ^= 1;
    Folder.Write("commands.bin", log);
    EXPECT_THAT(Files.GetCommands(1, 2), IsEmpty());
    EXPECT_TRUE(fs::is_empty(Folder.Path()));
    EXPECT_THAT(Remote.Lines, Contains(StartsWith("SaveSystem: Broken command in log, wrong CRC ")));
}

// Keeps what the file storage reports, as "level: message" or "level tag: message".
struct RecordedStorageLog final : ILog {
    std::vector<std::string> Lines;

    void LogWarning(std::string_view message) override { Lines.push_back(fmt::format("warning: {}", message)); }
    void LogError(std::string_view message) override { Lines.push_back(fmt::format("error: {}", message)); }
    void Log(std::string_view message) override { Lines.push_back(fmt::format("log: {}", message)); }
    void ServerLogError(std::string_view tag, std::string_view message) override {
        Lines.push_back(fmt::format("server error {}: {}", tag, message));
    }
    void ServerLogInfo(std::string_view tag, std::string_view message) override {
        Lines.push_back(fmt::format("server info {}: {}", tag, message));
    }
};

TEST_F(FileStorageTest, EverythingIsReportedThroughTheLogOfTheContainer) {
    RecordedStorageLog log;
    // Files was constructed before this registration, yet its messages arrive here, so the storage
    // must ask the container for the log after its construction.
    ContainerHolder::Container().RegisterInstance<ILog>(log);
    Files.BeginTransaction();
    Files.AddCommand(Stored(4));
    Files.Commit();
    // Fails at both ends, as 4 is the only serial present: 3 is not the first command and 9 does
    // not exist, which gives two error lines.
    Files.RemoveCommandsRange(3, 9);
    fs::create_directory(Files.SavePath() + ".tmp");
    EXPECT_THROW(Files.SetUserProfile(kFirstState), StorageError);
    // A single byte is too short even for the length at the start of a record.
    Folder.Write("commands.bin", "\x01");
    Files.GetCommands(1, 9);

    EXPECT_THAT(log.Lines,
                ElementsAre("log: FileSystemStorage.Storage doesn't support transactions",
                            fmt::format("server info SaveSystem: CommandProcessor: Added {} bytes to log",
                                        CommandLogRecord::Encode(Stored(4)).size()),
                            "log: FileSystemStorage.Storage doesn't support transactions",
                            "error: FileSystemStorage.Storage doesn't support removing not from the first "
                            "command",
                            "error: Can't find command with serialTo = 9", StartsWith("warning: Error writing save: "),
                            StartsWith("server error SaveSystem: CommandProcessor: Can't restore ")));
    // Nothing may reach the engine's log or the remote one by another way once the log has been
    // replaced.
    EXPECT_THAT(Logged.Infos, IsEmpty());
    EXPECT_THAT(Logged.Warnings, IsEmpty());
    EXPECT_THAT(Logged.Errors, IsEmpty());
    EXPECT_THAT(Remote.Lines, IsEmpty());
}

TEST_F(FileStorageTest, CommandsBeyondTheReadLimitAppearOnceThoseBeforeThemAreGone) {
    const auto sized = [](int32_t serial) {
        return StoredCommand{.SerialNumber = 1000 + serial, .SerializedCommandData = Bytes(11)};
    };
    // The arithmetic below rests on this size: 320 records of 32 bytes make 10240, the most that
    // is read at once, so 10 of the 330 stay out of sight.
    ASSERT_EQ(CommandLogRecord::Encode(sized(1)).size(), 32);
    for (int serial = 1; serial <= 330; ++serial) Files.AddCommand(sized(serial));

    EXPECT_EQ(Files.LastCommandSerial(), 1320);
    // 1321 lies just beyond what is read, so the range is refused as a whole and nothing is
    // removed.
    EXPECT_EQ(Files.RemoveCommandsRange(1001, 1321), 0);
    EXPECT_EQ(Files.RemoveCommandsRange(1001, 1320), 320);
    // With 320 records gone, the remaining ten, 1321 to 1330, fit within the limit and become
    // visible.
    EXPECT_EQ(Files.LastCommandSerial(), 1330);
}

}  // namespace
}  // namespace ironwake
