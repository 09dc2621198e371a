/*
 * Checks how screens, dialogs, overlays and the loading screen open, stack and close, mostly
 * through scripts that tap and press back as a player would. Callbacks made by Note write into the
 * shared Notes, so a test can tell which of them ran and in what order. Hidden dialogs are used
 * again, so several tests first open one with other settings and then make sure that nothing of it
 * is left. Events that the rules schedule arrive only with the next command, hence the calls to
 * DeliverRulesEvents before the interface is inspected.
 */
#include "ui/ui_manager.h"

#include "base/files.h"
#include "engine/assets/component_type.h"
#include "engine/assets/resources.h"
#include "engine/canvas/canvas_group.h"
#include "engine/platform/window.h"
#include "engine/scene/time.h"
#include "foundation/config/config.h"
#include "foundation/localization/localization.h"
#include "presentation/audio/audio_pool.h"
#include "presentation/audio/audio_track.h"
#include "services/ads/ads_manager.h"
#include "shared_logic/modules/money_module.h"
#include "support/game_test.h"
#include "support/temp_folder.h"
#include "ui/gdpr_dialog.h"
#include "ui/generic_dialog.h"
#include "ui/loading_screen.h"
#include "ui/video_placeholder.h"

namespace ironwake {
namespace {

using testing::ElementsAre;

// A screen of any kind, without a look of its own.
class Lighthouse final : public Component {};

// Registration lets the JSON asset written further down name this component by its type.
REGISTER_COMPONENT(Lighthouse);

class Interface : public GameTest {
protected:
    void Prepare(Container&) override { Resources::AddFolder(AssetsFolder() + "/../tests/assets"); }

    static UIManager& Ui() { return Get<UIManager>(); }
    static GenericDialog& OpenDialog() { return *Ui().Show<GenericDialog>(GuiScreenType::Dialog); }
    static void OpenShowcase() { Ui().Show<CanvasGroup>("Showcase"); }

    // Any command delivers what the rules have scheduled.
    static void DeliverRulesEvents() { Give({.Soft = 1}); }

    std::function<void()> Note(std::string text) {
        // The text is captured by value, so the callback can run long after the argument is gone.
        // It also holds the fixture, and must not be called after the test.
        return [this, text] { Notes.push_back(text); };
    }

