#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/pointer.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

// Small components that sit beside a button.

namespace ironwake {

class AudioSystem;
class Button;
class Graphic;
class ParticleSystem;
class UIManager;
class UiParticle;

// Does what the back key does.
class BackButton final : public Component {
private:
    void OnEnable() override;

    Injected<UIManager> _uiManager;
};

// The soft tick of a button or a toggle. It is listed before the control, whose click may take the object away.
class ClickSound final : public Component, public IClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

private:
    Injected<AudioSystem> _audioSystem;
};

// Colours a button's face, and the texts and symbols on it, by whether it is interactable.
class ButtonColorChanger final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("texts", self._texts);
        field("back", self._back);
        field("button", self._button);
        field("interactableTextColor", self._interactableTextColor);
        field("interactableBackColor", self._interactableBackColor);
        field("unactiveTextColor", self._unactiveTextColor);
        field("unactiveBackColor", self._unactiveBackColor);
    }

    void SetInteractableBackColor(Color color) { _interactableBackColor = color; }

private:
    void LateUpdate() override;

    std::vector<Ref<Graphic>> _texts;
    Ref<Graphic> _back;
    Ref<Button> _button;
    Color _interactableTextColor = kWhite;
    Color _interactableBackColor = kWhite;
    Color _unactiveTextColor = kWhite;
    Color _unactiveBackColor = kWhite;
};

// Throws sparks off a button at every press.
class ButtonWithParticle final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("button", self._button);
        field("particleTemplate", self._particleTemplate);
        field("uiParticle", self._uiParticle);
    }

    void PlayEffect();

    // A copy of the effect in the world, over the origin.
    Ref<SceneObject> SpawnParticle() const;

private:
    void Start() override;
    void OnEnable() override;

    Ref<Button> _button;
    Ref<ParticleSystem> _particleTemplate;
    Ref<UiParticle> _uiParticle;
};

}  // namespace ironwake
