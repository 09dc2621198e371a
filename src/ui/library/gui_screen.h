#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/type_name.h"
#include "engine/scene/component.h"

namespace ironwake {

// A kind of screen: how high it lies, and whether two of one name can be open. Kinds are compared by identity.
class GuiScreenType {
public:
    static constexpr int32_t Step = 100;

    static const GuiScreenType Background;
    static const GuiScreenType Screen;
    static const GuiScreenType InBattleScreen;
    static const GuiScreenType Permanent;
    static const GuiScreenType Overlay;
    static const GuiScreenType Loading;
    static const GuiScreenType Dialog;
    static const GuiScreenType Achievement;
    static const GuiScreenType ConnectionStatusOverlay;
    static const GuiScreenType ServerMessageOverlay;
    static const GuiScreenType Tooltip;

    const int32_t Order;
    const std::string_view Name;
    const bool AllowDuplicates;
    const bool Stackable;

    GuiScreenType(const GuiScreenType&) = delete;

    bool operator==(const GuiScreenType& other) const { return this == &other; }
    int CompareTo(const GuiScreenType* other) const;

private:
    constexpr GuiScreenType(int32_t order, std::string_view name, bool allowDuplicates, bool stackable)
        : Order(order), Name(name), AllowDuplicates(allowDuplicates), Stackable(stackable) {}
};

// The class of a screen's component. A name converts to one, for a screen whose header is out of reach.
class ScreenClass {
public:
    ScreenClass(std::string name) : _name(std::move(name)) {}
    ScreenClass(const char* name) : _name(name) {}

    template <class T>
    static ScreenClass Of() {
        ScreenClass screenClass{std::string(TypeName<T>())};
        screenClass._includes = [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; };
        return screenClass;
    }

    const std::string& Name() const { return _name; }

    // Of this very class, not of one derived from it.
    bool IsClassOf(const Component& component) const;
    Ref<Component> FindOn(Ref<SceneObject> object) const;

private:
    std::string _name;
    bool (*_includes)(const Component&) = nullptr;
};

// The record of one screen instance, visible or hidden.
struct GuiScreenData {
    std::string Name;
    const GuiScreenType* Type = nullptr;
    ironwake::ScreenClass ScreenClass;
    Ref<ironwake::SceneObject> SceneObject;
    Ref<Component> Screen;

    // Grows with every show, so that the latest of a kind lies on top.
    int32_t SerialNumber = 0;

    bool IsVisible() const { return SceneObject && SceneObject->IsActiveSelf(); }
};

enum class ScreenEvent : uint8_t { Show = 1, Hide = 2, ShowPreload = 3, HidePreload = 4, Close = 5 };

// A screen that wants to hear of its own events.
class IScreen {
public:
    virtual ~IScreen() = default;
    virtual void OnScreenEvent(ScreenEvent event) = 0;
};

// A stacked screen that takes the step of Gui::GoBack itself.
class IBackButtonOverride {
public:
    virtual ~IBackButtonOverride() = default;
    virtual void OnBackButtonPressed() = 0;
};

// Keeps the back key from hiding a screen whose answer the game waits for. It goes on the screen's root:
// `"BackKeyGuard": {}`.
class BackKeyGuard final : public Component {
public:
    static void Set(SceneObject& screen, bool isGuarded);
    static bool Guards(const SceneObject& screen);
};

// A copy of the template "Screens/<name>", named so. A missing template is logged, and gives nothing.
Ref<SceneObject> InstantiateScreen(const std::string& name, SceneObject& canvas);

}  // namespace ironwake
