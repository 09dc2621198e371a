/*
 * Opens the capture dialog directly with chosen coins and levels and reads its rows as a player
 * would see them. Each point is captured through the game's rules first, because the chart level
 * and the yields shown depend on that state.
 */
#include "screens/map/capture_point_dialog.h"

#include "support/game_test.h"

namespace ironwake {
namespace {

class CaptureDialog : public GameTest {
protected:
    // Takes the point for the rules only: the dialog is the test's to open.
    void Capture(const std::string& id) {
        HoldWaves();
        // Pays for the teleport that captures the point.
        Give({.Hard = 100});
        ASSERT_TRUE(SharedLogicCommand::MapModule::TeleportInPoint(id));
    }

    void Show(const std::string& id, const std::string& coins, int level) {
        // The callback counts how often a reward is received, so a dialog closed in another way
        // leaves the count alone.
        Get<UIManager>().Show<CapturePointDialog>(GuiScreenType::Dialog)->Show(id, coins, level, [this] {
            ++Received;
        });
        RunFrames(1);
    }

    int Received = 0;
};

TEST_F(CaptureDialog, ShowsWhatTheLevelPaysAndForgetsRowsHiddenByTheBackKey) {
    Capture("map_point_2");
    Show("map_point_2", "120", 1);
    Play(R"(expect Title "Copper Cay"
            expect Rewards "Coins: 120"
            expect Rewards "3 materials an hour"
            expect RewardRow#3 Material:
            expect ChartLevel "1 / 2"
            expect-no Risen
            expect-no Lit#2
            back)");

    // Zero coins leave only the material row, so a row kept from the first showing would appear as
    // a second one.
    Show("map_point_2", "0", 5);
    Play("expect Rewards \"8 materials an hour\"\n expect-no RewardRow#2\n expect-no ChartLevel\n expect Lit#5");
    Play("tap Receive\n expect-no CapturePointDialog");
    // One and not two: leaving by the back key did not call the first callback.
    EXPECT_EQ(Received, 1);
}

TEST_F(CaptureDialog, EachKindOfPointNamesItsYield) {
    const std::pair<std::string, std::string> cases[] = {{"map_point_1", "Gems: 40"},
                                                         {"map_point_3", "2 technology an hour"},
                                                         {"map_point_6", "50% coins"},
                                                         {"map_point_10", "%"}};
    // The order matters, as captures add up: map_point_3 is the second point taken, which
    // completes 2 / 2 and raises the level.
    for (const auto& [id, yield] : cases) {
        Capture(id);
        Show(id, "0", 1);
        Play("expect RewardRow \"" + yield + "\"");
        Play(id == "map_point_3" ? "expect ChartLevel \"2 / 2\"\n expect Risen" : "expect-no Risen");
        Play("tap Receive");
    }
}

}  // namespace
}  // namespace ironwake
