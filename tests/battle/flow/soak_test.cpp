/*
 * Plays four rounds of fighting, upgrading, changing ships and sinking, a little over ten minutes
 * of game time, and looks for anything that piles up or goes astray. Positions, headings and
 * health are checked after each second of fighting. Every round ends with a count of the objects
 * in the world, and the counts are compared at the end.
 */
#include <cmath>

#include "battle/chests/chest.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "presentation/camera/ship_camera.h"
#include "shared_logic/definitions/definitions.h"
#include "support/battle_test.h"

namespace ironwake {
namespace {

class SlowBattleSoak : public BattleTest {
protected:
    // Plays on, and helps with the killing so that the waves move on whatever the balance is.
    void Fight(int seconds) {
        // Counting from 1 and killing on even seconds gives at most 25 assisted kills in a call of
        // 50 seconds.
        for (int second = 1; second <= seconds; ++second) {
            RunFor(1);
            ExpectSoundPoses();
            if (second % 2 == 0 && !Enemies().empty()) Enemies().front()->SetHealth(0);
            if (const Ref<Chest> chest = Scenes::FindFirst<Chest>(); chest && !NeedsVideo(*chest)) {
                chest->SafeRaycastClick();
            }
            Ui.AnswerAll();
        }
    }

    static bool NeedsVideo(const Chest& chest) {
        return Get<Definitions>().ChestsIronwakeDefs.At(chest.ChestId).RequiredAds;
    }

    // A level of everything, which includes a drone of each kind.
    static void BuyUpgrades() {
        // The money comes first, since the upgrades that follow have to be paid for.
        Give({.Soft = 1'000'000'000});
        for (const UpgradeDef& upgrade : Get<Definitions>().UpgradeDefs) {
            SharedLogicCommand::TemporaryUpgradesModule::Upgrade(upgrade.Id, 1);
        }
    }

    // Counted on an empty field, once the wrecks have sunk.
    int SinkAndCountObjects() {
        Player().SetHealth(0);
        RunFor(5);
        // Counted before the dialogs are answered, because the answers let the next generation
        // begin and fill the field again.
        const int objects = static_cast<int>(Global<World>().ObjectCount());
        Ui.AnswerAll();
        return objects;
    }

    // Sums are tested because one bad term is enough to spoil them: a NaN in either health or
    // armour makes the total NaN. A failed assertion leaves only this function, so the fight goes
    // on.
    static void ExpectSoundPoses() {
        for (const Ref<SceneObject>& object : Scenes::ActiveObjects()) {
            ASSERT_TRUE(std::isfinite(Length(object->Position()) + Length(object->Forward()))) << object->Path();
        }
        for (const Ref<ShipController>& ship : ShipController::ActiveShips()) {
            ASSERT_LT(std::abs(ship->Object().Position().y), 3) << ship->Object().Name;
            ASSERT_FALSE(std::isnan(ship->Health + ship->Armor)) << ship->Object().Name;
        }
    }
};

TEST_F(SlowBattleSoak, TenMinutesOfFightingSinkingAndChangingShipsLeaveNothingBehind) {
    const auto& ships = Get<Definitions>().ShipsStoreDefs;
    // One count for each round. The last is held against the second: 1000 objects there allow
    // fewer than 1150 at the end.
    std::vector<int> objects;
    // Starts at 1 so that the ship equipped in mid-round differs from ships[0], to which the round
    // returns. The definitions must hold at least five ships.
    for (size_t round = 1; round <= 4; ++round) {
        Fight(50);
        BuyUpgrades();
        ShipCamera::Instance()->ToGlobalModeBtnOnPress();
        EquipShip(ships[round].Id);
        Fight(50);
        EquipShip(ships[0].Id);
        Fight(50);
        objects.push_back(SinkAndCountObjects());
    }

    EXPECT_GE(Sent<GenerationModule_EndGeneration>(), 4);
    EXPECT_GT(Sent<EnemyWavesModule_CompleteSubWave>(), 60);
    EXPECT_GT(Sent<ChestsModule_Ironwake_GiveRewardFromChest>(), 5);

    // The pools of shots and effects fill during the first rounds.
    EXPECT_LT(objects.back(), objects[1] * 1.15) << testing::PrintToString(objects);
    RecordProperty("objects", testing::PrintToString(objects));
}

}  // namespace
}  // namespace ironwake
