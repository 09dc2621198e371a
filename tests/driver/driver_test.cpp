/*
 * Runs short scripts through a Driver that has frame drawing turned off and checks what it leaves
 * behind. Results come back by three ways: JSON lines in the output stream, files in a temporary
 * data folder, and the clock that DateTime reads. A script is one string with a command on each
 * line, so the tests join lines with newlines and count them from 1.
 */
#include "driver/driver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "base/files.h"
#include "engine/render/gpu/bitmap.h"
#include "serialization/json.h"
#include "support/temp_folder.h"

namespace ironwake {
namespace {

TEST(Driver, TheWallClockCarriesOnFromTheLastRun) {
    const TempFolder data;
    std::ostringstream output;
    DateTime start;
    {
        // The inner scope ends the first driver before the second opens the same data folder.
        Driver driver({.DataFolder = data.Path(), .DrawsFrames = false}, output);
        // Taken once the driver exists, so the difference below holds just the script's time: 1
        // second waited and 3600 away make 3601.
        start = DateTime::UtcNow();
        driver.RunScript("wait 1\n# a comment\n\naway 3600\nstats");
    }
    // Nothing calls this driver; building it on the same folder is what must keep the clock from
    // falling back.
    const Driver later({.DataFolder = data.Path(), .DrawsFrames = false}, output);
    EXPECT_NEAR((DateTime::UtcNow() - start).TotalSeconds(), 3601, 0.1);
    EXPECT_EQ(Json::Parse(output.str())["frames"].AsInteger(), 31);
}

TEST(Driver, AShotIsDrawnEvenWhenFramesAreNot) {
    const TempFolder data;
    std::ostringstream output;
    Driver driver({.DataFolder = data.Path(), .Width = 640, .Height = 360, .DrawsFrames = false}, output);
    driver.RunScript("shot " + data.Path("shot.png"));
    EXPECT_EQ(Bitmap::FromPng(ReadFile(data.Path("shot.png")).value(), "shot").Size, (PixelSize{640, 360}));
    EXPECT_EQ(driver.Frames(), 0);
}

TEST(Driver, TheLongestFramesAndAFrameLogTellWhatTheFramesDid) {
    const TempFolder data;
    std::ostringstream output;
    Driver driver({.DataFolder = data.Path(), .DrawsFrames = false}, output);
    driver.RunScript("frame-log " + data.Path("frames.tsv") + "\nwait 1\nlongest-frames 3\nstats");

    std::istringstream lines(output.str());
    std::vector<Json> printed;
    for (std::string line; std::getline(lines, line);) printed.push_back(Json::Parse(line));
    // Three lines from longest-frames, then one from stats.
    ASSERT_EQ(printed.size(), 4);
    EXPECT_GE(printed[0]["ms"].AsDouble(), printed[1]["ms"].AsDouble());
    EXPECT_GE(printed[1]["ms"].AsDouble(), printed[2]["ms"].AsDouble());
    EXPECT_FALSE(printed[0].Find("draw_ms")) << "nothing was drawn";
    Json& stats = printed[3];
    EXPECT_NEAR(stats["frame_ms_max"].AsDouble(), printed[0]["ms"].AsDouble(), 0.02);
    EXPECT_LE(stats["frame_ms_p95"].AsDouble(), stats["frame_ms_max"].AsDouble());
    // Waiting 1 second runs 30 frames, so no more than 30 can be slow.
    EXPECT_LE(stats["frames_over_33ms"].AsInteger(), 30);

    const std::string log = ReadFile(data.Path("frames.tsv")).value();
    EXPECT_TRUE(log.starts_with("frame\tgame_seconds\tms\t"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 31) << "a heading and a line for each frame";
}

TEST(Driver, ABadLineIsNamed) {
    const TempFolder data;
    std::ostringstream output;
    Driver driver({.DataFolder = data.Path(), .DrawsFrames = false}, output);
    for (const std::string line : {"sail", "wait", "wait soon", "wait -1", "wait 1 2"}) {
        EXPECT_THAT([&] { driver.RunScript("wait 0\n" + line); },
                    testing::ThrowsMessage<ScriptError>(testing::StartsWith("line 2 (" + line + ")")));
    }
}

}  // namespace
}  // namespace ironwake
