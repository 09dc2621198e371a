#include "screens/map/map_resource_panel.h"

#include <algorithm>

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/core/format/clock_format.h"
#include "foundation/localization/localized_string.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/host/time_provider.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/map_module.h"

namespace ironwake {

REGISTER_COMPONENT(MapResourcePanel);

void MapResourcePanel::OnEnable() {
    WhileEnabled(_takeBtn->OnClick, &MapResourcePanel::OnTakeResClick);
    WhileEnabled(_mapModule->OnTakeAllResources, &MapResourcePanel::SetResourceInfo);
    WhileEnabled(_mapModule->OnSetNewLocation, &MapResourcePanel::SetResourceInfo);
    WhileEnabled(_mapModule->OnBuildInPoint, &MapResourcePanel::SetResourceInfo);
    SetResourceInfo();
}

void MapResourcePanel::OnTakeResClick() {
    SharedLogicCommand::MapModule::TakeAllResources(_sharedTime->Now());
}

void MapResourcePanel::SetResourceInfo() {
    StopAllRoutines();
    _resourceContent->SetActive(_mapModule->IsHasResourcesSource());
    if (!_resourceContent->IsActiveSelf()) return;

    const DateTime now = _sharedTime->Now();
    const int32_t material = _mapModule->MaterialCount(now);
    const int32_t technology = _mapModule->TechnologyCount(now);
    _marerialTxt->SetText(Format("+{0}", material));
    _technologyTxt->SetText(Format("+{0}", technology));

    const bool isReady = material > 0 || technology > 0;
    _takeBtn->Object().SetActive(isReady);
    _timeUpdateTxt->Object().SetActive(!isReady);
    if (isReady) return;

    const TimeSpan remaining = _mapModule->GetResCooldown(now);
    // Only a clock turned back past the last collection waits longer than a period, and would leave the buildings
    // idle until it caught up. Collecting the nothing that is due starts the period afresh, and the panel redraws.
    if (remaining > TimeSpan::FromHours(_settings->ResourcesUpdateHours())) {
        return SharedLogicCommand::MapModule::TakeAllResources(now);
    }
    SetResTimer(remaining);
}

void MapResourcePanel::SetResTimer(TimeSpan remaining) {
    const auto hours = static_cast<int32_t>(remaining.TotalHours());
    if (hours > 0) {
        ShowTime(LocalizedString::GetValue("Time/Hours", hours));
    } else if (hours < 0) {
        Log::Error("Incorrect time ");
    } else {
        StartRoutine(UpdateResTimer(remaining));
    }
}

// Always waits at least once: the last part of a second would otherwise restart it without end.
Routine MapResourcePanel::UpdateResTimer(TimeSpan remaining) {
    int32_t seconds = std::max(static_cast<int32_t>(remaining.TotalSeconds()), 0);
    do {
        ShowTime(GetFormattedTimeMMSS(TimeSpan::FromSeconds(seconds)));
        co_await RealSeconds(1);
    } while (--seconds > 0);
    SetResourceInfo();
}

void MapResourcePanel::ShowTime(const std::string& time) {
    _timeUpdateTxt->SetText(LocalizedString::GetValue("TimeRefresh") + " " + time);
}

}  // namespace ironwake
