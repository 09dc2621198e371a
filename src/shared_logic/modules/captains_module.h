#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "serialization/layouts/ship_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

class MoneyModule;

// The captains hired for hard currency, and the one on board.
class CaptainsModule final : public SharedLogicModule<CaptainsModuleState> {
public:
    static constexpr char kDefaultCaptain[] = "captain_hale";

    // Delivered in this order, so that one captain has left before the next boards.
    ScheduledAction<std::string> OnCaptainHired{ScheduledActionCaller()};
    ScheduledAction<std::string> OnCaptainLeft{ScheduledActionCaller()};
    ScheduledAction<std::string> OnCaptainBoarded{ScheduledActionCaller()};

    const std::vector<CaptainState>& GetHiredCaptains() const { return State.HiredCaptains; }
    bool IsHired(std::string_view captainId) const;
    const std::string& GetBoardedCaptain() const { return State.BoardCaptain; }
    bool IsBoarded(std::string_view captainId) const { return GetBoardedCaptain() == captainId; }
    // -1 for an unknown captain. One who costs 0 is not for hire.
    int32_t GetCost(std::string_view captainId) const;
    bool HaveEnoughMoney(std::string_view captainId) const;

    void MakeDefaultState() override;
    std::vector<std::string_view> QueryNames() const override;

private:
    friend CommandDispatcher;
    bool Hire(const std::string& captainId);
    bool Board(const std::string& captainId);

    Injected<MoneyModule> _moneyModule;
};

}  // namespace ironwake
