/*
 * Ties a button's clicks and interactable state to navigation, sound, colour and particles. The
 * components share no state. Subscriptions last while the component is enabled or alive, and
 * colours are polled instead of waiting for an event.
 */
#include "ui/widgets/button_behaviours.h"

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/ui_particle.h"
#include "engine/render/particles/particle_system.h"
#include "presentation/audio/audio_system.h"
#include "ui/ui_manager.h"

namespace ironwake {

REGISTER_COMPONENT(BackButton);
REGISTER_COMPONENT(ClickSound);
REGISTER_COMPONENT(ButtonColorChanger);
REGISTER_COMPONENT(ButtonWithParticle);

void BackButton::OnEnable() {
    WhileEnabled(GetComponent<Button>()->OnClick, [this] { _uiManager->GoBack(); });
}

// A box that reports a failed start comes before there is any sound.
void ClickSound::OnPointerClick(const PointerEvent&) {
    // This receives the pointer's click, not the button's OnClick, so it must ask for itself
    // whether the control is usable.
    if (GetComponent<Control>()->IsUsable() && _audioSystem) _audioSystem->PlaySound2D("Click");
}

// The colours are rewritten on each call, so one set directly on a graphic does not last.
void ButtonColorChanger::LateUpdate() {
    const bool isInteractable = _button->Interactable;
    _back->SetColor(isInteractable ? _interactableBackColor : _unactiveBackColor);
    for (const Ref<Graphic>& text : _texts)
        text->SetColor(isInteractable ? _interactableTextColor : _unactiveTextColor);
}

void ButtonWithParticle::Start() {
    WhileAlive(_button->OnClick, &ButtonWithParticle::PlayEffect);
    _uiParticle->SetTemplate(_particleTemplate);
    _uiParticle->Stop();
}

void ButtonWithParticle::OnEnable() {
    _uiParticle->Stop();
}

void ButtonWithParticle::PlayEffect() {
    // Stopping first lets a press during a running effect start it over.
    _uiParticle->Stop();
    _uiParticle->Play();
}

Ref<SceneObject> ButtonWithParticle::SpawnParticle() const {
    const Ref<SceneObject> effect = Instantiate(_particleTemplate)->Object();
    // Only the template's height is kept: (3, 1.5, 2) becomes (0, 1.5, 0). The caller must dispose
    // of the copy.
    effect->SetPosition({0, effect->Position().y, 0});
    effect->SetActive(true);
    return effect;
}

}  // namespace ironwake
