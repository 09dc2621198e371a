#include "base/files.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

// A new player, who has yet to accept the terms and meets every lesson of the tutorial.
class Journey : public GameTest {
protected:
    Journey() {
        HasConsented = false;
        KnowsTheGame = false;
    }

    void SetUp() override { Launch(); }
};

// The script is in journey.txt, so that it reads as the player's taps, and the driver plays it the same by hand.
TEST_F(Journey, ANewPlayerReachesEveryScreenByTaps) {
    const std::optional<std::string> script = ReadFile(AssetsFolder() + "/../tests/driver/journey.txt");
    ASSERT_TRUE(script);
    Play(*script);
}

}  // namespace
}  // namespace ironwake
