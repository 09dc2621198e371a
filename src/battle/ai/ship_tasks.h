#pragma once

#include "battle/ai/behaviour_tree.h"

namespace ironwake {

class AIShipController;
class ShipController;
struct ShipBlackboard;

// A leaf of a ship's tree. Its first tick throws unless the tree belongs to an `AIShipController`.
class AIShipTask : public BehaviourTreeTask {
protected:
    AIShipController& AIController() const { return *_controller; }
    ShipController& Ship() const;
    ShipBlackboard& Board() const;

private:
    void Init() override;

    Ref<AIShipController> _controller;
};

// Takes the player's ship as the target.
class FindTargetTask final : public AIShipTask {
    TaskStatus Run() override;
};

// Trains the guns on the target.
class AttackTargetTask final : public AIShipTask {
    TaskStatus Run() override;
};

// Chooses a place to fight from: well within range, and to port of the player, where they are looking.
class TargetDestinationTask final : public AIShipTask {
    TaskStatus Run() override;
};

// Sails to the destination, and forgets it on arrival or when there is no way there. Every arrival, an enemy's as
// much as the autopilot's, sends the player's cruise on to its next waypoint.
class MoveToTask final : public AIShipTask {
    TaskStatus Run() override;
};

// Succeeds while there is a destination.
class CheckDestinationTask final : public AIShipTask {
    TaskStatus Run() override;
};

// Chooses any place around the middle of the sea.
class SetRandomDestinationTask final : public AIShipTask {
    TaskStatus Run() override;
};

// A leaf that needs nothing of the helmsman.
class ShipControllerTask : public BehaviourTreeTask {};

// Ships have no signals to show each other, so this always fails.
class UseEmodziTask final : public ShipControllerTask {
    TaskStatus Run() override { return TaskStatus::Failure; }
};

}  // namespace ironwake
