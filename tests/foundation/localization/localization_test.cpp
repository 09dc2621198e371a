/*
 * Checks the game's own text table, the labels that follow it, a second table for library texts,
 * times written with words, and finally the texts in the real assets. The starting locale comes
 * from a saved choice if it is usable, otherwise from the device. A change of locale is announced
 * by an event that labels and other listeners act on. The two tables differ in what they return
 * for a missing translation: the game's falls back, the library's gives an empty string.
 */
#include <set>

#include "engine/assets/templates.h"
#include "engine/canvas/graphics/label.h"
#include "engine/platform/device.h"
#include "foundation/core/di/container.h"
#include "foundation/localization/localization_data.h"
#include "foundation/localization/localized_string.h"
#include "foundation/localization/localized_text.h"
#include "foundation/localization/shared_localization_data.h"
#include "foundation/localization/time_text.h"
#include "support/engine_test.h"

namespace ironwake {
namespace {

using testing::ElementsAre;

class Localization : public EngineTest {
protected:
    Localization() {
        // Test/Ahoy appears twice on purpose. The later row replaces the earlier one entirely, so
        // the French text of the first is lost and French falls back to the English of the second.
        Assets.Write("Texts/Test.json", R"([
            {"Id": "Test/Ahoy", "en_US": "Hello", "ru_RU": "Привет", "fr_FR": "Salut"},
            {"Id": "Test/Ahoy", "en_US": "Ahoy", "ru_RU": "Эй, на судне"},
            {"Id": "Test/Knots", "en_US": "{0:F1} knots"},
            {"Id": "Test/Blank"}])");
    }

    static ILocalization& StartOnDevice(std::string language) {
        // The language must be set before the service is created, because it picks its locale as
        // it starts.
        Global<Device>().SystemLanguage = std::move(language);
        RegisterLocalization(ContainerHolder::Container());
        return ContainerHolder::Container().Require<ILocalization>();
    }
};

TEST_F(Localization, AMissingTextFallsBackToEnglishAndThenToItsKey) {
    ILocalization& texts = StartOnDevice("ru");
    EXPECT_EQ(texts.CurrentLanguage(), EngineSystemLanguage::Russian);
    EXPECT_EQ(texts.Get("Test/Ahoy"), "Эй, на судне");
    // There is no Russian text here, so the English one is used, and 7.25 is rounded to one
    // decimal as 7.3.
    EXPECT_EQ(texts.Format("Test/Knots", 7.25), "7.3 knots");
    EXPECT_EQ(texts.Get("Test/Blank"), "Test/Blank");
    // An unknown key comes back with its placeholder unfilled, whereas LocalizedString treats the
    // key as the format and fills it in.
    EXPECT_EQ(texts.Format("Unknown {0}", 1), "Unknown {0}");
    EXPECT_EQ(LocalizedString::GetValue("Unknown {0}", 1), "Unknown 1");

    for (const char* locale : {"fr_FR", "xx_XX"}) {
        texts.SetCurrentLocale(locale);
        EXPECT_EQ(texts.Get("Test/Ahoy"), "Ahoy");
    }
}

TEST_F(Localization, TheChoiceIsSavedBeforeItIsAnnouncedAndOutranksTheDevice) {
    ILocalization& texts = StartOnDevice("de");
    // The device language is German, which the table doesn't offer, so English is used.
    EXPECT_EQ(texts.CurrentLocale(), "en_US");
    std::vector<std::string> saved;
    // Opens the preferences file anew inside the handler, so it sees only what has already reached
    // the disk when the event is raised.
    texts.OnChangeLocale.Add(
        [&] { saved.push_back(Preferences(Data.Path("preferences.json")).GetString("CurrentLocale")); });
    // Already the current locale, so nothing is announced and only the Russian choice is recorded.
    texts.SetCurrentLocale("en_US");
    texts.SetCurrentLocale("ru_RU");
    EXPECT_THAT(saved, ElementsAre("ru_RU"));

    Restart();
    // The saved Russian choice wins over a device set to English.
    EXPECT_EQ(StartOnDevice("en").CurrentLocale(), "ru_RU");
}

TEST_F(Localization, LabelsFollowTheLocaleEvenWhileHidden) {
    ILocalization& texts = StartOnDevice("en");
    Assets.Write("Sign.json", R"({"Label": {}, "LocalizedText": "Test/Ahoy"})");
    Assets.Write("Board.json", R"({"Canvas": {}, "children": {
        "Plain": {"extends": "Sign"},
        "Loud": {"extends": "Sign", "LocalizedText": {"toUpper": true}},
        "Changing": {"Label": {}, "LocalizeText": "Test/Blank"},
        "Gone": {"extends": "Sign"}}})");
    const Ref<SceneObject> board = Instantiate(RequireTemplate("Board"));
    const auto shown = [&] {
        std::vector<std::string> lines;
        // Inactive labels are included, or the hidden one would drop out of the list.
        for (const auto& label : board->GetComponentsInChildren<Label>(Inactive::Include))
            lines.push_back(label->Text());
        return lines;
    };
    // Destroyed before the locale changes, so the announcement below also has to cope with a label
    // that has gone.
    board->Find("Gone")->DestroyImmediate();
    // The new key must show at once, since no frame is run before the check.
    board->GetComponentInChildren<LocalizeText>()->SetKey("Test/Ahoy");
    EXPECT_THAT(shown(), ElementsAre("Ahoy", "AHOY", "Ahoy"));

    // A hidden label must take the new language too, and still turn it into capitals.
    board->Find("Loud")->SetActive(false);
    texts.SetCurrentLocale("ru_RU");
    EXPECT_THAT(shown(), ElementsAre("Эй, на судне", "ЭЙ, НА СУДНЕ", "Эй, на судне"));
}

