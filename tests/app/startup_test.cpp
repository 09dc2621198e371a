/*
 * Starts the game under good and bad conditions and checks what the player is told and what
 * becomes of the save. Tests set up the data folder, the options or the fake permissions, start
 * the game with Launch or Restart, and steer it with scripts through Play. Some refusals appear as
 * a box inside the game, others as an exception from Launch itself. FullDisk and ReadOnlyFolder
 * impose their condition for the length of a scope, so what follows the scope runs on a usable
 * disk again. Saved files are compared byte for byte, since a refused start must not touch them.
 */
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

#include "app/data_folder_claim.h"
#include "base/files.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/gpu/bitmap.h"
#include "engine/scene/scenes.h"
#include "foundation/localization/localization.h"
#include "presentation/rendering/buffers/screen_shot_maker.h"
#include "server/link/request_queue.h"
#include "shared_logic/client/command_processor.h"
#include "shared_logic/core/shared_logic.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/module_list.h"
#include "shared_logic/modules/money_module.h"
#include "support/fake_platform.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

// No file can grow while this lives, as on a disk that is full.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_usual);
        // Only the soft limit drops to zero. The hard limit stays, because a process without
        // privileges could not raise it again in the destructor.
        const rlimit none{0, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit is lifted before the handler returns, so no write can meet the limit with the
        // signal's usual action, which ends the process.
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _usualHandler);
    }

private:
    rlimit _usual{};
    // Ignoring the signal makes a write beyond the limit fail with an error instead of ending the
    // process. As a member initializer this runs before the constructor's body sets the limit.
    void (*_usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

// The folder and what it holds, read-only for as long as this lives. Permissions do not stop the superuser, but a
// file system mounted read-only does.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string path) : _path(std::move(path)) {
        if (geteuid() != 0) {
            std::filesystem::permissions(_path, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::remove);
            return;
        }
        // The new mount will hide the folder's own files, so their contents are held in memory and
        // written again inside it.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            files[entry.path().filename()] = ReadFile(entry.path()).value();
        }
        _isMounted = mount("tmpfs", _path.c_str(), "tmpfs", 0, "size=4m") == 0;
        // When mounting fails the folder stays writable, and the caller learns of it from
        // IsReadOnly.
        if (!_isMounted) return;
        for (const auto& [name, contents] : files) WriteFileAtomically(_path + "/" + name, contents);
        // Read-only comes last, as the copies could not be written otherwise.
        mount(nullptr, _path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        // Unmounting comes first: it uncovers the original files, and permissions cannot be
        // changed on a file system that is read-only.
        if (_isMounted) umount(_path.c_str());
        std::filesystem::permissions(_path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }

    // False where the system lets nobody mount a file system here.
    bool IsReadOnly() const { return access(_path.c_str(), W_OK) != 0; }

private:
    std::string _path;
    bool _isMounted = false;
};

int CountSockets() {
    int sockets = 0;
    // The entries are links to the open descriptors, and is_socket follows them, so each open
    // socket adds one.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) sockets += entry.is_socket();
    return sockets;
}

class Startup : public GameTest {
protected:
    void SetUp() override {}
    void Prepare(Container& container) override { container.RegisterInstance<IPermissionService>(Permissions); }

    // The database with its log, and the settings: what a refused start must leave as it found them.
    std::string SavedFiles() const {
        std::string files;
        for (const char* name : {"database.sqlite", "database.sqlite-wal", "preferences.json"}) {
            // A missing file has a text of its own, so a file that appears or vanishes changes the
            // result as surely as one that is altered.
            files += fmt::format("{}: {}\n", name, ReadFile(Data.Path(name)).value_or("(none)"));
        }
        return files;
    }

    // Permission is granted unless a test says otherwise, so only the tests about permissions have
    // to deal with it.
    FakePermissions Permissions = [] {
        FakePermissions granted;
        granted.Granted = true;
        return granted;
    }();
};

