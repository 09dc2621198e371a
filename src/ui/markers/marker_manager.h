#pragma once

#include <string_view>
#include <vector>

#include "ui/markers/marker_provider.h"

namespace ironwake {

class MarkerWidget;

// Puts markers over the battle. It asks the providers, a few dozen a frame, whether they are to be seen, and lends
// each one that is a widget of its kind. Its rectangle must cover the screen, with the pivot in the middle.
class MarkerManager final : public Component {
public:
    MarkerLayer Layer = MarkerLayer::Default;

    static void Fields(auto& self, auto&& field) { field("markerLayer", self.Layer); }
    static void Actions(auto&& action) { action("ResetWidgets", &MarkerManager::ResetWidgets); }

    // Registering twice, or leaving twice, does no harm.
    static void RegisterProvider(MarkerProvider& provider);
    static void UnregisterProvider(MarkerProvider& provider);

    // A free widget of exactly this class, or a new one. Empty when the class has no template.
    Ref<MarkerWidget> GetMarker(const std::type_info& type);

    // Every visible provider gets a new widget.
    void ResetWidgets();

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    static void OnProviderVisibilityChanged(Ref<MarkerProvider> provider);

    Ref<MarkerWidget> AddMarker(const std::type_info& type);
    Routine UpdateMarkerProviders();

    std::vector<Ref<MarkerWidget>> _MarkerWidgets;
};

namespace MarkerResourcesCache {

inline constexpr std::string_view MarkerWidgetPath = "Prefabs/Markers/";

// The template of a class of widget. When there is none it warns, and is empty.
Ref<MarkerWidget> GetMarker(const std::type_info& type);

}  // namespace MarkerResourcesCache
}  // namespace ironwake
