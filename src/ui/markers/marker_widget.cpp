/*
 * Places a widget over its provider each frame and fades it in and out. Assigning a provider shows
 * the widget; the provider's hiding or disappearance starts the fade, which ends in deactivation.
 */
#include "ui/markers/marker_widget.h"

#include "base/log.h"
#include "engine/animation/animation.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/cameras/camera.h"

namespace ironwake {
namespace {

constexpr char kVisibleParameter[] = "Visible";

}  // namespace

void MarkerWidget::Wake() {
    WidgetRect = RectTransform::Of(Object());
    _managerRect = RectTransform::Of(*Object().Parent());
    _Animator = GetComponent<Animator>();
}

void MarkerWidget::AssignProvider(MarkerProvider& provider) {
    _MarkerProvider = provider;
    _providerVisibility = Listen(provider.OnVisibilityChanged, &MarkerWidget::OnProviderVisibilityChanged);
    Show();
}

void MarkerWidget::OnProviderVisibilityChanged(Ref<MarkerProvider> provider) {
    if (provider && provider->Visible()) return;
    // A provider that reappears during the fade is given a widget by the manager, so this one
    // stops listening.
    _providerVisibility.Reset();
    Hide();
}

void MarkerWidget::Show() {
    if (std::exchange(_isVisible, true)) return;
    // A fade still under way would otherwise deactivate the widget after it has been shown again.
    _CurrentDisableCor.Stop();
    Object().SetActive(true);
    if (_Animator) _Animator->SetBool(kVisibleParameter, true);
}

void MarkerWidget::Hide() {
    if (!std::exchange(_isVisible, false)) return;
    if (!_Animator || !Object().IsActiveInHierarchy()) return Object().SetActive(false);

    _Animator->SetBool(kVisibleParameter, false);
    _CurrentDisableCor = StartRoutine(DisableOnAnimationFinished());
}

Routine MarkerWidget::DisableOnAnimationFinished() {
    // The animator needs a frame to act on the parameter before the length of its state is read.
    co_await NextFrame();
    co_await Seconds(_Animator->CurrentStateLength());
    Object().SetActive(false);
}

void MarkerWidget::LateUpdate() {
    if (_MarkerProvider) {
        _CachedMarkerData = _MarkerProvider->GetMarkerData();
    } else {
        // Repeated calls do nothing, and the last record keeps the marker in place while it fades.
        Hide();
    }
    if (_CachedMarkerData && IsActiveAndEnabled()) UpdateMarker(*_CachedMarkerData);
}

void MarkerWidget::UpdateMarker(const MarkerData& data) {
    Object().SetLocalPosition(Vec3(TransformPosition(data.WorldPosition), 0));
}

Vec2 MarkerWidget::TransformPosition(Vec3 worldPoint) {
    if (!_mainCamera) _mainCamera = Camera::Main();
    if (!_mainCamera) return Vec2(Object().LocalPosition());
    // Viewport coordinates run from 0 to 1: 0.75 across a rectangle 1920 wide gives 480 right of
    // the middle.
    return (Vec2(_mainCamera->WorldToViewportPoint(worldPoint)) - 0.5f) * _managerRect->PlacedRect().Size();
}

void MarkerWidget::ReportForeignData(const MarkerData& data) const {
    Log::Error("Widget {} can not handle passed data of type: {}", TypeName(typeid(*this)), TypeName(typeid(data)));
}

}  // namespace ironwake
