#pragma once

#include <cstdint>
#include <iterator>

#include "serialization/layouts/voyage_states.h"
#include "shared_logic/core/shared_logic_module.h"
#include "shared_logic/maths/weighted_choice.h"

namespace ironwake {

// The luck of the rules. Its seed is part of the player state, so the server draws the same numbers, and every
// call here is one draw that changes the state: only commands may draw, each draw in a statement of its own.
class KZRandomModule final : public SharedLogicModule<KZRandomModuleState> {
public:
    // From 0 up to, but never, 1.
    float Random();
    // The upper bounds are never reached.
    int32_t RandomInt(int32_t max);
    int32_t RandomInt(int32_t min, int32_t max);
    // The span is always added to min, even when max is the smaller.
    float RandomFloat(float min, float max);

    // Null when nothing is chosen.
    auto ChooseByRandom(const auto& collection, auto&& proportionGetter) {
        return ChooseByPredefinedRandom(collection, proportionGetter, Random());
    }

    // An empty list draws, then throws.
    const auto& RandomElement(const auto& list) { return list.at(RandomInt(0, std::ssize(list))); }

    void MakeDefaultState() override;
    // The seed must exist before any other module makes its default state.
    int32_t MakeDefaultStatePriority() const override { return 1000; }
};

}  // namespace ironwake
