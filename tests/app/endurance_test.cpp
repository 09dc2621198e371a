// Long and rough play. docs/testing.md has the commands for the full-length runs.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "shared_logic/client/command_processor.h"
#include "shared_logic/client/storage_initializer.h"
#include "shared_logic/core/shared_logic_core.h"
#include "shared_logic/storage/storage.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

// Puts the game through long random and automatic play and checks that it neither breaks, nor
// depends on anything but seed and script, nor loses progress when killed. The first tests play in
// this process and compare state hashes or printed states. For the kills, DoomedGame forks a child
// that plays on one data folder and counts its frames and commands in shared memory. The parent
// waits on those counters, kills the child, and compares the serial number in the save with the
// highest one reported so far.
class SlowEndurance : public GameTest {
protected:
    void SetUp() override {}
};

TEST_F(SlowEndurance, ANewcomerWhoTapsAtRandomBreaksNothing) {
    Launch();
    Play("monkey 300\n autoplay 3600 1");
}

TEST_F(SlowEndurance, NorDoesARichPlayerWithEveryScreenOpen) {
    Restart();
    Give({.Soft = 1'000'000, .Hard = 100'000, .Material = 100'000, .Technology = 100'000});
    SkipWaves(30);
    Play("monkey 300");
    // The hash of the running game must equal that of a core built afresh from the saved profile,
    // so any hashed state that the save leaves out shows up here.
    const int32_t hash = Get<ISharedLogic>().GetStateControlHash();
    const auto saved = Serializer::Deserialize<UserProfile>(Get<IStorage>().UserProfile().value());
    EXPECT_EQ(SharedLogicCore(saved, Get<Definitions>()).GetStateControlHash(), hash);
}

// Each call has its own folder and driver, so no save passes from one run to the next and only the
// arguments can make the texts differ.
std::string StateAfter(std::string_view script, uint64_t seed, bool drawsFrames) {
    const TempFolder data;
    std::ostringstream output;
    Driver driver({.DataFolder = data.Path(), .Width = 480, .Height = 270, .Seed = seed, .DrawsFrames = drawsFrames},
                  output);
    driver.RunScript(script);
    driver.RunScript("state");
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
    return output.str();
}

TEST(SlowDeterminism, ASeedAndAScriptGiveOneStateWithOrWithoutRendering) {
    constexpr std::string_view kScript = "autoplay 40\n skip-tutorial\n monkey 20";
    const std::string state = StateAfter(kScript, 7, false);
    EXPECT_EQ(StateAfter(kScript, 7, false), state);
    EXPECT_EQ(StateAfter(kScript, 7, true), state);
    // Another seed must change the state; otherwise the equalities above would prove nothing.
    EXPECT_NE(StateAfter(kScript, 8, false), state);
}

// A game that plays itself in another process, and reports through shared memory how far it has come.
class DoomedGame {
public:
    struct Progress {
        std::atomic<int> Frames = 0;
        // Of the last command before the frame in progress.
        std::atomic<int32_t> SerialBeforeFrame = 0;
        std::atomic<int> Commands = 0;
    };

    // After the fork the child goes into Play and never returns from it, so only the parent goes
    // on with the test.
    DoomedGame(const std::string& dataFolder, uint64_t seed) : _process(fork()) {
        if (_process == 0) Play(dataFolder, seed);
    }
    DoomedGame(const DoomedGame&) = delete;
    ~DoomedGame() { munmap(_progress, sizeof(Progress)); }

    const Progress& Reported() const { return *_progress; }

    // Also returns when the child has ended, or a game that failed early would keep the test
    // waiting for ever.
    void WaitUntil(const std::function<bool()>& condition) const {
        while (!condition() && !HasEnded()) std::this_thread::sleep_for(std::chrono::microseconds(20));
    }

    // False when it had ended by itself.
    bool Kill() {
        // This reaps the child, so it may be called only once for each game: afterwards the
        // process id can belong to another process.
        int status = 0;
        kill(_process, SIGKILL);
        waitpid(_process, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    bool HasEnded() const {
        // With WNOHANG, si_pid stays zero while the child runs, and WNOWAIT leaves an ended child
        // to be reaped by Kill.
        siginfo_t info{};
        waitid(P_PID, _process, &info, WEXITED | WNOHANG | WNOWAIT);
        return info.si_pid != 0;
    }

    [[noreturn]] void Play(const std::string& dataFolder, uint64_t seed) noexcept {
        // An error ends the child with an ordinary exit, which Kill then reports as false.
        Log::OnMessage().Add([](LogLevel level, std::string_view) {
            if (level >= LogLevel::Error) _exit(EXIT_FAILURE);
        });
        std::ostringstream output;
        Driver driver({.DataFolder = dataFolder, .Seed = seed, .DrawsFrames = false}, output);
        App().OnInput.Add([this] {
            if (ISharedLogic* rules = LazyDependency<ISharedLogic>().Get()) {
                _progress->SerialBeforeFrame = rules->CommandSerialNumber();
            }
            ++_progress->Frames;
        });
        driver.RunScript("autoplay 0");
        LazyDependency<CommandProcessor>()->OnCommandProcessed.Add([this] { ++_progress->Commands; });
        driver.RunScript("autoplay 3600");
        _exit(EXIT_FAILURE);
    }

    // Declared before _process, so that the mapping exists when the constructor forks and both
    // processes share it.
    Progress* _progress =
        new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress;
    pid_t _process;
};

// From a copy, so that the next game meets the files just as the killed one left them.
int32_t SavedSerial(const std::string& dataFolder) {
    const TempFolder copy;
    std::filesystem::copy(dataFolder, copy.Path());
    std::ostringstream output;
    Driver driver({.DataFolder = copy.Path(), .DrawsFrames = false}, output);
    const std::optional<Bytes> saved = StorageInitializer::RequireStorage().UserProfile();
    return saved ? Serializer::Deserialize<UserProfile>(*saved).CommandSerialNumber : 0;
}

TEST(SlowKills, AKilledGameLosesAtMostTheFrameInProgress) {
    const TempFolder data;
    std::mt19937 random(std::random_device{}());
    int32_t reached = 0;
    for (int kills = 0; kills < 20; ++kills) {
        DoomedGame game(data.Path(), random());
        const DoomedGame::Progress& progress = game.Reported();

        // Some kills come during the start, and every other one just as there is something to save.
        const int frames = kills % 5 == 0 ? random() % 5 : random() % 1000;
        game.WaitUntil([&] { return progress.Frames >= frames; });
        if (kills % 2 == 1)
            game.WaitUntil([&, before = progress.Commands.load()] { return progress.Commands > before; });
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 1000));
        ASSERT_TRUE(game.Kill()) << "The game failed after kill " << kills;

        reached = std::max(reached, progress.SerialBeforeFrame.load());
        // If command 13 runs in a frame that began with serial 12, a save at 12 or 13 passes and
        // one at 11 fails.
        ASSERT_GE(SavedSerial(data.Path()), reached) << "Kill " << kills << " in frame " << progress.Frames;
    }
    EXPECT_GT(reached, 20);
}

}  // namespace
}  // namespace ironwake
