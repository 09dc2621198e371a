/*
 * Keeps a list of screen instances and a back stack, and turns the list into what is drawn. Show
 * hides the visible full screen when another replaces it, Activate reuses or instantiates the new
 * one, AddToStack records it and SortScreens reorders the list. Hide and Close end in the same
 * sort, whose last step, LayerDialogs, settles the dim and the second canvas. Wake has to run
 * before any of this, since that step dereferences the dim instance.
 */
#include "ui/library/gui.h"

#include <algorithm>
#include <tuple>

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/scenes.h"
#include "ui/library/canvas_group_fader.h"

namespace ironwake {

REGISTER_COMPONENT(Gui);

namespace {

constexpr int kPopUpCanvasLift = 10;

bool IsFullScreen(const GuiScreenType& type) {
    return type == GuiScreenType::Screen || type == GuiScreenType::InBattleScreen;
}

bool IsListed(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

void MoveTo(SceneObject& screen, Canvas& canvas) {
    if (screen.Parent() != &canvas.Object()) screen.SetParent(canvas.Object(), Keep::LocalPose);
}

void MoveToTopOf(SceneObject& screen, Canvas& canvas) {
    MoveTo(screen, canvas);
    screen.SetAsLastSibling();
}

// Switches at once, without a fade. Hide leaves the group at alpha 0 and deaf to input, so a
// reused screen needs the opposite call from Show to be seen again.
void ApplyTransition(SceneObject& screen, bool isShown) {
    CanvasGroup& group = CanvasGroup::Of(screen);
    group.Interactable = isShown;
    group.BlocksRaycasts = isShown;
    group.Alpha = isShown ? 1 : 0;
}

// Accepts only a canvas on the UI layer without a parent, which passes over canvases nested inside
// screens. An empty result makes Canvas() build one.
Ref<Canvas> FindSceneCanvas() {
    for (const Ref<Canvas>& canvas : Scenes::FindAll<Canvas>()) {
        if (canvas->Object().Layer == LayerNamed("UI") && !canvas->Object().Parent()) return canvas;
    }
    return {};
}

Ref<Camera> MakeLastingCamera(Ref<Camera> original) {
    const Ref<Camera> camera = Instantiate(original);
    Scenes::KeepAcrossLoads(camera->Object());
    return camera;
}

}  // namespace

// The dim must exist and lie on the main canvas before SortScreens, which raises or lowers it
// among that canvas's children.
void Gui::Wake() {
    _popUpBackgroundInstance = _popUpBackground
                                   ? Instantiate(_popUpBackground)
                                   : PopUpBackgroundBuilder::MakePopUpBackground(_optionalPopUpBackgroundSetup);
    MoveTo(_popUpBackgroundInstance->Object(), *Canvas());
    _popUpBackgroundInstance->SetActiveNow(false);
    SortScreens();

    if (!_cameraTemplate) return;
    _uiCam = MakeLastingCamera(_cameraTemplate);
    Canvas()->WorldCamera = _uiCam;
}

// The battle beneath an opaque full screen is not drawn. Every full screen has such a backdrop, and no sprite on it.
void Gui::LateUpdate() {
    Global<FrameRenderer>().IsWindowCovered = CoversWindow();
}

// LateUpdate sets this flag, so it is cleared here lest the last value outlive the component's
// work.
void Gui::OnDisable() {
    Global<FrameRenderer>().IsWindowCovered = false;
}

bool Gui::CoversWindow() {
    const Ref<Component> top = TopScreen();
    if (!top || !top->Object().IsActiveInHierarchy()) return false;
    SceneObject& screen = top->Object();
    const Ref<Image> backdrop = screen.GetComponent<Image>();
    // A sprite may have transparent parts, so only a plain, fully opaque colour counts as
    // covering.
    if (!backdrop || !backdrop->IsEnabled() || backdrop->GetSprite() || backdrop->GetColor().A < 1) return false;
    // Starts at the screen itself and climbs to the root, because a translucent group at any level
    // lets the battle show through.
    for (Ref<SceneObject> object(screen); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && group->Alpha < 1) return false;
    }
    // In a 1920 by 1080 window, a rectangle from (0, 0) to (1920, 1080) covers it; one that starts
    // at x = 1 does not.
    const Rect covered = RectTransform::Of(screen).ScreenRect();
    return covered.Min.x <= 0 && covered.Min.y <= 0 && covered.Max.x >= ScreenSize().x &&
           covered.Max.y >= ScreenSize().y;
}

Ref<SceneObject> Gui::Show(const std::string& screenName, const ScreenClass& screenClass, const GuiScreenType& type,
                           bool preload) {
    const Ref<Component> previous = TopScreen();
    // Asking for the class already on top changes nothing: no event, no new serial number and no
    // stack entry.
    if (type == GuiScreenType::Screen && previous && screenClass.IsClassOf(*previous)) return previous->Object();
    if (IsFullScreen(type) && previous) Hide(previous->Object(), preload);

    const std::optional<GuiScreenData> record = Activate(screenName, screenClass, type);
    if (!record) return {};

    const Ref<SceneObject> screen = record->SceneObject;
    AddToStack(*record);
    SendScreenEvent(screen, preload ? ScreenEvent::ShowPreload : ScreenEvent::Show);
    MoveTo(*screen, *Canvas());
    SortScreens();

    if (IsFullScreen(type)) OnChangeScreen.Raise(previous, record->Screen);
    // The first screen shown with this option on skips the transition and keeps its group as it
    // is. The exchange clears the flag only when the option is on.
    if (_useTweenToSwitchScreen && !std::exchange(_isFirstScreen, false)) ApplyTransition(*screen, true);
    return screen;
}

// A screen may open or close others as it is enabled, so no place in the list is held across that.
std::optional<GuiScreenData> Gui::Activate(const std::string& screenName, const ScreenClass& screenClass,
                                           const GuiScreenType& type) {
    // An instance of that name is reused unless the kind allows duplicates and that instance is
    // visible. The new serial number then lifts it above others of the same order.
    const auto reusable = std::ranges::find_if(_screens, [&](const GuiScreenData& record) {
        return record.SceneObject && record.Name == screenName && !(type.AllowDuplicates && record.IsVisible());
    });
    if (reusable != _screens.end()) {
        reusable->Type = &type;
        reusable->SerialNumber = ++_serialNumberCounter;
        const GuiScreenData record = *reusable;
        record.SceneObject->SetActive(true);
        return record;
    }

    const Ref<SceneObject> screen = InstantiateScreen(screenName, Canvas()->Object());
    if (!screen) return std::nullopt;
    _screens.push_back({screenName, &type, screenClass, screen, screenClass.FindOn(screen), ++_serialNumberCounter});
    return _screens.back();
}

Ref<SceneObject> Gui::Find(std::string_view screenName) const {
    for (const GuiScreenData& record : _screens) {
        if (record.SceneObject && record.Name == screenName) return record.SceneObject;
    }
    return {};
}

// The event goes out while the screen is still active. The sort afterwards lets the dim go if this
// was the last visible dialog.
void Gui::Hide(Ref<SceneObject> screen, bool preload) {
    SendScreenEvent(screen, preload ? ScreenEvent::HidePreload : ScreenEvent::Hide);
    if (_useTweenToSwitchScreen) ApplyTransition(*screen, false);
    screen->SetActive(false);
    SortScreens();
}

// The record leaves the list before the event, so a listener that closes the same screen again
// finds nothing to do. An object without a record is not destroyed. The back stack is left alone.
void Gui::Close(Ref<SceneObject> screen) {
    const auto isItsRecord = [&](const GuiScreenData& record) { return record.SceneObject == screen; };
    if (std::erase_if(_screens, isItsRecord) > 0 && screen) {
        SendScreenEvent(screen, ScreenEvent::Close);
        screen->Destroy();
    }
    SortScreens();
}

void Gui::CloseAllWindows() {
    // Walks a copy, because Close erases from the list.
    for (const GuiScreenData& record : std::vector(_screens)) Close(record.SceneObject);
}

void Gui::SendScreenEvent(Ref<SceneObject> screen, ScreenEvent event) {
    if (const Ref<IScreen> listener = screen->GetComponent<IScreen>()) listener->OnScreenEvent(event);
    OnScreenEvent.Raise(screen, event);
}

Ref<Component> Gui::TopScreen() const {
    const auto top = std::find_if(_screens.rbegin(), _screens.rend(), [](const GuiScreenData& record) {
        return IsFullScreen(*record.Type) && record.IsVisible();
    });
    return top != _screens.rend() ? top->Screen : nullptr;
}

Ref<Component> Gui::TopScreenOfType(const GuiScreenType& type) const {
    const GuiScreenData* top = TopRecord(type);
    return top ? top->Screen : nullptr;
}

// The list runs from back to front, so the search starts at its end. The pointer leads into
// _screens and holds only until that list changes.
const GuiScreenData* Gui::TopRecord(const GuiScreenType& type) const {
    const auto top = std::find_if(_screens.rbegin(), _screens.rend(), [&](const GuiScreenData& record) {
        return *record.Type == type && record.IsVisible();
    });
    return top != _screens.rend() ? &*top : nullptr;
}

Ref<Canvas> Gui::Canvas() {
    if (_canvas) return _canvas;

    if (!_forceCreateCanvas) _canvas = FindSceneCanvas();
    if (!_canvas) _canvas = MakeNewCanvas();
    Scenes::KeepAcrossLoads(_canvas->Object());
    if (_canvas->WorldCamera) Scenes::KeepAcrossLoads(_canvas->WorldCamera->Object());
    return _canvas;
}

Ref<Canvas> Gui::PopUpCanvas() {
    if (_popUpCanvas) return _popUpCanvas;

    _popUpCanvas = MakeNewCanvas();
    // Both canvases may come from the same template or setup and so share a sort order; the lift
    // turns 0 into 10, for example, and puts this one in front.
    if (_overrideSortingOrder) _popUpCanvas->SortOrder += kPopUpCanvasLift;
    if (_particlesCameraTemplate) _popUpCanvas->WorldCamera = MakeLastingCamera(_particlesCameraTemplate);
    Scenes::KeepAcrossLoads(_popUpCanvas->Object());
    return _popUpCanvas;
}

Ref<Canvas> Gui::MakeNewCanvas() const {
    return _canvasTemplate ? Instantiate(_canvasTemplate) : CanvasBuilder::CreateCanvas(_optionalCanvasSetup);
}

void Gui::SetDimmed(bool isDimmed) {
    SceneObject& dim = _popUpBackgroundInstance->Object();
    if (isDimmed) {
        dim.SetAsLastSibling();
    } else {
        dim.SetAsFirstSibling();
    }
    _popUpBackgroundInstance->SetActive(isDimmed);
}

void Gui::Focus(Ref<SceneObject> screen) {
    _focusedScreen = screen;
    SortScreens();
}

void Gui::ResetFocusScreen(bool sort) {
    _focusedScreen = nullptr;
    if (sort) SortScreens();
}

void Gui::GoBack() {
    if (_stack.size() < 2) return;
    if (const auto handler = _stack.back().Screen.As<IBackButtonOverride>()) return handler->OnBackButtonPressed();

    // Show pushes the screen below once more, and DropRepeatedTop removes the double: A, B becomes
    // A, then A, A, then A. The entry is copied because Show alters the stack.
    _stack.pop_back();
    const GuiScreenData below = _stack.back();
    Show(below.Name, below.ScreenClass, *below.Type, false);
}

std::string Gui::GetPreviousScreen() const {
    return _stack.size() < 2 ? "" : _stack[_stack.size() - 2].Name;
}

// Removing entries can bring equal ones together: MainMenuScreen, MapScreen, MainMenuScreen leaves
// the same name twice, and the second is dropped.
void Gui::ClearSemiBattleScreenIfExists() {
    std::erase_if(_stack, [this](const GuiScreenData& record) { return IsListed(_semiBattleScreens, record.Name); });
    DropRepeatedTop();
}

// A root screen empties the stack first, so going back can't lead past it.
void Gui::AddToStack(const GuiScreenData& record) {
    const auto isItsClass = [&](const ScreenClass& other) { return record.Screen && other.IsClassOf(*record.Screen); };
    if (!record.Type->Stackable || std::ranges::any_of(_dontStack, isItsClass)) return;

    if (IsListed(_rootScreens, record.Name)) _stack.clear();
    _stack.push_back(record);
    DropRepeatedTop();
}

void Gui::DropRepeatedTop() {
    if (_stack.size() >= 2 && _stack.back().Name == GetPreviousScreen()) _stack.pop_back();
}

void Gui::SortScreens() {
    try {
        // Records whose object is gone must leave first, since the steps below dereference it.
        std::erase_if(_screens, [](const GuiScreenData& record) { return !record.SceneObject; });
        std::ranges::sort(_screens, {}, [this](const GuiScreenData& record) {
            // Focus outweighs order, and order outweighs age: order 2 with serial 5 lies above
            // order 1 with serial 9, and a focused screen above both.
            return std::tuple(record.SceneObject == _focusedScreen, record.Type->Order, record.SerialNumber);
        });
        for (int place = 0; place < std::ssize(_screens); ++place) {
            if (_screens[place].IsVisible()) _screens[place].SceneObject->SetSiblingIndex(place);
        }
        LayerDialogs();
    } catch (const std::exception& exception) {
        Log::Error("Unable to sort screens: {}", exception.what());
    }
}

void Gui::LayerDialogs() {
    const GuiScreenData* top = TopRecord(GuiScreenType::Dialog);
    if (!top) return SetDimmed(false);

    // A dialog that was on top may still be on the pop-up canvas. It returns to the main one, so
    // that the dim covers it.
    for (const GuiScreenData& record : _screens) {
        const bool isLowerDialog = &record != top && *record.Type == GuiScreenType::Dialog && record.IsVisible();
        if (isLowerDialog) MoveTo(*record.SceneObject, *Canvas());
    }
    MoveToTopOf(*top->SceneObject, *PopUpCanvas());
    // Moved after the dialog, so the tooltip ends up above it.
    if (const GuiScreenData* tooltip = TopRecord(GuiScreenType::Tooltip)) {
        MoveToTopOf(*tooltip->SceneObject, *PopUpCanvas());
    }
    SetDimmed(true);
}

}  // namespace ironwake