TEST_F(Startup, AsksForConsentOnceAndThenResumesTheSave) {
    // Counted before the first launch and again after the restart, so that a socket left open by
    // the first game would show.
    const int sockets = CountSockets();
    HasConsented = false;
    Launch();
    Play("wait 5\n expect LoadingScreen\n back\n tap GDPRDialog/Frame/Buttons/Accept");
    Play("wait 1.5\n expect LoadingScreen\n wait 1.5\n expect-no LoadingScreen\n expect-no GDPRDialog");
    Give({.Hard = 1234});
    RunFrames(2);
    const BigInteger gems = Get<MoneyModule>().Hard();

    Restart();
    // No dialog after the restart means that the consent was remembered along with the gems.
    EXPECT_FALSE(Get<UIManager>().AnyVisibleDialog());
    EXPECT_EQ(Get<MoneyModule>().Hard(), gems);
    EXPECT_EQ(CountSockets(), sockets);
}

TEST_F(Startup, WaitsUntilItMaySave) {
    Permissions.Granted = false;
    Launch();
    Play("until GenericDialog\n back\n tap ButtonB\n wait 1.5\n expect ButtonB \"Try again\"");
    Permissions.MayAskAgain = false;
    Play("back\n tap ButtonB\n wait 1.5\n expect ButtonB \"Open settings\"\n check-texts\n tap ButtonB");
    // Of the three taps on ButtonB, two led to a request and the last, once asking again was ruled
    // out, to the settings.
    EXPECT_EQ(Permissions.Requests, 2);
    EXPECT_EQ(Permissions.SettingsVisits, 1);

    // Nothing is tapped after this: the game has to notice the permission by itself and go on
    // loading.
    Permissions.Granted = true;
    Play("wait 4\n expect-no GenericDialog\n expect-no LoadingScreen");
}

TEST_F(Startup, ARefusedPermissionLetsThePlayerQuit) {
    Permissions.Granted = false;
    Launch();
    Play("until GenericDialog\n tap ButtonB\n until ButtonA");
    // Play throws once the game has quit, and the wait gives the tap time to take effect.
    EXPECT_THAT([&] { Play("tap ButtonA\n wait 1"); }, ThrowsMessage<ScriptError>(HasSubstr("has quit")));
}

TEST_F(Startup, AnUnreadableSaveIsReportedAndLeftAlone) {
    const std::string rubbish(4096, 'x');
    Data.Write("database.sqlite", rubbish);
    Launch();
    Play("wait 1\n back\n wait 5\n expect GenericMessageBoxScreen \"The game cannot start\"\n check-texts");
    Quit();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("not a database")));
    EXPECT_EQ(ReadFile(Data.Path("database.sqlite")), rubbish);
}

TEST_F(Startup, ARuleThatThrowsEndsPlayWithABox) {
    Restart();
    // These bytes are no command, so executing them throws. The box must still appear afterwards,
    // and its button must end the game.
    EXPECT_ANY_THROW(Get<CommandProcessor>().ExecuteCommand<void>(ToBytes("no command")));
    Play("wait 1\n back\n expect GenericMessageBoxScreen \"last save is safe\"\n check-texts GenericMessageBoxScreen");
    EXPECT_THAT([&] { Play("tap ButtonA\n wait 1"); }, ThrowsMessage<ScriptError>(HasSubstr("has quit")));
}

