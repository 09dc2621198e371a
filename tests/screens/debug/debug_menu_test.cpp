/*
 * Taps through the debug menu: adding turns 10 into 1.01k, so the step is 1000, and spending with
 * only 10 left changes nothing.
 */
#include "support/game_test.h"

namespace ironwake {
namespace {

using Debugging = GameTest;

TEST_F(Debugging, OnlyADebugBuildOffersTheMenuWhichNeverOverdrawsThePurse) {
    if (!kIsDebugBuild) return Play("expect-no OpenDebugMenu");

    Play(R"(tap OpenDebugMenu
            tap HardRow/Spend
            expect HardRow "Hard: 10"
            tap HardRow/Add
            expect HardRow "Hard: 1.01k"
            tap HardRow/Spend
            expect HardRow "Hard: 10"
            tap Done
            expect-no DebugMenu)");
}

}  // namespace
}  // namespace ironwake
