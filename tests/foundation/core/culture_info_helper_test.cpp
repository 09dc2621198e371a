/*
 * Checks the lookup of month names and of languages by locale. Months can be asked for by language
 * name or culture code; an unknown language gives no value, but a bad month throws.
 */
#include "foundation/core/localization/culture_info_helper.h"

#include <gtest/gtest.h>

namespace ironwake {
namespace {

using enum EngineSystemLanguage;

TEST(CultureInfoHelper, NamesMonthsByLanguageOrCode) {
    EXPECT_EQ(CultureInfoHelper::GetMonthName(1, "English", true), "Jan");
    EXPECT_EQ(CultureInfoHelper::GetMonthName(3, "Russian", false), "март");
    EXPECT_EQ(CultureInfoHelper::GetMonthName(12, "de-DE", false), "Dezember");
    // The key is spelled this way in the lookup as well, so correcting it here alone would break
    // the test.
    EXPECT_EQ(CultureInfoHelper::GetMonthName(1, "Hugarian", false), "január");
    EXPECT_EQ(CultureInfoHelper::GetMonthName(1, "ChineseSimplified", false), "一月");
    EXPECT_EQ(CultureInfoHelper::GetMonthName(1, "Piratical", false), std::nullopt);
    EXPECT_THROW(CultureInfoHelper::GetMonthName(13, "English", false), std::out_of_range);
}

TEST(CultureInfoHelper, FindsTheLanguageOfALocale) {
    // The language part decides first. If it is unknown the second part is tried, so xx_fr gives
    // French; if both fail, the caller's default is returned.
    const std::pair<std::string_view, EngineSystemLanguage> cases[] = {
        {"ru_RU", Russian}, {"zh_TW", Chinese}, {"hu_HU", Hungarian}, {"xx_fr", French}, {"qq_QQ", Unknown}};
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(CultureInfoHelper::LocaleToSystemLanguage(locale, Unknown), language) << locale;
    }
    EXPECT_THROW(CultureInfoHelper::FromCulture("cy-GB"), std::invalid_argument);
}

}  // namespace
}  // namespace ironwake
