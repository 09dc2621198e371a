#pragma once

#include "ui/markers/marker_provider.h"

namespace ironwake {

class Animator;
class Camera;
class RectTransform;

// The end of a marker that is on the screen. It follows the provider to which its manager has lent it, and is free
// for another once it has faded out. Its template is "Prefabs/Markers/" and the name of its class; an `Animator` on
// the root, with the parameter "Visible", does the fading.
class MarkerWidget : public Component {
public:
    // False as soon as it begins to fade.
    bool Visible() const { return _isVisible; }

    // Whether the kind is meant to be seen only once at a time.
    virtual bool ForceSingle() const { return false; }

    void AssignProvider(MarkerProvider& provider);
    void Show();
    void Hide();

    virtual void UpdateMarker(const MarkerData& data);

protected:
    void Wake() override;
    void LateUpdate() override;

    // From the middle of the manager's rectangle. A point out of view lands outside it.
    virtual Vec2 TransformPosition(Vec3 worldPoint);

    void ReportForeignData(const MarkerData& data) const;

    Ref<RectTransform> WidgetRect;

private:
    void OnProviderVisibilityChanged(Ref<MarkerProvider> provider);
    Routine DisableOnAnimationFinished();

    bool _isVisible = false;
    Ref<MarkerProvider> _MarkerProvider;
    Subscription _providerVisibility;
    Ref<Animator> _Animator;
    RoutineHandle _CurrentDisableCor;
    std::shared_ptr<const MarkerData> _CachedMarkerData;
    Ref<Camera> _mainCamera;
    Ref<RectTransform> _managerRect;
};

// A widget of one kind, which draws a `Record`.
template <class Record>
class MarkerWidgetOf : public MarkerWidget {
public:
    void UpdateMarker(const MarkerData& data) final {
        MarkerWidget::UpdateMarker(data);
        const auto* record = dynamic_cast<const Record*>(&data);
        if (!record) return ReportForeignData(data);
        HandleData(*record);
    }

protected:
    // Every frame, once the widget is in its place.
    virtual void HandleData(const Record& data) = 0;
};

}  // namespace ironwake
