/*
 * Checks the point-in-outline test, the reading and writing of hex colours, and the random
 * helpers. The random cases tally the results of many draws, so they compare which outcomes turn
 * up, or counts within a tolerance, and not a fixed sequence. Each of them holds a GlobalScope
 * while it draws.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>

#include "base/globals.h"
#include "foundation/math/geometry.h"
#include "foundation/math/hex_color.h"
#include "foundation/math/random_choice.h"

namespace ironwake {
namespace {

TEST(Geometry, APointInTheNotchOfAConcaveOutlineIsOutside) {
    // The notch reaches down to (2, 1). At x = 3 the slanted edge stands at y = 2.5, so (3, 1) is
    // inside, while (2, 3) is outside although the bounding box contains it.
    const Vec2 outline[] = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    EXPECT_TRUE(CheckPositionInBounds({3, 1}, outline));
    EXPECT_FALSE(CheckPositionInBounds({2, 3}, outline));
    EXPECT_FALSE(CheckPositionInBounds({5, 1}, outline));
    EXPECT_FALSE(CheckPositionInBounds({0, 0}, {}));
}

TEST(HexColor, ReadsWhatPeopleType) {
    // Up to six digits are padded with zeros in front and become opaque, so "#FFF" is 000FFF and
    // not white. From the seventh digit on they are alpha, padded behind, and digits past the
    // eighth are dropped.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"#FFF", "#FFF000FF"},       {"[FF000080]", "#FF000080"}, {"1234567", "#12345670"},
        {"12345678ab", "#12345678"}, {" 1234 ", "#001234FF"},     {"", "#000000FF"}};
    Color color;
    for (const auto& [text, expected] : cases) {
        EXPECT_TRUE(ColorUnitls::HexToColor(text, color)) << text;
        EXPECT_EQ(FormatColor(color), expected);
    }
    EXPECT_FALSE(ColorUnitls::HexToColor("navy", color));
    // The last case left black in color, so white here shows that a failed read overwrites its
    // output.
    EXPECT_EQ(ColorUnitls::ColorToHex(color), "FFFFFF");
}

std::map<std::string, int> CountOrders(auto shuffle) {
    const GlobalScope globals;
    std::map<std::string, int> counts;
    for (int i = 0; i < 600; ++i) ++counts[shuffle(std::string("abc"))];
    return counts;
}

TEST(RandomChoice, FullShufflesReachEveryOrderAndTheHalfShuffleMakesOneSwapInThree) {
    const auto inPlace = CountOrders([](std::string word) {
        Shuffle(word);
        return word;
    });
    const auto lazy = CountOrders([](const std::string& word) {
        std::string drawn;
        for (const char letter : Shuffled(std::vector(word.begin(), word.end()))) drawn += letter;
        return drawn;
    });
    const auto half = CountOrders([](std::string word) {
        ShuffleUtils::Shuffle(word);
        return word;
    });
    using testing::Key;
    EXPECT_EQ(inPlace.size(), 6u);
    EXPECT_EQ(lazy.size(), 6u);
    // The first letter stays or trades places with the second or third, so acb, bca and cab don't
    // occur.
    EXPECT_THAT(half, testing::ElementsAre(Key("abc"), Key("bac"), Key("cba")));
}

TEST(RandomChoice, AWeightedPickFollowsTheWeights) {
    const GlobalScope globals;
    std::vector<WeightedValue<char>> entries = {{'a', 1}, {'b', 0}, {'c', 3}};
    std::map<char, int> picks;
    for (int i = 0; i < 4000; ++i) ++picks[GetWeightedValue(entries)->Value];
    // A quarter of the total weight gives 1000 picks, with a standard deviation of about 27.
    EXPECT_NEAR(picks['a'], 1000, 100);
    EXPECT_EQ(picks['b'], 0);

    entries.clear();
    EXPECT_EQ(GetWeightedValue(entries), nullptr);
    EXPECT_THROW(RandomElement(entries), std::out_of_range);
}

TEST(RandomChoice, AWeightedPickNeverOvershootsEdgesThatRoundingHasShortened) {
    const GlobalScope globals;
    // Each 1 vanishes beside the first weight, though together they would add a fifth of a percent.
    std::vector<WeightedValue<int>> entries(30000, {0, 1});
    entries.front().Weight = 1 << 24;
    // As a float, 16777216 + 1 rounds back to 16777216. If draws ranged over the exact sum,
    // 16807215, about 3.6 of these 2000 would land past the last edge and find no entry.
    for (int i = 0; i < 2000; ++i) ASSERT_NE(GetWeightedValue(entries), nullptr);
}

}  // namespace
}  // namespace ironwake