TEST_F(Localization, WithoutRowsEveryKeyStandsForItself) {
    // No rows were registered, so the table reports an error as it is built but can still be used.
    const LocalizationData texts;
    EXPECT_THAT(TakeErrors(), ElementsAre("No defs"));
    EXPECT_EQ(texts.Get("Ok"), "Ok");
    EXPECT_TRUE(texts.Languages().empty());
}

TEST_F(Localization, TheLibraryTableReplacesAnUnknownLocaleAndHasNoFallback) {
    std::vector<SharedLocalizationDef> rows(1);
    rows[0].Id = "Ahoy";
    rows[0].en_US = "Ahoy!";
    // The rows have to be in the container before the table is constructed below.
    ContainerHolder::Container().RegisterInstance(std::make_shared<decltype(rows)>(rows));
    Global<Device>().SystemLanguage = "ru";
    // The saved locale is unknown, so the choice falls to the device language, Russian.
    Prefs().SetString("CurrentLocale", "xx_XX");

    SharedLocalizationData texts;
    EXPECT_EQ(texts.CurrentLocale(), "ru_RU");
    // The row has only English text. This table returns an empty string rather than the English
    // text or the key.
    EXPECT_EQ(texts.Get("Ahoy"), "");
    // The list of languages doesn't depend on which columns are filled: only English is.
    EXPECT_EQ(texts.Languages().size(), 14u);
    bool asianWhenAnnounced = false;
    // Reads the flag inside the handler, which shows that it is updated before the event is raised
    // and not after.
    texts.OnChangeLocale.Add([&] { asianWhenAnnounced = texts.IsAsian; });
    texts.SetCurrentLocale("ko_KR");
    EXPECT_TRUE(asianWhenAnnounced);
    EXPECT_EQ(texts.CurrentLanguage(), EngineSystemLanguage::Korean);

    // Choosing the locale in use again changes nothing, not even a hand-set script flag.
    texts.IsAsian = false;
    texts.SetCurrentLocale("ko_KR");
    EXPECT_FALSE(texts.IsAsian);
}

TEST_F(Localization, TimesWithWords) {
    StartOnDevice("en");
    EXPECT_EQ(GetFormattedTimeDaysOrHHMMSS(TimeSpan::FromHours(27)), "1d");
    // The count goes from 1 to 2 between 27 and 28 hours, much earlier than the 36 at which
    // ordinary rounding would switch.
    EXPECT_EQ(GetFormattedTimeDaysOrHHMMSS(TimeSpan::FromHours(28)), "2d");
    EXPECT_EQ(GetFormattedTimeDaysOrHHMMSS(TimeSpan::FromHours(23)), "23:00:00");
    // A single full day already reads as 2 days here, and 20 minutes below count as a whole hour.
    EXPECT_EQ(GetFormattedTimeDDorHHMM(TimeSpan::FromDays(1)), "2 days");
    EXPECT_EQ(GetFormattedTimeHH(TimeSpan::FromMinutes(20)), "1 h");
}

// Collects the character after each opening brace, so {0} and {0:F1} both give 0. Being a set, it
// ignores order and repeats, which may differ between languages. Only one character is kept, so
// {10} would look like {1}.
std::set<char> Placeholders(std::string_view text) {
    std::set<char> numbers;
    // Starts at 1 because each step looks back one character, which also makes empty text
    // harmless.
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i - 1] == '{') numbers.insert(text[i]);
    }
    return numbers;
}

using ShippedTexts = EngineTest;

TEST_F(ShippedTexts, EachIsThereOnceInEnglishAndRussianWithTheSamePlaceholders) {
    std::set<std::string> keys;
    for (const LocalizationDef& row : LoadTexts().LocalizationDef) {
        // The insertion reports false for a key that is already in the set.
        EXPECT_TRUE(keys.insert(row.Id).second) << row.Id << " is in assets/Texts twice";
        EXPECT_FALSE(row.en_US.empty() || row.ru_RU.empty()) << row.Id << " lacks a language";
        EXPECT_EQ(Placeholders(row.en_US), Placeholders(row.ru_RU)) << row.Id;
    }
    // Without this check, a failure to load a single row would let the loop above pass unnoticed.
    EXPECT_FALSE(keys.empty());
}

}  // namespace
}  // namespace ironwake
