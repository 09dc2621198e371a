/*
 * Runs tests in the battle scene with the dialogs replaced by a fake that stores their callbacks.
 * SetUp puts the fake into the container, subscribes to processed commands and runs the game until
 * the player is ready. From then on the game opens dialogs by filling slots in Ui, the test
 * answers them, and each processed command is counted by its id for Sent to look up.
 */
#pragma once

#include <map>

#include "battle/flow/enemy_waves_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/ships/ship_controller.h"
#include "battle/stage/battle_ui.h"
#include "serialization/serializer.h"
#include "shared_logic/client/command_processor.h"
#include "support/game_test.h"

namespace ironwake {

// Stands in for the dialogs: each stays open until the test answers it.
struct FakeBattleUi final : IBattleUi {
    // A stored callback is what marks a dialog as open, so emptying the slot closes it.
    // HasOtherMenu is set by the test alone.
    bool IsMenuOpen() const override { return HasOtherMenu || CloseResults || ChooseMutation || ReceiveCapture; }
    void ShowLoadingScreen() override { IsLoadingScreenShown = true; }
    void HideLoadingScreen(float) override { IsLoadingScreenShown = false; }
    void ShowResults(std::function<void()> closeAction) override { CloseResults = std::move(closeAction); }
    void ShowMutationChoice(std::function<void(const std::string&)> onChoice) override {
        ChooseMutation = std::move(onChoice);
    }
    void ShowCapturedPoint(const std::string&, const std::string&, int, std::function<void()> onReceived) override {
        ReceiveCapture = std::move(onReceived);
    }
    void ShowMaxLevelReached() override { ++MaxLevelNotices; }
    void RegisterDamage(const HitInfo&, bool isLocalPlayerTarget) override { HitsOnPlayer += isLocalPlayerTarget; }
    void EnableStatusMarker(SceneObject&) override {}

    // Answers whatever is open, and what that opens.
    void AnswerAll() {
        // The exchange empties the slot before the callback runs, so a dialog reopened by its own
        // answer is kept. The order matters too: a mutation choice opened by closing the results
        // is answered in this same call.
        if (ReceiveCapture) std::exchange(ReceiveCapture, {})();
        if (CloseResults) std::exchange(CloseResults, {})();
        if (ChooseMutation) std::exchange(ChooseMutation, {})("weapon_damage");
    }

    std::function<void()> CloseResults;
    std::function<void(const std::string&)> ChooseMutation;
    std::function<void()> ReceiveCapture;
    bool HasOtherMenu = false;
    bool IsLoadingScreenShown = false;
    int MaxLevelNotices = 0;
    int HitsOnPlayer = 0;
};

// A test in the real battle scene, with the player's ship afloat and the first wave about to come.
class BattleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ContainerHolder::Container().RegisterInstance<IBattleUi>(Ui);
        Get<CommandProcessor>().OnCommandProcessed.Add([this] { CountLastCommand(); });
        // A fatal failure in SetUp makes GoogleTest skip the test body.
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->IsPlayerReady(); }, 1));
    }

    static ShipController& Player() { return *ShipController::LocalPlayerShip; }
    static EnemyWavesManager& Waves() { return *EnemyWavesManager::Instance(); }
    static std::vector<Ref<Damagable>> Enemies() { return Waves().EnemiesDamageableList.Items(); }

    // How often the command with this argument record has been sent.
    template <class Record>
    int Sent() {
        return _sent[CommandCode::kOf<Record>];
    }

    Ref<Damagable> AwaitEnemy() {
        // If no enemy comes within the limit, at(0) below throws instead of returning an empty
        // reference.
        RunUntil([] { return !Enemies().empty(); }, 10);
        return Enemies().at(0);
    }

    static void MakeUnsinkable(Damagable& entity) { entity.SetHealthInfo({.Health = 1e12}, true); }

    void EquipShip(const std::string& shipId) {
        // The money must be there before the purchase.
        Give({.Hard = 10000});
        SharedLogicCommand::ShipsStoreModule::Purchase(shipId);
        ASSERT_TRUE(SharedLogicCommand::ShipsStoreModule::Equip(shipId));
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->IsPlayerReady(); }, 1));
    }

    FakeBattleUi Ui;

private:
    void CountLastCommand() {
        // Relies on the newest command being last in the buffer when the event fires.
        const Command& command = Get<CommandProcessor>().RAMBuffer.commandsList.back();
        ++_sent[Serializer::Deserialize<CommandContainer>(command.SerializedCommandData).CommandId];
    }

    std::map<int32_t, int> _sent;
};

}  // namespace ironwake
