/*
 * Parses rich text into styled characters and places them in boxes. Parsing yields one entry per
 * code point, each with the style in force there; the layout takes these entries and a base style,
 * and can measure them, place them or name a character its font lacks. Expected widths come from
 * measuring the same text, so the cases don't depend on the font's exact metrics.
 */
#include "engine/canvas/text/text_layout.h"

#include <gtest/gtest.h>

#include "base/globals.h"

namespace ironwake {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    static TextLayout Lay(std::string_view text, const TextStyle& style = {}) { return {ParseRichText(text), style}; }

    GlobalScope _globals;
};

TEST(RichText, TagsNestAndRestoreWhatWasOutside) {
    // The entries are a, б, c, d and e. Closing the inner size must bring back 40 for d, not the
    // default.
    const auto text = ParseRichText("a<b><size=40><color=#FF0000>б<size=10>c</size>d</color></size></b>e");
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[1].CodePoint, U'б');
    EXPECT_TRUE(text[1].Style.IsBold);
    EXPECT_EQ(text[1].Style.Tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text[2].Style.Size, 10);
    EXPECT_EQ(text[3].Style.Size, 40);
    EXPECT_FALSE(text[4].Style.IsBold || text[4].Style.Size || text[4].Style.Tint);
}

TEST(RichText, WhatIsNoTagStaysText) {
    // A tag with an unusable value or no closing bracket is kept as text, while a closing tag that
    // matches nothing is dropped.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<color=green>+5%</color>", "+5%"}, {"1 < 2 > 0", "1 < 2 > 0"}, {"<size=big>x", "<size=big>x"},
        {"<size=-4>x", "<size=-4>x"},        {"x</b></size>", "x"},      {"<b", "<b"}};
    for (auto [text, read] : cases) EXPECT_EQ(WithoutTags(text), read);
    // This byte starts a two-byte UTF-8 sequence that never ends, so it is read as the replacement
    // character.
    EXPECT_EQ(ParsePlainText("\xD0").at(0).CodePoint, U'\uFFFD');
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndAtLineFeeds) {
    // The box is exactly as wide as the phrase, so a line that just fits must not wrap. The empty
    // line between two line feeds counts, and a hyphen allows a break after it.
    const float width = Lay("Full ahead").Measure().x;
    const std::pair<std::string_view, int> cases[] = {
        {"Full ahead", 1}, {"Full ahead Full ahead", 2}, {"Full\n\nahead", 3}, {"ahead-ahead", 2}};
    for (auto [text, lines] : cases) {
        const TextBlock block = Lay(text).Place({width, 1000}, {0, 1}, 1);
        EXPECT_EQ(block.LineCount, lines) << text;
        EXPECT_FALSE(block.Overflows) << text;
    }
}

TEST_F(TextLayoutTest, ShrinksRatherThanCutAWordAndSaysWhenThatIsNotEnough) {
    const TextLayout layout = Lay("Достижения");
    const float width = layout.Measure().x;

    // The last argument is the smallest scale allowed. One word can't wrap, so a box of 0.8 times
    // its width needs a scale of about 0.8.
    const TextBlock shrunk = layout.Place({width * 0.8f, 200}, {0.5f, 0.5f}, 0.5f);
    EXPECT_NEAR(shrunk.Scale, 0.8f, 0.02f);
    EXPECT_EQ(shrunk.LineCount, 1);
    EXPECT_FALSE(shrunk.Overflows);

    // This would need a scale of 0.4, below the limit of 0.5.
    EXPECT_TRUE(layout.Place({width * 0.4f, 200}, {0.5f, 0.5f}, 0.5f).Overflows);
    EXPECT_TRUE(layout.Place({width, 10}, {0.5f, 0.5f}, 0.5f).Overflows);
    EXPECT_TRUE(layout.Place({0, 0}, {0.5f, 0.5f}, 0.5f).Overflows);
}

TEST_F(TextLayoutTest, AlignmentIgnoresTrailingBlanks) {
    const float width = Lay("Go").Measure().x;
    // Right-aligned, the visible letters end at 300; counting the two blanks would move the pen
    // further left.
    EXPECT_NEAR(Lay("Go  ").Place({300, 40}, {1, 0.5f}, 1).Glyphs.at(0).Pen.x, 300 - width, 0.01f);
}

TEST_F(TextLayoutTest, BothFontsHaveCyrillicAndAMissingFontIsNamed) {
    EXPECT_FALSE(Lay("Ёж №5 × ½ — «да»", {.Family = "Play"}).MissingCharacter());
    EXPECT_EQ(Lay("海").MissingCharacter(), U'海');
    try {
        Lay("x", {.Family = "Nowhere"});
        // Reached only if the constructor doesn't throw.
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "The font Nowhere-Regular.ttf is not installed");
    }
}

}  // namespace
}  // namespace ironwake
