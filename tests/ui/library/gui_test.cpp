/*
 * Exercises the screen manager, reached through Screens(), and the notification queue that shares
 * its dimming background. The fixture writes a JSON template for each of three small components,
 * and the tests show, hide and close them as different kinds of screen. What lies on top is read
 * with Covering, which gives the object found uppermost at another's place. Settings files must be
 * written before the first use of Screens(), since the manager takes its canvases and cameras from
 * them. Hiding keeps a screen for reuse, while closing destroys it a frame later.
 */
#include "support/gui_test.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/time.h"
#include "ui/library/canvas_group_fader.h"
#include "ui/library/notification_gui.h"

namespace ironwake {
namespace {

using testing::ElementsAre;

// Records the events it hears in order, so a test can check a screen's whole life in one
// comparison.
class Harbour final : public Component, public IScreen {
public:
    std::vector<ScreenEvent> Heard;
    void OnScreenEvent(ScreenEvent event) override { Heard.push_back(event); }
};

class Dockyard final : public Component {};

// Takes the back button for itself, so going back counts a step here and does not leave the
// screen.
class Logbook final : public Component, public IBackButtonOverride {
public:
    int BackSteps = 0;
    void OnBackButtonPressed() override { ++BackSteps; }
};

// Registration lets the JSON templates name these components.
REGISTER_COMPONENT(Harbour);
REGISTER_COMPONENT(Dockyard);
REGISTER_COMPONENT(Logbook);

class ScreenManager : public GuiTest {
protected:
    ScreenManager() {
        for (const std::string name : {"Harbour", "Dockyard", "Logbook"}) AddScreen(name, name);
    }

    // Name and component are separate so that two templates can carry the same component. The
    // first literal ends with an open quote which the last one closes, so Harbour yields
    // "Harbour": {}}.
    void AddScreen(const std::string& name, const std::string& component) {
        Assets.Write("Screens/" + name + ".json",
                     R"({"RectTransform": {"size": 400}, "Image": {}, ")" + component + "\": {}}");
    }

    // The background is dereferenced, so a dialog or notification has to be shown before this is
    // called.
    static SceneObject& Dim() { return Screens().PopUpBackgroundInstance()->Object(); }
};

TEST_F(ScreenManager, TakesItsCanvasesAndCamerasFromTemplates) {
    Assets.Write("Ui/Sail.json", R"({"Canvas": {"sortOrder": 30}})");
    Assets.Write("Ui/Spyglass.json", R"({"Camera": {}})");
    Assets.Write("Singleton/Gui.json", R"({"Gui": {"forceCreateCanvas": true, "canvasTemplate": "@Ui/Sail",
        "cameraTemplate": "@Ui/Spyglass", "particlesCameraTemplate": "@Ui/Spyglass"}})");

    EXPECT_EQ(Screens().Canvas()->SortOrder, 30);
    // Both canvases come from the same template, and the pop-up one is raised by ten: 30 + 10 =
    // 40.
    EXPECT_EQ(Screens().PopUpCanvas()->SortOrder, 40);
    EXPECT_TRUE(Screens().UiCamera() && Screens().Canvas()->WorldCamera == Screens().UiCamera());
    EXPECT_TRUE(Screens().PopUpCanvas()->WorldCamera && Screens().PopUpCanvas()->WorldCamera != Screens().UiCamera());
}

TEST_F(ScreenManager, AFullScreenReplacesTheLastAndIsKeptUntilClosed) {
    const Ref<Harbour> harbour = Screens().Show<Harbour>();
    EXPECT_EQ(Screens().Show<Harbour>(), harbour);

    std::vector<Ref<Component>> change;
    Screens().OnChangeScreen.Add([&](Ref<Component> previous, Ref<Component> next) { change = {previous, next}; });
    const Ref<Component> dockyard = Screens().Show("Dockyard", GuiScreenType::Screen, true);
    EXPECT_THAT(change, ElementsAre(harbour, dockyard));
    EXPECT_FALSE(Screens().IsScreenActive<Harbour>());

    EXPECT_EQ(Screens().Show<Harbour>(), harbour);
    Screens().Close<Harbour>();
    // Showing Harbour twice in a row added no second Show event. The list can still be read after
    // Close because the object lives on until the next frame.
    EXPECT_THAT(harbour->Heard,
                ElementsAre(ScreenEvent::Show, ScreenEvent::HidePreload, ScreenEvent::Show, ScreenEvent::Close));
    EXPECT_FALSE(Screens().TopScreen());
    RunFrames(1);
    EXPECT_FALSE(harbour);
}

