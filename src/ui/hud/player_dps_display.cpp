/*
 * Adds up the damage dealt by the ship and by its drones and shows both as averages per second.
 * RegisterDamage writes to global sums, so hits count whether or not a display exists. LateUpdate
 * clears the ring's next slot in each frame and refreshes the numbers only once the update delay
 * has passed.
 */
#include "ui/hud/player_dps_display.h"

#include <array>
#include <numeric>

#include "battle/damage/hit_info.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/time.h"
#include "foundation/core/format/big_value_helper.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_string.h"

namespace ironwake {
namespace {

constexpr int kCalculationTime = 10;

// A sum for each second of the game clock, in a ring. The next second's is always kept clear, so nine count.
class DamageRing {
public:
    void Add(double amount) { _sums[TimeIndex()] += amount; }
    void ResetNext() { _sums[(TimeIndex() + 1) % kCalculationTime] = 0; }
    double PerSecond() const { return std::reduce(_sums.begin(), _sums.end()) / kCalculationTime; }

private:
    // At 23.4 seconds the index is 3. ResetNext then clears slot 4, which was last filled during
    // second 14.
    static size_t TimeIndex() { return static_cast<size_t>(Time::Now()) % kCalculationTime; }

    std::array<double, kCalculationTime> _sums{};
};

struct DamageSums {
    DamageRing Ship;
    DamageRing Units;
};

}  // namespace

REGISTER_COMPONENT(PlayerDPSDisplay);

void PlayerDPSDisplay::RegisterDamage(const HitInfo& hitInfo, bool isLocalPlayerTarget) {
    // Hits that the local player takes are left out. Of the rest, whatever was not dealt by a
    // drone counts for the ship.
    if (isLocalPlayerTarget) return;
    DamageSums& sums = Global<DamageSums>();
    (hitInfo.Dealer == DamageDealerType::Drone ? sums.Units : sums.Ship).Add(hitInfo.Ammount);
}

void PlayerDPSDisplay::Wake() {
    WhileAlive(_localization->OnChangeLocale, &PlayerDPSDisplay::SetLabel);
    SetLabel();
    Display();
}

void PlayerDPSDisplay::LateUpdate() {
    DamageSums& sums = Global<DamageSums>();
    // This has to come before the delay check. With a delay of several seconds, slots would
    // otherwise be reached uncleared and add new damage to that of ten seconds ago.
    sums.Ship.ResetNext();
    sums.Units.ResetNext();

    if (Time::Now() < _lastUpdateTime + _updateDelay) return;
    Display();
    _lastUpdateTime = Time::Now();
}

void PlayerDPSDisplay::SetLabel() {
    using LocalizedString::GetValue;
    _infoText->SetText(GetValue("DPS") + "\n" + GetValue("Flagship") + "\n" + GetValue("Drone"));
}

void PlayerDPSDisplay::Display() {
    const double ship = Global<DamageSums>().Ship.PerSecond();
    const double units = Global<DamageSums>().Units.PerSecond();
    // The lines must keep the order of those in SetLabel: total, ship, drones.
    _displayText->SetText("<b>" + BigValueHelper::Format(ship + units, 1) + "</b>\n" + BigValueHelper::Format(ship, 1) +
                          "\n" + BigValueHelper::Format(units, 1));
}

}  // namespace ironwake
