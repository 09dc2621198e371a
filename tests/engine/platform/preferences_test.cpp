/*
 * Checks a key-value store kept in one file by writing through one Preferences object and reading
 * through another on the same path, so that the values compared have been through the disk. Each
 * test gets its own folder and a log that counts errors and warnings. Write failures are provoked
 * by putting a directory where the file belongs and ended by removing it.
 */
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace ironwake {
namespace {

class PreferencesTest : public testing::Test {
protected:
    TempFolder _folder;
    // Built from _folder, so it must stay declared after it.
    std::string _path = _folder.Path("preferences.json");
    LogCapture _log;
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossRuns) {
    Preferences first(_path);
    first.SetInt("Crc", INT32_MIN);
    first.SetFloat("Total", 2);
    first.SetString("Name", "Капитан \"7\"");
    first.SetFloat("Best", INFINITY);
    first.SetInt("Gone", 1);
    first.DeleteKey("Gone");
    const std::string deviceId = Device::UniqueId(first);
    first.Flush();

    Preferences second(_path);
    EXPECT_EQ(second.GetInt("Crc"), INT32_MIN);
    EXPECT_EQ(second.GetFloat("Total"), 2);
    // A whole float stays a float: asking for it as an int gives the default.
    EXPECT_EQ(second.GetInt("Total", -1), -1);
    EXPECT_EQ(second.GetString("Name"), "Капитан \"7\"");
    EXPECT_EQ(second.GetFloat("Best"), INFINITY);
    EXPECT_FALSE(second.HasKey("Gone"));
    EXPECT_EQ(Device::UniqueId(second), deviceId);
}

TEST_F(PreferencesTest, OnlyChangesAreWrittenAndAFailedWriteIsRepeated) {
    Preferences preferences(_path);
    preferences.SetInt("Level", 1);
    std::filesystem::create_directory(_path);
    preferences.Flush();
    EXPECT_EQ(_log.Errors.size(), 1);

    std::filesystem::remove(_path);
    preferences.Flush();
    EXPECT_TRUE(std::filesystem::remove(_path));

    // The value equals the stored one, so the flush has nothing to write and the removed file
    // stays absent.
    preferences.SetInt("Level", 1);
    preferences.Flush();
    EXPECT_FALSE(ReadFile(_path));
}

TEST_F(PreferencesTest, AWriteInTheBackgroundIsWaitedForAndItsFailureIsLoggedAndRepeated) {
    {
        Preferences preferences(_path);
        preferences.SetInt("Level", 2);
        preferences.FlushInBackground();
    }
    EXPECT_EQ(Preferences(_path).GetInt("Level"), 2);

    Preferences preferences(_path);
    preferences.SetInt("Level", 3);
    std::filesystem::remove(_path);
    std::filesystem::create_directory(_path);
    preferences.FlushInBackground();
    // A failure in the background stays unlogged until Flush waits for that write. Flush then
    // tries again itself and hits the same directory, which makes two errors.
    EXPECT_TRUE(_log.Errors.empty());
    preferences.Flush();
    EXPECT_EQ(_log.Errors.size(), 2);

    std::filesystem::remove(_path);
    preferences.FlushInBackground();
    preferences.Flush();
    EXPECT_EQ(Preferences(_path).GetInt("Level"), 3);
}

TEST_F(PreferencesTest, ADamagedFileGivesAWarningAndDefaultsAndIsKept) {
    // The last text is whole JSON, but 4294967296 is 2^32 and fits no 32-bit int. That one value
    // makes the file count as damaged, so the good Level is dropped too.
    for (const char* text : {"", "[1]", R"({"ints": {"Level": 1)", R"({"ints": {"Level": 1, "Big": 4294967296}})"}) {
        _log.Warnings.clear();
        WriteFileAtomically(_path, text);
        EXPECT_EQ(Preferences(_path).GetInt("Level", 7), 7) << text;
        EXPECT_EQ(_log.Warnings.size(), 1) << text;
        EXPECT_EQ(ReadFile(_path + ".damaged"), text);
    }
}

}  // namespace
}  // namespace ironwake
