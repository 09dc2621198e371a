#pragma once

#include <string>

#include "foundation/core/di/injected.h"
#include "foundation/runtime/singleton_behaviour.h"

namespace ironwake {

class ChallengesController;
class GenerationModule;
class IBattleUi;
class MutationsModule;
class ShipController;
class ShipsStoreModule;

// Leads the player from one generation to the next. It launches their ship, replaces it when they equip another,
// and when it sinks shows the results and the choice of a mutation, after which the same ship fights again. A game
// closed before that choice offers it again at the next start.
class GameManager final : public SingletonBehaviour<GameManager> {
public:
    static Ref<ShipController> PlayerShip();

    // False while a menu covers the battle.
    static bool GameInProgress();

    // False while the player's ship is being launched or replaced.
    bool IsPlayerReady() const { return _isPlayerReady; }

private:
    void Start() override;

    Routine InitPlayerShipTask();
    void RecreatePlayerShip();
    Routine RecreatePlayerShipTask();

    void OnPlayerShipDestroyed();
    void OpenChooseMutationDialog();
    void OnMutationChoosed(const std::string& mutationId);
    Routine ReleaseLastGeneration();

    void OweMutation();
    bool IsMutationOwed() const;
    Routine OfferOwedMutation();

    Injected<IBattleUi> _ui;
    Injected<ShipsStoreModule> _shipsStoreModule;
    Injected<ChallengesController> _challengesController;
    Injected<GenerationModule> _generationModule;
    Injected<MutationsModule> _mutationsModule;
    Subscription _shipDestroyed;
    Subscription _shipEquipped;
    bool _isPlayerReady = false;
};

}  // namespace ironwake
