/*
 * Lends pooled widgets to providers as they become visible. Providers enter a global list, which
 * the routine of an enabled manager polls in groups; a change of visibility raises the provider's
 * event, which leads to the first manager of its layer and there to an idle or a new widget. The
 * way back is the widget's own: it listens to its provider, fades and deactivates itself, and so
 * becomes idle.
 */
#include "ui/markers/marker_manager.h"

#include <algorithm>

#include "base/globals.h"
#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "ui/markers/marker_widget.h"

namespace ironwake {

// Not private to this file, since the frame of a routine refers to it.
struct ListedProvider {
    Ref<MarkerProvider> Provider;
    Subscription Visibility;
};

namespace {

constexpr size_t kPollsPerFrame = 50;

// Both in order of arrival. They outlive scenes.
struct MarkerRegistry {
    std::vector<Ref<MarkerManager>> Managers;
    std::vector<ListedProvider> Providers;
};

// A destroyed manager's entry stays until another manager is enabled, so empty ones are skipped. A
// provider that finds no manager gets another chance when it next becomes visible, or from
// ResetWidgets.
Ref<MarkerManager> FirstManagerOf(MarkerLayer layer) {
    for (const Ref<MarkerManager>& manager : Global<MarkerRegistry>().Managers) {
        if (manager && manager->Layer == layer) return manager;
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(MarkerManager);

void MarkerManager::RegisterProvider(MarkerProvider& provider) {
    std::vector<ListedProvider>& providers = Global<MarkerRegistry>().Providers;
    if (std::ranges::count(providers, Ref(provider), &ListedProvider::Provider) > 0) return;

    providers.push_back({provider, provider.OnVisibilityChanged.Subscribe(OnProviderVisibilityChanged)});
    // The event reports changes only, so a provider that is already visible must be served here.
    OnProviderVisibilityChanged(provider);
}

void MarkerManager::UnregisterProvider(MarkerProvider& provider) {
    MarkerRegistry* registry = ExistingGlobal<MarkerRegistry>();
    if (!registry) return;
    std::erase_if(registry->Providers,
                  [&](const ListedProvider& entry) { return entry.Provider.Id() == provider.Id(); });
}

void MarkerManager::OnProviderVisibilityChanged(Ref<MarkerProvider> provider) {
    if (!provider || !provider->Visible()) return;

    const Ref<MarkerManager> manager = FirstManagerOf(provider->Layer);
    if (!manager) return;
    if (const Ref<MarkerWidget> widget = manager->GetMarker(provider->RequiredMarkerType())) {
        widget->AssignProvider(*provider);
    }
}

Ref<MarkerWidget> MarkerManager::GetMarker(const std::type_info& type) {
    for (const Ref<MarkerWidget>& candidate : _MarkerWidgets) {
        const MarkerWidget& widget = *candidate;
        // A widget that is still fading is active, and so is not taken. Comparing exact types
        // keeps out derived classes.
        if (!widget.Object().IsActiveSelf() && typeid(widget) == type) return candidate;
    }
    return AddMarker(type);
}

Ref<MarkerWidget> MarkerManager::AddMarker(const std::type_info& type) {
    const Ref<MarkerWidget> original = MarkerResourcesCache::GetMarker(type);
    if (!original) return nullptr;

    // MarkerWidget::Wake takes its parent's rectangle as the screen area, so the copy is made
    // under this object from the start.
    const Ref<MarkerWidget> widget = Instantiate(original, Object());
    widget->Object().SetLocalScale(Vec3(1));
    return _MarkerWidgets.emplace_back(widget);
}

void MarkerManager::ResetWidgets() {
    // The list is emptied first, so that GetMarker cannot hand out a widget that is being
    // destroyed.
    for (const Ref<MarkerWidget>& widget : std::exchange(_MarkerWidgets, {})) widget->Object().DestroyImmediate();
    for (const ListedProvider& entry : Global<MarkerRegistry>().Providers) OnProviderVisibilityChanged(entry.Provider);
}

void MarkerManager::OnEnable() {
    std::vector<Ref<MarkerManager>>& managers = Global<MarkerRegistry>().Managers;
    std::erase_if(managers, [](const Ref<MarkerManager>& manager) { return !manager; });
    managers.emplace_back(this);
    StartRoutine(UpdateMarkerProviders());
}

// Providers come and go during a pass. One that is passed over for that has its turn in the next.
Routine MarkerManager::UpdateMarkerProviders() {
    const std::vector<ListedProvider>& providers = Global<MarkerRegistry>().Providers;
    while (true) {
        for (size_t i = 0; i < providers.size(); ++i) {
            if (MarkerProvider* provider = providers[i].Provider.Get()) {
                provider->Guarded([provider] { provider->UpdateProvider(); });
            }
            // The wait follows indices 0, 50, 100 and so on: with 120 providers the frames poll 1,
            // 50, 50 and 19. The list may change meanwhile, hence the index and the fresh size
            // check. The wait after the loop lets an empty list yield too.
            if (i % kPollsPerFrame == 0) co_await NextFrame();
        }
        co_await NextFrame();
    }
}

// The engine keeps a template once it has read it.
Ref<MarkerWidget> MarkerResourcesCache::GetMarker(const std::type_info& type) {
    const std::string path = std::string(MarkerWidgetPath) + TypeName(type);
    const Ref<MarkerWidget> original = LoadTemplate<MarkerWidget>(path);
    if (!original) Log::Warning("Cant load marker: {}", path);
    return original;
}

}  // namespace ironwake
