/*
 * Turns a running battle into a range where targets, weapons and torpedoes appear when a test asks
 * for them. SetUp stops the waves, then puts a recording effects service and a camera with fixed
 * answers in place of the battle's own. A test arms the player or a target, lets the game run, and
 * then reads the damage from Loss and the visible outcome from Effects and Eye. The recorder also
 * checks its callers: a beam that is aimed, held or stopped after its end fails the test.
 */
#pragma once

#include "battle/damage/damageable_torpedo.h"
#include "battle/flow/enemy_state.h"
#include "battle/ships/ship_constructor.h"
#include "battle/ships/ship_factory.h"
#include "battle/ships/ship_view.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/battle_effects.h"
#include "battle/weapons/weapon.h"
#include "battle/weapons/weapon_controller.h"
#include "engine/assets/templates.h"
#include "engine/scene/time.h"
#include "shared_logic/definitions/definitions.h"
#include "support/battle_test.h"

namespace ironwake {

// A camera whose mode and aim the test sets.
struct FakeBattleCamera final : Component, IBattleCamera {
    SceneObject& Rig() const override { return Object(); }
    // True only while a saved target exists and lives, so a test steers the aim through
    // SavedDamageable alone. The look position below stays the same whatever is saved.
    bool PointingOnEnemyDamageable() const override { return SavedDamageable && !SavedDamageable->IsDead(); }
    Vec3 GetLookPosition() const override { return {-100, 0, 0}; }
    void ChangeCameraMode() override {}
    void ShakeOnce(float, float) override { ++Shakes; }
    void UpdateModeTotalTime() override {}

    int Shakes = 0;
};

// Shows nothing, but knows which beams and shields are on, and what scenery was hit.
struct RecordedEffects final : IBattleEffects {
    // The handle that a caller gets for a beam or shield. It goes from on to off once; the
    // exchange in Stop reads and clears the flag together, so a second Stop finds false and fails.
    struct Lasting final : Component, IDroneBeam {
        void Aim(Vec3, Vec3) override { EXPECT_TRUE(IsOn) << "A stopped beam is somebody else's"; }
        void Stop() override { EXPECT_TRUE(std::exchange(IsOn, false)) << "Stopped twice"; }
        bool IsOn = true;
    };

    void PlayDamageEffect(const HitInfo&) override {}
    void PlayDestroyEffect(ShipController&) override {}
    void PlayDestroyEffect(SceneObject&) override {}
    void PlayRespawnEffect(SceneObject&, Ref<ViewRail>) override {}
    void PlayWaterHitEffect(Vec3) override {}
    // Only the small splash is recorded, as "Water", in one list with the names of the surfaces
    // hit. The larger splash above leaves no entry.
    void PlayWaterHitSmallEffect(Vec3) override { SceneryHits.push_back("Water"); }
    void PlayOpenChestEffect(Vec3) override {}
    void ChestRespawnEffect(SceneObject&) override {}
    void PlayShootEffect(std::string_view, const SceneObject&) override {}
    void PlaySurfaceHitEffect(std::string_view name, Vec3, Vec3) override { SceneryHits.emplace_back(name); }
    Ref<ITrail> PlayTrailEffect(std::string_view, SceneObject&) override { return nullptr; }
    Ref<IDroneBeam> PlayDroneBeam(std::string_view) override { return Begin(); }
    // A null handle begins a beam, and a held one comes straight back. A laser that passes its
    // handle in on ten calls therefore adds one entry to Begun, not ten.
    Ref<ILastingEffect> PlayLaserEffect(Ref<ILaserSource>, Ref<ILastingEffect> held, float) override {
        if (!held) return Begin();
        EXPECT_TRUE(held.As<Lasting>()->IsOn) << "A stopped beam is somebody else's";
        return held;
    }
    float PlayHealShieldAppear(ShipController&) override { return 0.5f; }
    Ref<ILastingEffect> PlayHealShieldApplied(ShipController&) override { return Begin(); }
    void PlayHealShieldDisappear(ShipController&) override {}

    // Entries stay in Begun after they stop. Its size tells how many effects were ever begun,
    // while Showing counts those still on: three begun and one stopped gives 3 and 2.
    Ref<Lasting> Begin() { return Begun.emplace_back(SceneObject::Create("Effect")->AddComponent<Lasting>()); }
    int Showing() const { return static_cast<int>(std::ranges::count(Begun, true, &Lasting::IsOn)); }

