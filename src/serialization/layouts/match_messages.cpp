/*
 * Implements the ship lookup of PlayerData and the ordering and hash that let a Descriptor serve
 * as a map key. Both helpers treat nil as a case of its own.
 */
#include "serialization/layouts/match_messages.h"

#include <stdexcept>

namespace ironwake::GameServerProtocol {
namespace {

// Nil sorts before any text, even the empty one, because false is less than true. The view owns
// nothing, so the key must not outlive text.
std::pair<bool, std::string_view> SortKey(const NilableString& text) {
    return {!text.IsNil(), text};
}

size_t HashOf(const NilableString& text) {
    return text.IsNil() ? 0 : std::hash<std::string>()(text);
}

}  // namespace

const CommonProtocol::ShipData* PlayerData::GetShipDataByShipId(int64_t shipId) const {
    if (shipId < 0) throw std::invalid_argument("Ship id < 0! Cant get ship data!");
    // The first match wins if an id occurs twice. The pointer leads into ShipData, so changing
    // that list can invalidate it.
    for (const CommonProtocol::ShipData& ship : ShipData) {
        if (ship.ShipId == shipId) return &ship;
    }
    return nullptr;
}

bool Descriptor::operator<(const Descriptor& other) const {
    // The owner decides only when the view keys are equal.
    return std::pair(SortKey(AllocatedViewKey), SortKey(OwnerUserId)) <
           std::pair(SortKey(other.AllocatedViewKey), SortKey(other.OwnerUserId));
}

size_t Descriptor::Hash() const {
    // Multiplying one side first makes order count: hashes 2 and 5 give 794 ^ 5 = 799, while 5 and
    // 2 give 1985 ^ 2 = 1987. Overflow wraps, as size_t is unsigned.
    return HashOf(AllocatedViewKey) * 397 ^ HashOf(OwnerUserId);
}

}  // namespace ironwake::GameServerProtocol
