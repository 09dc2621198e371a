#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Button;
class CanvasGroup;
class Definitions;
class TutorialController;
class UIManager;

// Shows whether one step of the tutorial is still locked. It looks again when it is enabled, and when that very step
// is announced. A template names the feature: `"TabLocker": "SkillTree"`.
class TutorialLocker : public Component {
public:
    static constexpr std::string_view kMainField = "feature";

    // With the feature, after every look.
    Event<std::string> OnStateUpdated;

    static void Fields(auto& self, auto&& field) {
        field("feature", self._feature);
        field("step", self._step);
    }

    // Also answers on a locker that has never been enabled.
    bool IsLocked() const;

protected:
    const std::string& Feature() const { return _feature; }
    virtual void ShowState(bool isLocked) = 0;
    void UpdateState();

private:
    void OnEnable() override;
    void OnFeatureUnlocked(const std::string& feature, int32_t step);

    std::string _feature;
    int32_t _step = 0;
    Injected<TutorialController> _tutorialController;
};

// A control that is dim and wears a padlock while locked. Left out, the two are its own group and its child "Lock".
class ControlLocker : public TutorialLocker {
public:
    static void Fields(auto& self, auto&& field) {
        TutorialLocker::Fields(self, field);
        field("mainGroup", self._mainGroup);
        field("lockImg", self._lockImg);
    }

protected:
    void ShowState(bool isLocked) override;
    CanvasGroup& MainGroup();

private:
    Ref<CanvasGroup> _mainGroup;
    Ref<SceneObject> _lockImg;
};

// While locked, a press tells the player when the feature opens. It is its button's only listener, so whoever wants
// the clicks asks the locker: `WhileEnabled(*_mapButton, &Hud::OpenMap)`.
class ButtonWithLocker final : public ControlLocker {
public:
    static void Fields(auto& self, auto&& field) {
        ControlLocker::Fields(self, field);
        field("btn", self._btn);
    }

    // The action is removed when the token ends.
    Subscription AddAction(std::function<void()> action);
    Subscription Subscribe(std::function<void()> action) { return AddAction(std::move(action)); }

private:
    void ShowState(bool isLocked) override;
    void RunActions();
    void ExplainLock();
    std::string ClosedMessage() const;

    // Its own, when left out.
    Ref<Button> _btn;
    Injected<UIManager> _uiManager;
    Injected<Definitions> _defs;
    Event<> _action;
};

// A locked tab ignores touches.
class TabLocker final : public ControlLocker {
private:
    void ShowState(bool isLocked) override;
};

// Shows an object for as long as the step is locked.
class TutorialMarkerLocker final : public TutorialLocker {
public:
    static void Fields(auto& self, auto&& field) {
        TutorialLocker::Fields(self, field);
        field("info", self._info);
    }

private:
    void ShowState(bool isLocked) override { _info->SetActive(isLocked); }

    Ref<SceneObject> _info;
};

}  // namespace ironwake