TEST_F(Startup, ASaveThatWasCutShortIsReportedAndLeftAlone) {
    Restart();
    // Read while the game still runs, since SQLite folds the log into the database and deletes it
    // when the last connection closes. For the same reason the whole database is read only after
    // Quit.
    const std::string log = ReadFile(Data.Path("database.sqlite-wal")).value();
    Quit();
    const std::string whole = ReadFile(Data.Path("database.sqlite")).value();

    // Starts the game on the first bytes of a good save and expects a box, a logged error and a
    // file that is still exactly as long. SQLite by itself takes an empty file for a new database,
    // so length 0 needs a refusal of the game's own.
    const auto expectRefused = [&](size_t length) {
        SCOPED_TRACE(length);
        Data.Write("database.sqlite", whole.substr(0, length));
        Launch();
        Play("wait 1\n expect GenericMessageBoxScreen \"The game cannot start\"");
        Quit();
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cannot open the save")));
        EXPECT_EQ(ReadFile(Data.Path("database.sqlite")), whole.substr(0, length));
    };
    // An empty file is the last trace of a save that was lost, which a new game would put out of reach.
    for (const size_t length : {size_t{0}, size_t{1}, size_t{4096}, whole.size() - 512, whole.size() - 1}) {
        expectRefused(length);
    }

    // Now the empty database has a log beside it, which may still hold what was saved and has to
    // survive the refusal too.
    Data.Write("database.sqlite-wal", log);
    expectRefused(0);
    EXPECT_EQ(ReadFile(Data.Path("database.sqlite-wal")), log);

    // Moved away, it makes room for a new game.
    std::filesystem::rename(Data.Path("database.sqlite"), Data.Path("lost.sqlite"));
    // The log belongs to the save that was moved away, so it must not lie beside the new one.
    std::filesystem::remove(Data.Path("database.sqlite-wal"));
    Restart();
    EXPECT_EQ(ReadFile(Data.Path("lost.sqlite")), "");
}

TEST_F(Startup, ABoxThatNobodyCouldSeeEndsTheGameAtOnce) {
    Data.Write("database.sqlite", "");
    Launch();
    // As the game itself runs with SDL_VIDEODRIVER=offscreen.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The window counts as shown, which leaves the offscreen driver as the reason that nobody
    // could see a box. The game then quits without waiting for a tap.
    Global<Window>().IsShown = true;
    EXPECT_THAT([&] { Play("wait 1"); }, ThrowsMessage<ScriptError>(HasSubstr("has quit")));
    EXPECT_EQ(App().ExitCode(), EXIT_FAILURE);
    EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("the file is empty"), HasSubstr("move the save out"))));
    EXPECT_EQ(ReadFile(Data.Path("database.sqlite")), "");
}

TEST_F(Startup, AMissingDataFolderStartsANewGame) {
    // This removes only an empty folder, so nothing may be written to Data before it.
    std::filesystem::remove(Data.Path());
    Restart();
    EXPECT_TRUE(std::filesystem::exists(Data.Path("database.sqlite")));
    // Without a server, a new player's state bears the empty id.
    EXPECT_EQ(Get<ISharedLogic>().PlayerId(), Guid());
}

TEST_F(Startup, ASecondGameInTheSameFolderIsRefusedInThePlayersLanguage) {
    Restart();
    // A lambda, so that the claim is made anew for each expectation and its message follows the
    // locale of that moment.
    const auto claim = [] { DataFolderClaim(); };
    EXPECT_THAT(claim, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("already running"), HasSubstr("--data-dir"))));
    Get<ILocalization>().SetCurrentLocale("ru_RU");
    EXPECT_THAT(claim, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("уже запущена"), HasSubstr("--data-dir"))));
}

TEST_F(Startup, AFullDiskIsReportedAndLosesNothing) {
    Restart();
    {
        const FullDisk full;
        Give({.Hard = 1234});
        // The gems change while nothing can be written, and the game has to run on to discover it.
        RunFor(1);
    }
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("cannot be saved")));
    Play("expect GenericMessageBoxScreen \"cannot be saved\"\n check-texts GenericMessageBoxScreen\n tap ButtonA");
    const BigInteger gems = Get<MoneyModule>().Hard();
    Quit();
    Restart();
    // The gems given while the disk was full are in the next game too.
    EXPECT_EQ(Get<MoneyModule>().Hard(), gems);
}

