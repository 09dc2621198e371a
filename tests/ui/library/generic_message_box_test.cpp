/*
 * Opens message boxes from a definition and checks which parts appear, when a press hides the box
 * and what happens when it cannot be shown or closed. The fixture's Open keeps the latest box in
 * Shown and makes it the Root, so later lookups search that box. Actions passed in the definition
 * record the state at the moment they run, which is how the order of hiding and acting is seen.
 */
#include "engine/canvas/graphics/label.h"
#include "server/link/player_id_provider.h"
#include "support/gui_test.h"
#include "ui/library/generic_message_box_screen.h"
#include "ui/server_message_boxes.h"

namespace ironwake {
namespace {

using testing::ElementsAre;

// Id and Short start out unset, so a test can make one identity after another known.
struct KnownPlayer final : IPlayerIdProvider {
    Guid Id;
    int32_t Short = 0;

    Guid PlayerId() const override { return Id; }
    void SetPlayerId(Guid playerId) override { Id = playerId; }
    int32_t ShortId() const override { return Short; }
    std::string DeviceId() const override { return "device"; }
};

class MessageBox : public GuiTest {
protected:
    // The box is dereferenced at once, so a template that cannot be found must be tested through
    // Show directly.
    void Open(const GenericMessageBoxDef& def) {
        Shown = GenericMessageBoxScreen::Show(def);
        Root = Shown->Object();
        RunFrames(1);
    }

    bool Has(std::string_view part) { return Root->FindDescendant(part)->IsActiveInHierarchy(); }

    Ref<GenericMessageBoxScreen> Shown;
};

TEST_F(MessageBox, ShowsOnlyWhatItIsGiven) {
    Open(
        {.Caption = "Storm", .Description = "Ahead", .Icon = "icon_warning", .ButtonALabel = "A", .ButtonBLabel = "B"});
    for (const char* part : {"Description", "Symbol", "ButtonA", "ButtonB"}) EXPECT_TRUE(Has(part)) << part;

    Shown->OnPressB();
    const Ref<GenericMessageBoxScreen> hidden = Shown;
    // The box hidden by the press is used again, so whatever the first definition switched on must
    // be switched off for the second.
    Open({.Caption = "Calm", .Icon = "unknown", .Template = ""});
    EXPECT_EQ(Shown, hidden);
    for (const char* part : {"Description", "Symbol", "ButtonA", "ButtonB", "Identity"})
        EXPECT_FALSE(Has(part)) << part;
}

TEST_F(MessageBox, APressHidesItBeforeTheActionUnlessAutoHideIsOff) {
    std::vector<bool> wasOpen;
    const auto note = [&] { wasOpen.push_back(Screens().AnyVisibleDialog()); };
    Open({.ButtonALabel = "A", .ButtonAAction = note});
    Tap({10, 10});
    Press(Root->FindDescendant("ButtonA"));
    EXPECT_THAT(wasOpen, ElementsAre(false));

    Open({.TapAnywhereAction = note, .AutoHide = false});
    Tap({10, 10});
    // With auto-hide off the box must outlast this Close, because the last tap still has to reach
    // it.
    Shown->Close();
    // Auto-hide stays off for one second. After 1.1 seconds a tap hides the box before the action
    // again, which gives the final false.
    Shown->SetAutoHide(false, 1);
    RunFor(1.1);
    Tap({10, 10});
    EXPECT_THAT(wasOpen, ElementsAre(false, true, false));
}

TEST_F(MessageBox, AnOpeningAnimationCanHoldItOpen) {
    Assets.Write("Screens/Slow.json", R"({"extends": "Screens/GenericMessageBoxScreen",
        "Animation": {"clip": {"events": [{"time": 1, "call": "OnAnimEventBlockAutoHide"}]}}})");
    GenericMessageBoxScreen::DefaultTemplateOverride() = "Slow";
    Open({});
    // The animation's event comes at one second, so this early press leaves the box up and the one
    // after 1.1 seconds hides it.
    Shown->OnPressA();
    EXPECT_TRUE(Screens().AnyVisibleDialog());
    RunFor(1.1);
    Shown->OnPressA();
    EXPECT_FALSE(Screens().AnyVisibleDialog());
}

TEST_F(MessageBox, NamesThePlayerByTheShortestIdKnown) {
    const auto player = std::make_shared<KnownPlayer>();
    Services().RegisterInstance<IPlayerIdProvider>(player);
    // The box is opened afresh for each reading so that its label is filled from the player's
    // current ids.
    const auto identity = [&] {
        Open({.ShowIdentity = true});
        return Get<Label>("Identity").Text();
    };
    EXPECT_EQ(identity(), "ID: device");
    player->Id = Guid::NewGuid();
    EXPECT_EQ(identity(), "ID: " + player->Id.ToString());
    player->Short = 1234;
    EXPECT_EQ(identity(), "ID: 1234");
}

TEST_F(MessageBox, DestroyingOneThatCannotBeClosedEndsTheGame) {
    Open({});
    Screens().CloseAllWindows();
    RunFrames(1);
    EXPECT_FALSE(App().ExitCode());

    Open({.CantClose = true});
    Screens().CloseAllWindows();
    RunFrames(1);
    EXPECT_EQ(App().ExitCode(), 1);
}

TEST_F(MessageBox, AMissingTemplateIsReported) {
    EXPECT_FALSE(GenericMessageBoxScreen::Show({.Caption = "Lost", .Template = "Atlantis"}));
    // The first error comes from the screen lookup, the second from the message box, and the
    // caller gets a null reference.
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot find screen Atlantis", "Screen is null!!!"));

    // The server link asks for its boxes in the middle of its own handlers, which a throw would cut short.
    GenericMessageBoxScreen::DefaultTemplatePlayerIdOverride() = "Atlantis";
    EXPECT_FALSE(ServerMessageBoxes().ShowMessageBox({.Caption = "Banned"}));
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot find screen Atlantis", "Screen is null!!!"));
}

}  // namespace
}  // namespace ironwake