    std::vector<Ref<Lasting>> Begun;
    std::vector<std::string> SceneryHits;
};

// The real battle as a firing range: no waves, and the view from above.
class GunneryTest : public BattleTest {
protected:
    // The base goes first, because the lines after it act on the waves manager, container and
    // scene of a battle that has started.
    void SetUp() override {
        BattleTest::SetUp();
        HoldWaves();
        ContainerHolder::Container().RegisterInstance<IBattleEffects>(Effects);
        IBattleCamera::Current = Eye = SceneObject::Create("Eye")->AddComponent<FakeBattleCamera>();
        Eye->InGlobalMode = true;
    }

    // An enemy that sails as they all do, but has no gun.
    static Ref<ShipController> SpawnTarget(double health = 1e9) {
        const auto state = std::make_shared<EnemyState>(EnemyState{.EnemyDefId = "patrol_0_1"});
        // The old count is the newcomer's index: with three enemies present, the new ship is
        // at(3). If the frame below has not brought it, at() throws instead of returning another
        // ship.
        const size_t before = Enemies().size();
        Waves().StartRoutine(ShipFactory::SpawnBotShip(
            state, Waves().EnemiesDamageableList, [](auto) {}, 0));
        App().RunFrame();
        const Ref<ShipController> ship = Enemies().at(before).As<ShipController>();
        Disarm(*ship);
        ship->SetHealthInfo({.Health = health}, true);
        return ship;
    }

    static void Disarm(ShipController& ship) {
        // Loops over a copy, because RemoveWeapon changes the ship's own list during the walk.
        for (const auto& controller : std::vector(ship.Model.WeaponControllerList.Items())) {
            ShipConstructor::RemoveWeapon(ship, controller->Weapon);
        }
    }

    // The ship's only weapon. It passes for the turret that every player owns, and so is a light hand weapon.
    static WeaponController& Arm(ShipController& ship, std::string_view weaponId, double damage = 100) {
        // Emptying the ship first is what makes index 0 on the last line the weapon just equipped.
        Disarm(ship);
        // A copy, so the new Id below does not reach the shared definitions. The other stats
        // remain those of weaponId.
        WeaponStatsIronwake def = Get<Definitions>().WeaponStatsIronwakes.At(weaponId);
        def.Id = "turret_1";
        ShipConstructor::EquipWeaponOnWeaponSlot(ship, def, *ship.ShipView->PrimarySlotsTf.at(0), damage, 0);
        return *ship.Model.WeaponControllerList[0];
    }

    // An enemy torpedo that strikes for 7, as the waves launch them.
    static Ref<DamageableTorpedo> LaunchTorpedo(Vec3 offset, float speedKoeff) {
        const Ref<DamageableTorpedo> torpedo = Instantiate(LoadTemplate<DamageableTorpedo>("Prefabs/EnemyTorpedo"),
                                                           Flat(Player().Object().Position() + offset), Quat());
        const HitInfo hit(EffectType::Torpedo, 7, DamageDealerType::Ship);
        torpedo->Initialize(Player(), hit, {.SpeedKoeff = speedKoeff});
        // The torpedo is created directly here, so its team and its place in the enemies' list
        // have to be set by hand.
        torpedo->TeamId = kEnemyTeam;
        torpedo->SetHealthInfo({.Health = 10}, true);
        Waves().EnemiesDamageableList.Add(torpedo);
        return torpedo;
    }

    // Measured from the maximum: a target of 1e9 with 999,999,900 left has lost 100.
    static double Loss(const Damagable& entity) { return entity.GetMaxHealth() - entity.Health; }

    static void Upgrade(std::string_view id, int levels = 1) {
        Give({.Soft = 1'000'000'000});
        // A refused upgrade fails the test but returns only from this function, so the caller's
        // next lines still run.
        ASSERT_TRUE(SharedLogicCommand::TemporaryUpgradesModule::Upgrade(id, levels)) << id;
    }

    RecordedEffects Effects;
    Ref<FakeBattleCamera> Eye;
};

}  // namespace ironwake