TEST_F(Startup, AStartThatIsRefusedSaysWhatToDoAndChangesNothing) {
    Restart();
    Give({.Hard = 1234});
    RunFrames(2);
    const BigInteger gems = Get<MoneyModule>().Hard();
    Quit();
    // Taken after Quit, when the files have settled, and compared again after each refusal.
    const std::string saved = SavedFiles();
    const auto expectRefused = [&](std::string_view problem, std::string_view remedy) {
        SCOPED_TRACE(problem);
        EXPECT_THAT([&] { Launch(); }, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(problem), HasSubstr(remedy))));
        EXPECT_EQ(SavedFiles(), saved);
    };

    {
        const FullDisk full;
        expectRefused("Nothing can be saved", "--data-dir");
    }
    {
        const ReadOnlyFolder readOnly(Data.Path());
        if (readOnly.IsReadOnly()) {
            // Under a mount, the comparison inside reads the copies, which hold the same contents
            // as the files they cover.
            expectRefused("may not write", "--data-dir");
        } else {
            // A superuser in a container without the right to mount: the case cannot be staged here.
            std::cout << "Skipped the read-only folder: nothing here can make one\n";
        }
    }
    // The broken configuration lies outside the data folder, so it cannot disturb the comparison
    // of the saved files.
    const TempFolder elsewhere;
    elsewhere.Write("config.json", R"({"UseLocalState": tru)");
    Options.ConfigFile = elsewhere.Path("config.json");
    expectRefused("parse error at line 1", "without --config");

    Options.ConfigFile.clear();
    Restart();
    EXPECT_EQ(Get<MoneyModule>().Hard(), gems);
}

// The battle arrives after the tools are placed, so a tool that is still there has outlived a scene load.
TEST_F(Startup, OnlyADebugBuildHasTheScreenshotKeyAndItOutlivesTheFirstScene) {
    Options.DrawsFrames = true;
    Restart();
    const std::vector<Ref<ScreenShotMaker>> tools = Scenes::FindAll<ScreenShotMaker>();
    if constexpr (!kIsDebugBuild) {
        EXPECT_THAT(tools, testing::IsEmpty());
        return;
    }
    ASSERT_EQ(tools.size(), 1u);
    // Read before the key is pressed, because the name of the picture is made from it.
    const int index = tools[0]->index;

    const auto workingFolder = std::filesystem::current_path();
    // The picture is written relative to the working folder, so that is moved to the test's own
    // folder for these frames and then put back.
    std::filesystem::current_path(Data.Path());
    Input::Post(InputEvent::KeyDown{Key::E});
    RunFrames(2);
    std::filesystem::current_path(workingFolder);
    const std::optional<std::string> png = ReadFile(Data.Path(fmt::format("screenshot{}.png", index)));
    ASSERT_TRUE(png);
    EXPECT_EQ(Bitmap::FromPng(*png, "").Size, (PixelSize{1920, 1080}));
}

TEST_F(Startup, EachModuleAndEachAliasLeadsToTheOneObjectInForce) {
    Restart();
    Container& container = ContainerHolder::Container();
    for (const ModuleType& type : GameModules()) {
        // The game's container and the one inside the shared logic must give the same object; with
        // two, a change made through one would be missed through the other.
        EXPECT_EQ(container.Resolve(type.Id), Get<ISharedLogic>().Container().Resolve(type.Id)) << type.Name();
    }
    EXPECT_EQ(container.Resolve<SettingsModuleBase>(), &Get<IronwakeSettingsModule>());
    EXPECT_EQ(container.Resolve<IPlayerIdProvider>(), &Get<RequestQueue>());
}

TEST_F(Startup, TheDriverPrintsTheStateAndItsHash) {
    Restart();
    Give({.Hard = 987'654});
    Play("state\n stats");
    // Output gathers the text of both commands, so it does not matter which of them prints the
    // money and which the hash.
    EXPECT_THAT(Output.str(), HasSubstr(Get<MoneyModule>().Hard().ToString()));
    EXPECT_THAT(Output.str(), HasSubstr(std::to_string(Get<ISharedLogic>().GetStateControlHash())));
}

}  // namespace
}  // namespace ironwake
