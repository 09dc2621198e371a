/*
 * Checks small text helpers through tables of input and expected output: stripping unwanted
 * characters, choosing a Russian plural form and spotting bad words.
 */
#include <gtest/gtest.h>

#include "foundation/core/text/bad_words_filter.h"
#include "foundation/core/text/declension.h"
#include "foundation/core/text/text_cleaning.h"

namespace ironwake {
namespace {

TEST(TextCleaning, KeepsOnlyWhatWasAskedFor) {
    // Text without a digit comes back whole, and of several dots in a cost only the last stays, so
    // 1.000.50 becomes 1000.50.
    const std::pair<std::string, std::string_view> cases[] = {
        {TrimNotNumericSymbols("ab12cd"), "12"},
        {TrimNotNumericSymbols("abc5"), "5"},
        {TrimNotNumericSymbols("none"), "none"},
        {RemoveNotCostSymbols("$1,234.56"), "1234.56"},
        {RemoveNotCostSymbols("1.000.50"), "1000.50"},
        {RemoveSurrogateChars("Я\U0001F6A2€"), "Я€"},
        {RemoveCharsExceptLast("a--b--c--d", "--"), "abc--d"},
        {RemoveClonePostfix("Turret(Clone)(Clone)"), "Turret"},
    };
    for (const auto& [cleaned, expected] : cases) EXPECT_EQ(cleaned, expected);
}

TEST(Declension, FollowsTheRussianPluralRule) {
    // The last digit decides, except after a ten: 21 takes the first form, but 111 ends in 11 and
    // takes the third.
    const std::pair<int, std::string_view> cases[] = {{1, "one"},   {21, "one"},   {22, "few"}, {12, "many"},
                                                      {25, "many"}, {111, "many"}, {0, "many"}, {-1, "many"}};
    for (const auto& [number, form] : cases) {
        EXPECT_EQ(Declension::GetDeclension(number, "one", "few", "many"), form) << number;
    }
}

TEST(BadWordsFilter, SeesThroughDisguisesButMatchesWholeWordsOnly) {
    // Case, spaces, dashes and stray digits are ignored before the comparison.
    for (const char* word : {"BASTARD", "b a s-t4ard", "СВОЛОЧЬ"}) EXPECT_TRUE(BadWordsFilter::IsBadWord(word)) << word;
    for (const char* word : {"", "arsenal", "bastards"}) EXPECT_FALSE(BadWordsFilter::IsBadWord(word)) << word;
}

}  // namespace
}  // namespace ironwake
