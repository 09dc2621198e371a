/*
 * Checks two ways of logging: named loggers that write to the console once connected, and a
 * category log that gathers lines in memory until a dump writes them to a file. The dump clears
 * the lines only after a successful write, and reports a failure on the console.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/globals.h"
#include "foundation/core/logging/category_log.h"
#include "foundation/core/logging/named_logger.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace ironwake {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(NamedLogger, ReachesTheConsoleOnceConfigured) {
    const GlobalScope globals;
    const LogCapture log;
    const NamedLogger logger("Statistics");
    // Logged before the loggers are connected, so this line must be absent from the errors below.
    logger.Error("unheard");

    SendNamedLoggersToConsole();
    // With no arguments the braces stay as they are.
    logger.DebugLog("debug {}");
    logger.Warn("warn");
    logger.Fatal("fatal");
    EXPECT_THAT(log.Infos, ElementsAre("debug {}"));
    EXPECT_THAT(log.Warnings, ElementsAre("warn"));
    EXPECT_THAT(log.Errors, ElementsAre("fatal"));
}

TEST(CategoryLog, DumpsItsLinesUnderAHeading) {
    const TempFolder folder;
    CategoryLog log(folder.Path(), "Net");
    // An empty log leaves nothing on disk, not even its folder.
    log.Dump();
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    log.Data.WriteLine("hello");
    log.Dump();
    const std::filesystem::path file = *std::filesystem::directory_iterator(folder.Path("Logs/Net"));
    EXPECT_THAT(file.filename().string(), testing::MatchesRegex("Net_[0-9]{6}_[0-9]{6}\\.txt"));
    EXPECT_EQ(ReadFile(file), "Frame      | Time       | Message\n-----------|------------|------------\nhello\n");
    EXPECT_TRUE(log.Data.IsEmpty());
}

TEST(CategoryLog, AFailedDumpLosesNothing) {
    const TempFolder folder;
    folder.Write("blocked/Logs", "a file where the folder should be");
    // The long category makes a legal folder name but too long a file name.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {folder.Path("blocked"), "Net", "Can't dump log: "},
        {folder.Path(), std::string(250, 'n'), "Failed to write log info: "},
    };
    for (const auto& [dataFolder, category, error] : cases) {
        const LogCapture console;
        CategoryLog log(dataFolder, category);
        log.Data.Write("hello");
        log.Dump();
        EXPECT_THAT(console.Errors, ElementsAre(StartsWith(error)));
        // The lines stay in memory, so a later dump could still write them.
        EXPECT_EQ(log.Data.GetData(), "hello");
    }
}

}  // namespace
}  // namespace ironwake
