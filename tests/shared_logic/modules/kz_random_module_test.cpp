/*
 * Checks the seeded random numbers that the game draws and the seed that a draw leaves behind in
 * the module's state. The expected values form a chain: the first draw moves the starting seed
 * 315931333 to 149690, and the second moves that to 100947, so a change in the number of draws
 * shows up as a different seed.
 */
#include "shared_logic/modules/kz_random_module.h"

#include "support/rules_fixture.h"

namespace ironwake {
namespace {

using KZRandomModuleTest = RulesTest;

TEST_F(KZRandomModuleTest, APlayersIdFixesTheirLuckAcrossRestarts) {
    EXPECT_EQ(Get<KZRandomModule>().State.RandomSeed, 315931333);
    EXPECT_EQ(Get<KZRandomModule>().Random(), 0.64167523f);
    Restart();
    EXPECT_EQ(Get<KZRandomModule>().Random(), 0.43272892f);
    EXPECT_EQ(Get<KZRandomModule>().State.RandomSeed, 100947);
}

TEST_F(KZRandomModuleTest, EveryOperationIsExactlyOneDraw) {
    KZRandomModule& random = Get<KZRandomModule>();
    const std::vector<float> none;
    const std::vector<float> three = {1, 2, 3};
    // The first draw is about 0.6417, and the results follow from it: 200 times it is 128.3, cut
    // to 128, and 3 times it is 1.93, which picks index 1.
    const std::function<void()> draws[] = {
        [&] { EXPECT_EQ(random.RandomInt(200), 128); },
        [&] { EXPECT_EQ(random.RandomInt(0), 0); },
        [&] { EXPECT_EQ(random.RandomInt(3, 3), 3); },
        [&] { EXPECT_EQ(random.RandomInt(10, 20), 16); },
        [&] { EXPECT_EQ(random.RandomInt(INT32_MIN, INT32_MAX), INT32_MIN); },
        [&] { EXPECT_EQ(random.RandomFloat(5, 2), 6.925026f); },
        [&] { EXPECT_EQ(random.ChooseByRandom(three, std::identity()), &three[2]); },
        [&] { EXPECT_EQ(random.ChooseByRandom(none, std::identity()), nullptr); },
        [&] { EXPECT_EQ(random.RandomElement(three), 2); },
        [&] { EXPECT_THROW(random.RandomElement(none), std::out_of_range); },
    };
    for (const auto& draw : draws) {
        random.MakeDefaultState();
        draw();
        EXPECT_EQ(random.State.RandomSeed, 149690);
    }
}

TEST_F(KZRandomModuleTest, TheOneNegativeSeedDrawsNegativeNumbers) {
    KZRandomModule& random = Get<KZRandomModule>();
    random.State.RandomSeed = INT32_MIN;
    EXPECT_LT(random.Random(), 0);
    EXPECT_LT(random.State.RandomSeed, 0);
}

}  // namespace
}  // namespace ironwake
