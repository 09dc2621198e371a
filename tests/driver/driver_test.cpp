#include "driver/driver.h"

#include <gmock/gmock.h>

#include <sstream>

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
        Driver driver({.DataFolder = data.Path(), .DrawsFrames = false}, output);
        start = DateTime::UtcNow();
        driver.RunScript("wait 1\n# a comment\n\naway 3600\nstats");
    }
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
