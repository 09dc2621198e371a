/*
 * Reads the settings whose key ends in a level or a rank, such as WaveCountCaptureLevel3, with
 * another setting as the default.
 */
#include "shared_logic/modules/ironwake_settings_module.h"

#include <fmt/core.h>

namespace ironwake {

int32_t IronwakeSettingsModule::WaveCountCaptureLevel(int32_t level) const {
    return GetValue(fmt::format("WaveCountCaptureLevel{}", level), WaveCountCaptureLevelDefault(), kRequired);
}

float IronwakeSettingsModule::HPBossWaveCoeffRank(int32_t rank) const {
    // The default is an argument, so it is read even when the rank has a key of its own.
    return GetValue(fmt::format("HPBossWaveCoeffRank{}", rank), HPBossWaveCoeffRankDefault(), kRequired);
}

float IronwakeSettingsModule::DPSBossWaveCoeffRank(int32_t rank) const {
    return GetValue(fmt::format("DPSBossWaveCoeffRank{}", rank), DPSBossWaveCoeffRankDefault(), kRequired);
}

std::vector<std::string_view> IronwakeSettingsModule::QueryNames() const {
    return {"GetValue", "WaveCountCaptureLevel", "HPBossWaveCoeffRank", "DPSBossWaveCoeffRank"};
}

}  // namespace ironwake
