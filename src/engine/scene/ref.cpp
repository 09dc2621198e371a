/*
 * Gives each entity a slot and generation, and ends its references by raising the slot's
 * generation before the slot is reused.
 */
#include "engine/scene/ref.h"

#include <string>

namespace ironwake {

namespace {

std::vector<uint32_t> freeSlots;

}  // namespace

Entity::Entity() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(EntityId::Generations.size()));
        EntityId::Generations.push_back(1);
    }
    _id = {freeSlots.back(), EntityId::Generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Entity::~Entity() {
    Expire();
}

void Entity::Expire() {
    // Retired entities expire again in the destructor; without this check their slot would be
    // freed twice.
    if (!IsAlive()) return;
    ++EntityId::Generations[_id.Slot];
    freeSlots.push_back(_id.Slot);
}

void ThrowEmptyRef(std::string_view typeName) {
    throw EmptyRefError("The " + std::string(typeName) + " is missing or has been destroyed");
}

}  // namespace ironwake