    std::vector<std::string> Notes;
};

TEST_F(Interface, TheBackKeyHidesADialogThenAScreenThenAsksToQuit) {
    OpenShowcase();
    OpenDialog().Setup("Scuttle?", "", "No", Note("no"), "Yes", Note("yes"));
    Play(R"(back
            expect-no GenericDialog
            expect Showcase
            back
            expect-no Showcase
            back
            expect GenericDialog/Frame/Buttons/ButtonA QUIT
            tap ButtonB
            expect-no GenericDialog
            back)");
    // The back key closes a dialog without running either of its actions.
    EXPECT_THAT(Notes, ElementsAre());
    EXPECT_FALSE(App().ExitCode());
    // ButtonA ends the game, so the wait after it cannot be carried out and the script throws. The
    // exit code then tells a regular quit from a failure.
    EXPECT_THROW(Play("tap ButtonA\nwait 1"), ScriptError);
    EXPECT_EQ(App().ExitCode(), 0);
}

TEST_F(Interface, TheBackKeyLeavesWhatMustBeAnswered) {
    const std::function<void()> openers[] = {
        [] { Ui().Show<GDPRDialog>(GuiScreenType::Dialog); },
        [] { Ui().Show<VideoPlaceholder>(GuiScreenType::Dialog); },
        [] { OpenDialog().Setup("Permission", "", "", nullptr, "OK", [] {}).IgnoreBackKey(); },
        [] { GenericMessageBoxScreen::Show({.Caption = "Banned", .AutoHide = false, .CantClose = true}); }};
    for (const auto& open : openers) {
        open();
        // Taken before the notice covers it. Of the two back presses, the first closes the notice
        // and the second must leave this dialog on top.
        const Ref<Component> guarded = Ui().TopDialog();
        OpenDialog().Setup("Notice", "", "", nullptr, "OK", [] {});
        Play("back\nback");
        EXPECT_EQ(Ui().TopDialog(), guarded) << guarded->Object().Name;
        // The back key cannot remove it, so it is hidden directly, or it would still be open for
        // the next opener.
        Ui().Hide(guarded->Object());
    }

    // The instance that was guarded is used again.
    OpenDialog().Setup("First", "", "", nullptr, "OK", [] {});
    // The loop had two GenericDialogs open at once, so two are opened here to have the once
    // guarded one among them. Setup must have cleared its IgnoreBackKey, or the second back would
    // leave it open.
    OpenDialog().Setup("Second", "", "", nullptr, "OK", [] {});
    Play("back\nback\nexpect-no GenericDialog");
}

TEST_F(Interface, ADialogsButtonActsAndThenClosesOnlyItsOwnDialog) {
    OpenDialog().Setup("Old", "Old text", "Old A", Note("old"), "Old B", Note("old"));
    Play("back");
    // An empty label hides ButtonA, so its "hidden" note can never be made. Next opens the second
    // dialog from within its own action, and the closing that follows must hit the first dialog
    // and not the new top one.
    OpenDialog().Setup("First", "", "", Note("hidden"), "Next",
                       [this] { OpenDialog().Setup("Second", "Text", "Stay", nullptr, "Done", Note("done")); });
    // Unlike a plain message box, this dialog never ends the game when it is closed.
    Ui().TopDialog().As<GenericDialog>()->SetCantClose(true);
    // Nothing of the old text or buttons may show through. Stay has a label but a null action, and
    // such a button leaves its dialog open, while Done acts and closes.
    Play(R"(expect-no GenericDialog/Frame/Body/Description
            expect-no ButtonA
            tap ButtonB
            expect-no GenericDialog#2
            tap ButtonA
            expect GenericDialog Second
            tap ButtonB
            expect-no GenericDialog
            wait 0.1)");
    EXPECT_THAT(Notes, ElementsAre("done"));
    EXPECT_FALSE(App().ExitCode());
}

TEST_F(Interface, AllButAnOverlayOpenWithTheMenuSoundAndStartTheCountOfScreenTime) {
    TempFolder assets;
    assets.Write("Screens/Lighthouse.json", R"({"Lighthouse": {}})");
    Resources::AddFolder(assets.Path());
    const auto menuSounds = [] {
        const auto tracks = Get<AudioPool>().Object().GetComponentsInChildren<AudioTrack>();
        return std::ranges::count_if(
            tracks, [](const Ref<AudioTrack>& track) { return track->Name == "OpenMenu" && track->IsPlaying(); });
    };
    const auto shownAt = [] { return Prefs().GetString("UI_item_clickTimeOnShowScreen"); };
    RunFor(2);

    // Screen comes twice to show that opening the same screen anew is announced again. Sounds are
    // compared with the count just before, since an earlier one may still be playing.
    for (const GuiScreenType* type : {&GuiScreenType::Overlay, &GuiScreenType::Screen, &GuiScreenType::Screen}) {
        SCOPED_TRACE(type->Name);
        const bool isAnnounced = *type != GuiScreenType::Overlay;
        const auto sounds = menuSounds();
        const std::string stamp = shownAt();
        EXPECT_TRUE(Ui().Show<Lighthouse>(*type));
        EXPECT_EQ(menuSounds(), sounds + (isAnnounced ? 1 : 0));
        EXPECT_EQ(shownAt() != stamp, isAnnounced);
        // The clock must move on, because a stamp equal to the former one would look as if none
        // had been written.
        RunFor(0.5);
    }
}

TEST_F(Interface, EachShortageNamesItsCurrency) {
    for (const CurrencyType currency : {CurrencyType::Material, CurrencyType::Hard}) {
        // The sum is beyond what the player owns, so each call reports a shortage. Material is
        // first, so its dialog lies below and the one for Hard, named Gems, is answered before it.
        Get<MoneyModule>().SpendCurrency(currency, 1000000);
    }
    DeliverRulesEvents();
    Play(R"(wait 0.1
            expect GenericDialog#2 Gems
            tap ButtonB
            expect GenericDialog Materials
            tap ButtonB
            expect-no GenericDialog)");
}

TEST_F(Interface, TheHeaderCountsMoneyAndLeadsBack) {
    OpenShowcase();
    Get<MoneyModule>().AddMaterial(12345678);
    DeliverRulesEvents();
    // Amounts are cut to three digits: 12345678 becomes 12.3M, and 4321 below becomes 4.32k.
    Play(R"(wait 0.1
            expect Header/Currencies/Material 12.3M
            expect-no Header/Currencies/Material/Pill/Plus
            tap Header/Back
            expect-no Showcase)");
    // Given while the screen is closed, so the header has to read the new amount when it opens
    // again.
    Give({.Technology = 4321});
    OpenShowcase();
    Play("expect Header/Currencies/Technology 4.32k");
}

TEST_F(Interface, ThePlaceholderVideoPaysOnlyWhenFinished) {
    const auto watch = [this] { Get<AdsManager>().ShowAd(Note("paid"), Note("skipped"), Note("failed")); };
    watch();
    // Finish is tapped too early and does nothing, so the tap on Skip decides. In the second round
    // 3.1 seconds are enough for Finish to pay.
    Play("tap Finish\nwait 0.2\ntap Skip\nwait 0.2");
    watch();
    Play("wait 3.1\ntap Finish\nwait 0.2\nexpect-no VideoPlaceholder");
    EXPECT_THAT(Notes, ElementsAre("skipped", "paid"));
}

TEST_F(Interface, TheConsentDialogLinksOnlyToPagesThatExist) {
    Get<Config>().TermsUrl = "https://example.org/terms";
    Global<Device>().OnUrlOpened.Add([this](const std::string& url) { Notes.push_back(url); });
    Ui().Show<GDPRDialog>(GuiScreenType::Dialog)->Show(Note("accepted"));
    // Only the terms have an address here, so the privacy link stays hidden. Accept runs the
    // callback but leaves the dialog open, and closing it is up to the caller.
    Play("expect-no Privacy\ntap Terms\ntap Accept\nexpect GDPRDialog");
    EXPECT_THAT(Notes, ElementsAre("https://example.org/terms", "accepted"));
}

TEST_F(Interface, TheLoadingScreenAbandonsOneFadeForTheNextWhileTheGameStandsStill) {
    OpenShowcase();
    Time::SetScale(0);
    const Ref<LoadingScreen> loading = Ui().Show<LoadingScreen>(GuiScreenType::Loading);
    // A reference, so later reads see the current opacity, while "reached" below keeps a copy.
    const float& opacity = loading->GetComponent<CanvasGroup>()->Alpha;
    loading->AnimateShow();
    RunFor(0.2);
    const float reached = opacity;
    EXPECT_TRUE(reached > 0 && reached < 1);

    // The fade out starts after 2 seconds. At 1.9 the opacity must be exactly where the abandoned
    // fade in left it, and at 2.7 the fade out is over. All this runs at time scale 0, so it
    // cannot depend on game time.
    loading->AnimateHide(2);
    RunFor(1.9);
    EXPECT_EQ(opacity, reached);
    RunFor(0.8);
    EXPECT_EQ(opacity, 0);
    EXPECT_FALSE(Ui().IsLoading());
}

TEST_F(Interface, TextsFitEveryShapeOfWindowInBothLanguages) {
    Get<Config>().TermsUrl = Get<Config>().PrivacyUrl = "https://example.org";
    Give({.Soft = 888888888, .Hard = 888888888, .Material = 888888888, .Technology = 888888888});
    // The sentence has 24 characters, so the loop ends at 63 of them, or 1512 characters.
    std::string longReport;
    while (longReport.size() < 1500) longReport += "The server has refused. ";

    // GoBack brings up the question about quitting only when nothing else is open, so it relies on
    // the loop hiding each screen before the next.
    const std::pair<std::string, std::function<void()>> screens[] = {
        {"Showcase", OpenShowcase},
        {"GenericDialog", [] { Ui().GoBack(); }},
        {"GenericDialog", [] { Ui().ShowNoMoneyDialog(CurrencyType::Technology); }},
        {"GDPRDialog", [] { Ui().Show("GDPRDialog", GuiScreenType::Dialog); }},
        {"VideoPlaceholder", [] { Ui().Show("VideoPlaceholder", GuiScreenType::Dialog); }},
        {"LoadingScreen", [] { Ui().Show<LoadingScreen>(GuiScreenType::Loading)->ShowNow(); }},
        {"GenericMessageBoxScreen",
         [&] { GenericMessageBoxScreen::Show({.Description = longReport, .ButtonALabel = "OK"}); }}};

    // From 4:3 to 21:9, two languages and seven screens: 28 checks, and one that fails does not
    // stop the others.
    for (const int width : {1440, 2520}) {
        Global<Window>().InitialSize = {width, 1080};
        for (const char* locale : {"en_US", "ru_RU"}) {
            Get<ILocalization>().SetCurrentLocale(locale);
            for (const auto& [name, open] : screens) {
                open();
                EXPECT_NO_THROW(Play("wait 0.25\ncheck-texts " + name)) << width << " " << locale;
                Get<Gui>().Hide(Get<Gui>().Find(name));
            }
        }
    }
}

}  // namespace
}  // namespace ironwake
