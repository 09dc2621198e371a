/*
 * Keeps the list of hired captains and the id of the one on board, and takes hard currency for new
 * ones. Hiring and boarding are separate steps: the first pays and adds to the list, the second
 * accepts only an id that the list already holds. The default state hires the captain it puts on
 * board, so the boarded captain is a hired one from the start.
 */
#include "shared_logic/modules/captains_module.h"

#include "foundation/core/collections/list_search.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/host/currency_reports.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/money_module.h"

namespace ironwake {

void CaptainsModule::MakeDefaultState() {
    State = {.BoardCaptain = kDefaultCaptain};
    State.HiredCaptains.push_back({kDefaultCaptain});
}

bool CaptainsModule::IsHired(std::string_view captainId) const {
    return FindBy(State.HiredCaptains, &CaptainState::Id, captainId) != nullptr;
}

int32_t CaptainsModule::GetCost(std::string_view captainId) const {
    const CaptainsDef* def = _defs->CaptainsDefs.Find(captainId);
    return def ? def->Cost : -1;
}

bool CaptainsModule::HaveEnoughMoney(std::string_view captainId) const {
    const int32_t cost = GetCost(captainId);
    // An id without a def costs -1, so the test for a positive cost turns it away along with a
    // captain who costs 0.
    return cost > 0 && _moneyModule->EnoughMoney(CurrencyType::Hard, cost);
}

bool CaptainsModule::Hire(const std::string& captainId) {
    if (IsHired(captainId) || !HaveEnoughMoney(captainId)) return false;
    const int32_t cost = GetCost(captainId);
    // Paying comes first, so a refused payment leaves no report, no new captain and no event.
    if (!_moneyModule->SpendHard(cost)) return false;

    Reports().CurrencySpent("Hard", captainId, std::to_string(cost), Constants::AnalyticsSource::HireCaptain, "0");
    State.HiredCaptains.push_back({captainId});
    OnCaptainHired.Schedule(captainId);
    return true;
}

bool CaptainsModule::Board(const std::string& captainId) {
    if (!IsHired(captainId)) return false;

    // Scheduled before the assignment, while the state still names the captain who leaves.
    OnCaptainLeft.Schedule(State.BoardCaptain);
    State.BoardCaptain = captainId;
    OnCaptainBoarded.Schedule(captainId);
    return true;
}

std::vector<std::string_view> CaptainsModule::QueryNames() const {
    return {"GetHiredCaptains", "IsHired", "GetBoardedCaptain", "IsBoarded", "GetCost", "HaveEnoughMoney"};
}

}  // namespace ironwake
