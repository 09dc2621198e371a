#pragma once

#include <memory>
#include <typeinfo>

#include "engine/scene/component.h"

namespace ironwake {

// A provider is served only by a manager of its own layer.
enum class MarkerLayer { Default };

// What a provider tells its widget. Each kind of marker adds to it.
struct MarkerData {
    virtual ~MarkerData() = default;

    Vec3 WorldPosition{0};
};

// The end of a marker that is in the world: it sits on a ship, a drone or a chest, and says whether its marker is
// to be seen and what it shows.
class MarkerProvider : public Component {
public:
    MarkerLayer Layer = MarkerLayer::Default;
    Event<Ref<MarkerProvider>> OnVisibilityChanged;

    static void Fields(auto& self, auto&& field) { field("markerLayer", self.Layer); }

    bool Visible() const { return _Visible; }
    void SetVisible(bool isVisible);

    // The manager's poll.
    virtual void UpdateProvider() { SetVisible(GetVisibility()); }

    virtual const std::type_info& RequiredMarkerType() const = 0;

    // Always the same record, filled anew. The widget keeps it while it fades, when the provider may be gone.
    virtual std::shared_ptr<const MarkerData> GetMarkerData() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // For most kinds: whether the provider is ahead of the battle's camera, on the screen or beside it.
    virtual bool GetVisibility() const;

private:
    bool _Visible = false;
};

// A provider of one kind, which a `Widget` draws from a `Record`.
template <class Widget, class Record>
class MarkerProviderOf : public MarkerProvider {
public:
    const std::type_info& RequiredMarkerType() const final { return typeid(Widget); }

    std::shared_ptr<const MarkerData> GetMarkerData() final {
        RefreshData(*Data);
        return Data;
    }

protected:
    virtual void RefreshData(Record& data) { data.WorldPosition = Object().Position(); }

    const std::shared_ptr<Record> Data = std::make_shared<Record>();
};

}  // namespace ironwake
