#pragma once

#include "base/date_time.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Button;
class ITimeProvider;
class IronwakeSettingsModule;
class Label;
class MapModule;

// The corner of the map screen where the player collects what mines and laboratories have piled up, or sees how long
// the next delivery takes. It is empty until there is such a building.
class MapResourcePanel final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("resourceContent", self._resourceContent);
        field("takeBtn", self._takeBtn);
        field("marerialTxt", self._marerialTxt);
        field("technologyTxt", self._technologyTxt);
        field("timeUpdateTxt", self._timeUpdateTxt);
    }

    void OnTakeResClick();
    void SetResourceInfo();

private:
    void OnEnable() override;
    void SetResTimer(TimeSpan remaining);
    Routine UpdateResTimer(TimeSpan remaining);
    void ShowTime(const std::string& time);

    Ref<SceneObject> _resourceContent;
    Ref<Button> _takeBtn;
    Ref<Label> _marerialTxt;
    Ref<Label> _technologyTxt;
    Ref<Label> _timeUpdateTxt;

    Injected<MapModule> _mapModule;
    Injected<ITimeProvider> _sharedTime;
    Injected<IronwakeSettingsModule> _settings;
};

}  // namespace ironwake