TEST_F(ScreenManager, OnlyAnOpaqueFullScreenOverTheWholeWindowHidesTheWorld) {
    // Chart has no size of its own and fills the window with an opaque colour. Haze differs in its
    // alpha of C0, which is 192 of 255, and that is enough to let the world show.
    Assets.Write("Screens/Chart.json", R"({"Image": {"color": "#08121F"}, "Harbour": {}})");
    Assets.Write("Screens/Haze.json", R"({"Image": {"color": "#08121FC0"}, "Dockyard": {}})");
    // The renderer's flag is brought up to date by a frame, so one must run before each reading.
    const auto isCovered = [this] {
        RunFrames(1);
        return Global<FrameRenderer>().IsWindowCovered;
    };

    Screens().Show<Dockyard>();
    EXPECT_FALSE(isCovered()) << "a screen smaller than the window";
    Screens().Show<Harbour>("Chart", GuiScreenType::Screen);
    EXPECT_TRUE(isCovered());
    Screens().Show<Logbook>(GuiScreenType::Dialog);
    EXPECT_TRUE(isCovered()) << "a dialog over it";
    Screens().Show<Dockyard>("Haze", GuiScreenType::Screen);
    EXPECT_FALSE(isCovered()) << "a see-through screen";
    Screens().Show<Harbour>("Chart", GuiScreenType::Screen);
    EXPECT_TRUE(isCovered());
    Screens().CloseAllWindows();
    EXPECT_FALSE(isCovered());
}

TEST_F(ScreenManager, AMissingTemplateIsReported) {
    EXPECT_FALSE(Screens().Show<Harbour>("Atlantis", GuiScreenType::Dialog));
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot find screen Atlantis"));
    // A failed show must not leave a dialog counted as visible.
    EXPECT_FALSE(Screens().AnyVisibleDialog());
}

TEST_F(ScreenManager, KindsDecideWhatLiesOnTopUnlessOneIsFocused) {
    // The loading screen is shown first, so if order of showing decided, the later ones would
    // cover it. The three are the same size and in the same place, so one of them hides the
    // others.
    const Ref<Harbour> loading = Screens().Show<Harbour>(GuiScreenType::Loading);
    const Ref<Logbook> overlay = Screens().Show<Logbook>(GuiScreenType::Overlay);
    const Ref<Dockyard> screen = Screens().Show<Dockyard>();
    EXPECT_EQ(Screens().Show<Logbook>(GuiScreenType::Overlay), overlay);
    EXPECT_EQ(Covering(screen->Object()), &loading->Object());

    Screens().Hide<Harbour>();
    EXPECT_FALSE(Screens().IsLoading());
    EXPECT_EQ(Covering(screen->Object()), &overlay->Object());

    Screens().FocusScreen<Dockyard>();
    // Resetting with false leaves the focused screen on top, and the reset with true puts the
    // order by kind back.
    Screens().ResetFocusScreen(false);
    EXPECT_EQ(Covering(screen->Object()), &screen->Object());
    Screens().ResetFocusScreen(true);
    EXPECT_EQ(Covering(screen->Object()), &overlay->Object());
}

TEST_F(ScreenManager, OnlyTheLaterDialogIsAboveTheDimWhichBlocksTouches) {
    // With game time stopped the dim still has to reach full alpha, so its fade must not depend on
    // the time scale.
    Time::SetScale(0);
    const Ref<Harbour> first = Screens().Show<Harbour>(GuiScreenType::Dialog);
    const Ref<Harbour> second = Screens().Show<Harbour>(GuiScreenType::Dialog);
    // The dialogs are 400 wide, so one spans -200 to 200 and the other, moved by 500, spans 300 to
    // 700. Without the gap the second could cover the first and the dim between them would not be
    // seen.
    RectTransform::Of(second->Object()).SetAnchoredPosition({500, 0});
    RunFor(0.5);
    EXPECT_EQ(Screens().PopUpBackgroundInstance()->CurrentAlpha(), 1);
    EXPECT_EQ(Covering(first->Object()), &Dim());
    EXPECT_EQ(Covering(second->Object()), &second->Object());

    Screens().Hide(second->Object());
    EXPECT_EQ(Covering(first->Object()), &first->Object());
    // The hidden dialog is taken up again instead of a new one being made.
    EXPECT_EQ(Screens().Show<Harbour>(GuiScreenType::Dialog), second);

    const Ref<Dockyard> tooltip = Screens().Show<Dockyard>(GuiScreenType::Tooltip);
    EXPECT_EQ(Covering(tooltip->Object()), &tooltip->Object());

    Screens().CloseAllWindows();
    RunFrames(1);
    // The dim must let touches through as soon as it starts to go, while its object stays active
    // until the fade ends.
    EXPECT_FALSE(Covering(Dim()));
    RunFor(0.5);
    EXPECT_FALSE(Dim().IsActiveSelf());
}

TEST_F(ScreenManager, TheBackStackReturnsThroughFullScreens) {
    Screens().Show<Harbour>();
    Screens().GoBack();
    EXPECT_TRUE(Screens().IsScreenActive<Harbour>());

    Screens().Show<Dockyard>();
    // The stack holds names, so GoBack can return to Harbour even though its object has been
    // destroyed by then.
    Screens().Close<Harbour>();
    RunFrames(1);
    EXPECT_EQ(Screens().GetPreviousScreen(), "Harbour");
    Screens().GoBack();
    EXPECT_TRUE(Screens().TopScreen().As<Harbour>());
    EXPECT_EQ(Screens().GetPreviousScreen(), "");

    const Ref<Logbook> logbook = Screens().Show<Logbook>();
    Screens().GoBack();
    EXPECT_EQ(logbook->BackSteps, 1);
    EXPECT_EQ(Screens().TopScreen(), logbook);
}

TEST_F(ScreenManager, SomeScreensAreKeptOffTheStack) {
    // These two carry the same component, so it is the template's name that tells them apart.
    AddScreen("MapScreen", "Dockyard");
    AddScreen("MainMenuScreen", "Dockyard");
    Screens().Ignore(ScreenClass::Of<Logbook>());
    Screens().Show<Harbour>();
    Screens().Show<Logbook>();
    Screens().Show<Dockyard>("MapScreen");
    // Logbook was the last screen before the map, but its class is ignored, so the step back
    // passes over it to Harbour.
    EXPECT_EQ(Screens().GetPreviousScreen(), "Harbour");

    Screens().Show<Harbour>();
    Screens().ClearSemiBattleScreenIfExists();
    EXPECT_EQ(Screens().GetPreviousScreen(), "");

    Screens().Show<Dockyard>("MainMenuScreen");
    EXPECT_EQ(Screens().GetPreviousScreen(), "");
}

TEST_F(ScreenManager, WithoutTemplatesItAdoptsTheScenesCanvasAndBuildsADim) {
    Assets.Write("Singleton/Gui.json", R"({"Gui": {"useTweenToSwitchScreen": true}})");
    const Ref<Canvas> own = Spawn<Canvas>();
    // The canvas must be on this layer before the manager is first used, or it would not be there
    // to adopt.
    own->Object().Layer = LayerNamed("UI");

    const Ref<Harbour> first = Screens().Show<Harbour>();
    EXPECT_EQ(Screens().Canvas(), own);
    // The group that fades a screen is added when a switch first needs it.
    EXPECT_FALSE(first->GetComponent<CanvasGroup>());

    Screens().Show<Dockyard>();
    EXPECT_EQ(first->GetComponent<CanvasGroup>()->Alpha, 0);
    Screens().Show<Harbour>(GuiScreenType::Dialog);
    // The dialog takes up the faded full screen, so its alpha must be restored or it would open
    // invisible.
    EXPECT_EQ(first->GetComponent<CanvasGroup>()->Alpha, 1);
    RunFor(0.5);
    EXPECT_NEAR(Screens().PopUpBackgroundInstance()->CurrentAlpha(), 0.5f, 0.05f);
}

TEST_F(ScreenManager, NotificationsAppearOneAtATime) {
    const Ref<NotificationGui> notifications = Spawn<NotificationGui>();
    const Ref<Harbour> first = notifications->Show<Harbour>();
    const Ref<Dockyard> other = notifications->Show<Dockyard>();
    const Ref<Harbour> withdrawn = notifications->Show<Harbour>();
    const Ref<Harbour> second = notifications->Show<Harbour>();
    notifications->Close(withdrawn);
    // The queue is listed newest first, includes the notification on show and no longer holds the
    // withdrawn one.
    EXPECT_THAT(notifications->GetQueued<Harbour>(), ElementsAre(second, first));
    EXPECT_FALSE(second->Object().IsActiveSelf());

    notifications->Close(first);
    // The second Harbour goes ahead of Dockyard, although Dockyard was asked for earlier.
    EXPECT_TRUE(second->Object().IsActiveSelf());
    EXPECT_FALSE(other->Object().IsActiveSelf());
    notifications->Close(second);
    RunFor(0.5);
    EXPECT_TRUE(other->Object().IsActiveSelf());
    EXPECT_TRUE(Dim().IsActiveSelf());

    notifications->Close(other);
    RunFor(0.5);
    EXPECT_FALSE(Dim().IsActiveSelf());
}

TEST_F(ScreenManager, ANotificationKeepsItsDimWhileOthersAreWithdrawn) {
    const Ref<NotificationGui> notifications = Spawn<NotificationGui>();
    const Ref<Harbour> shown = notifications->Show<Harbour>();
    // This one is closed while still waiting, and that must not take away the dim behind the
    // notification on show.
    notifications->Close(notifications->Show<Dockyard>());
    RunFor(0.5);
    EXPECT_EQ(Screens().PopUpBackgroundInstance()->CurrentAlpha(), 1);

    notifications->Close(shown);
    RunFor(0.5);
    EXPECT_FALSE(Dim().IsActiveSelf());
}

}  // namespace
}  // namespace ironwake
