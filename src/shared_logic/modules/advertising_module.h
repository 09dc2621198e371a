#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "serialization/layouts/economy_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

enum class AdType;
struct AdRestrictionDef;

// Rations rewarded videos. Each kind allows a burst of shows, and earns one show back with every period that passes.
class AdvertisingModule final : public SharedLogicModule<AdvertisingModuleState> {
public:
    // The ticks to wait for the next show; 0 when one is allowed.
    int64_t GetAdChestTimeRestrictionLeft(DateTime currentTime) const;
    int64_t GetAdGoldTimeRestrictionLeft(DateTime currentTime) const;
    int64_t GetAdRatingTiketsTimeRestrictionLeft(DateTime currentTime) const;

    static constexpr int64_t SecondsToTicks(int64_t seconds) { return seconds * kTicksPerSecond; }

    std::vector<std::string_view> QueryNames() const override;

private:
    friend CommandDispatcher;
    bool ShowAdChest();
    bool ShowAdGold();
    bool ShowAdRatingTikets();

    const AdRestrictionDef& Restriction(AdType type) const;
    int64_t TimeLeft(AdType type, int64_t refillTime, DateTime time) const;
    bool Show(AdType type, int64_t& refillTime);
};

}  // namespace ironwake
