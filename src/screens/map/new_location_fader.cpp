/*
 * Shows the curtain in two ways: FadeNow leaves it opaque until something else takes it away,
 * while Show goes on to play the alpha curve and then hides it.
 */
#include "screens/map/new_location_fader.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/time.h"
#include "foundation/localization/localized_string.h"

namespace ironwake {

REGISTER_COMPONENT(NewLocationFader);

void NewLocationFader::FadeNow(const std::string& locationName) {
    // A running Animate would keep changing the alpha and finally hide the curtain.
    StopAllRoutines();
    _location->SetText(LocalizedString::GetValue(locationName));
    ActivateFader();
    _faderGroup->Alpha = 1;
}

void NewLocationFader::Show(const std::string& locationName) {
    FadeNow(locationName);
    StartRoutine(Animate());
}

void NewLocationFader::ActivateFader() {
    _faderGroup->Object().SetActive(true);
}

void NewLocationFader::DeactivateFader() {
    _faderGroup->Alpha = 0;
    _faderGroup->Object().SetActive(false);
}

void NewLocationFader::ResetLocationText() {
    _location->SetText({});
}

Routine NewLocationFader::Animate() {
    // Unscaled time lets the curtain lift while the game's time is stopped.
    for (float seconds = 0; seconds < _animationTime; seconds += Time::UnscaledDelta()) {
        _faderGroup->Alpha = _alphaCurve.Evaluate(seconds);
        co_await NextFrame();
    }
    DeactivateFader();
}

}  // namespace ironwake
