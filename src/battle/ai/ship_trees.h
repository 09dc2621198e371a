#pragma once

#include "battle/ai/behaviour_tree.h"

namespace ironwake {

// An enemy ship: in every turn it aims at the player afresh, and chooses anew where to sail.
class BTBuilder final : public BehaviourTreeBuilder<BTBuilder> {
public:
    std::unique_ptr<BehaviourTree> Build() const override;
};

// The player's ship: it sails to the destination that it was given, if any.
class AutoPilotBTBuilder final : public BehaviourTreeBuilder<AutoPilotBTBuilder> {
public:
    std::unique_ptr<BehaviourTree> Build() const override;
};

// An aircraft: it attacks the target that it was given, and does not steer.
class AircraftBTBuilder final : public BehaviourTreeBuilder<AircraftBTBuilder> {
public:
    std::unique_ptr<BehaviourTree> Build() const override;
};

}  // namespace ironwake
