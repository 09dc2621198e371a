/*
 * Checks how a ship is put together and painted, how it rises when spawned and sinks when killed,
 * and how bosses and the player enter and leave battle. BuildShip assembles a view from the
 * tables, the inventory and the equipped camouflage, so tests change those first and build
 * afterwards. A sunk ship's controller is destroyed before its view, which sinks on alone. Tests
 * therefore take their own Ref to the view's object while the ship lives, and read a Ref that has
 * turned false as proof of destruction.
 */
#include "battle/flow/spawn_system.h"
#include "battle/ships/camouflage.h"
#include "battle/ships/ship_factory.h"
#include "battle/ships/ship_view.h"
#include "battle/stage/entity_spawn_animator.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/time.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/ship_module.h"
#include "support/calm_sea_test.h"

namespace ironwake {
namespace {

using ShipLife = CalmSeaTest;
using testing::Contains;
using testing::Not;

// Returns the shared material itself, not a copy, so comparing two results tells whether two parts
// use one material object. The part must have a renderer beneath it, because the result of the
// search is used unchecked.
std::shared_ptr<Material> MaterialOf(Ref<SceneObject> part) {
    return part->GetComponentInChildren<Renderer>()->SharedMaterial;
}

// The accepted levels are joined into a string, so "01" means levels 0 and 1. A plain name shows
// in both of these, a numbered suffix only in its own level, a detail suffix only in level 0, and
// "_LOD" without a number nowhere.
TEST(ShipView, ARenderersNameSaysWhereItShows) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Hull_LOD1", "1"}, {"Hull_LOD", ""}, {"Mast", "01"}, {"Rail_detail", "0"}, {"Rail_d", "0"}};
    for (const auto& [name, expected] : cases) {
        std::string levels;
        for (size_t level = 0; level < 3; ++level) {
            if (ShipView::BelongsToLod(name, level)) levels += std::to_string(level);
        }
        EXPECT_EQ(levels, expected) << name;
    }
}

TEST_F(ShipLife, EveryShipPartAndSkinThatTheTablesNameExists) {
    const Definitions& defs = Get<Definitions>();
    for (const ShipsStoreDef& ship : defs.ShipsStoreDefs) {
        EXPECT_TRUE(ShipConstructor::Construct(ship.Id)) << ship.Id;
        EXPECT_NO_THROW(Caches::CustomCamouflages().Get(Get<CamouflageByShip>().GetCamoId(ship.Id)));
    }
    for (const ShipPartsDef& part : defs.ShipPartsDefs) {
        // Whatever is neither chassis nor deck is loaded as a structure, so a new part type in the
        // table would end up there too.
        const auto load = part.PartType == "chassis" ? ShipConstructor::GetNewChassis
                          : part.PartType == "deck"  ? ShipConstructor::GetNewDeck
                                                     : ShipConstructor::GetNewStructure;
        // Comparing the name also catches a loader that returns some other part in place of the
        // one asked for.
        EXPECT_EQ(load(part.ShipId, part.Rarity)->Name, part.PartId);
    }
    for (const EnemyWaveDef& enemy : defs.EnemyWaveDefs) {
        // Drone and Torpedo rows are skipped, so their models and skins are not covered here.
        if (enemy.RoleType == WaveRoleType::Drone || enemy.RoleType == WaveRoleType::Torpedo) continue;
        EXPECT_TRUE(ShipConstructor::Construct(enemy.ModelId)) << enemy.Id;
        EXPECT_NO_THROW(Caches::CustomCamouflages().Get(enemy.Skin)) << enemy.Id;
    }
}

TEST_F(ShipLife, ThePlayersLookFollowsItsArmourAndLeavesNothingBehind) {
    ShipView& view = *Player().ShipView;
    view.BuildShip();
    EXPECT_EQ(view.Deck->Name, "ship_constellation_deck_0");
    // The second build must end with this same number; a larger one would mean that parts of the
    // first build were still listed.
    const size_t renderers = view.ViewRenderers.size();

    for (InventoryItem& item : Get<InventoryModule>().State.OwnedItems) {
        // Armour gets 2 and everything else 3, so a deck ending in _2 can only have taken its
        // rarity from the armour.
        item.Rarity = item.ItemCategory == ItemCategory::armor ? 2 : 3;
    }
    view.BuildShip();
    EXPECT_EQ(view.Deck->Name, "ship_constellation_deck_2");
    EXPECT_EQ(view.ViewRenderers.size(), renderers);

    const Ref<Renderer> reflection = view.Reflection->GetComponentInChildren<Renderer>();
    EXPECT_EQ(reflection->Object().Layer, LayerNamed("ReflectionBuffer"));
    EXPECT_THAT(view.GetComponent<LodGroup>()->Levels().front().Renderers, Contains(reflection));

    // A second ship of the same model must ignore the player's inventory and keep the deck of
    // rarity 0.
    ShipView& other = *LaunchShip("ship_constellation")->ShipView;
    other.BuildShip();
    EXPECT_EQ(other.Deck->Name, "ship_constellation_deck_0");
}

TEST_F(ShipLife, EachShipWearsItsOwnPaint) {
    const Ref<ShipController> rusty = LaunchShip("enemy_frigate");
    const Ref<ShipController> plain = LaunchShip("enemy_frigate", {10, 0, 0});
    // Only one of two ships of the same model is repainted, so paint leaking through a shared
    // material would show on the plain one.
    rusty->Model.EquippedCamouflage = "camo_rust";
    rusty->ShipView->BuildShip();
    plain->ShipView->BuildShip();

    const auto rust = Caches::CustomCamouflages().Get("camo_rust")->CamoTexture;
    EXPECT_EQ(MaterialOf(rusty->ShipView->Chassis), MaterialOf(rusty->ShipView->Deck));
    EXPECT_EQ(MaterialOf(rusty->ShipView->Chassis)->GetTexture("_CamoTex"), rust);
    // The reflection is compared by texture only, so it is free to have a material of its own.
    EXPECT_EQ(MaterialOf(rusty->ShipView->Reflection)->GetTexture("_CamoTex"), rust);
    EXPECT_EQ(MaterialOf(plain->ShipView->Chassis)->GetTexture("_CamoTex"),
              Caches::DefaultCamouflages().Get("camo_default")->CamoTexture);
}

TEST_F(ShipLife, AnEnemyRisesAndItsWreckSinksEvenWhileTheBattleStandsStill) {
    const Ref<ShipController> ship = LaunchShip("enemy_frigate", Vec3(0), 4);
    const Ref<SceneObject> view = ship->ShipView->Object();
    Ui.HasOtherMenu = true;
    // The menu needs frames to bring the time scale to 0. From here on, rising and sinking must
    // advance without scaled time.
    RunFrames(2);
    ASSERT_EQ(Time::Scale(), 0);

    view->GetComponent<EntitySpawnAnimator>()->SetScale(Vec3(1));
    EXPECT_LT(view->Position().y, -4);
    RunFor(7.1);
    EXPECT_EQ(view->LocalPosition(), Vec3(0));
    EXPECT_EQ(view->LocalScale(), Vec3(1));
    EXPECT_TRUE(ship->Model.IsAscend);

    // The count is kept in the preferences, so the test compares it with its value before the hit
    // rather than with a fixed number.
    const int kills = Prefs().GetInt("RookieStatusKillssofar");
    ship->ApplyHit(HitInfo(1000, DamageDealerType::Ship));
    EXPECT_EQ(Prefs().GetInt("RookieStatusKillssofar"), kills + 1);
    // The ship leaves the active list within the hit itself, well before its object is destroyed.
    EXPECT_THAT(ShipController::ActiveShips(), Not(Contains(ship)));

    RunFor(3);
    EXPECT_FALSE(ship);
    EXPECT_LT(view->Position().y, -9);
    // The ship, whose scale was 4, is gone, yet its view must keep the size it had beneath it. The
    // view itself goes between 3 and 4.2 seconds after the hit.
    EXPECT_EQ(view->Scale(), Vec3(4));
    RunFor(1.2);
    EXPECT_FALSE(view);
}

TEST_F(ShipLife, EvenTheTallestWreckIsUnderTheSeaBeforeItIsGone) {
    const std::pair<std::string_view, float> cases[] = {
        {"enemy_patrol", 1}, {"enemy_cruiser", 1.1f}, {"boss_dreadnought", 4.2f}, {"boss_citadel", 5.2f}};
    for (const auto& [modelId, scale] : cases) {
        const Ref<ShipController> ship = LaunchShip(std::string(modelId), Vec3(0), scale);
        ship->ShipView->BuildShip();
        // Eight seconds outlast the rise, which the test above expects to be over after 7.1, so
        // the wreck starts from its full height.
        RunFor(8);
        const Ref<SceneObject> view = ship->ShipView->Object();
        ship->SetHealth(0);

        // Starting at 0 makes the final check fail if the view vanishes before a single frame has
        // been measured.
        float top = 0;
        // The comma steps one frame first and then asks whether the view still exists. The body
        // thus measures only a living view, and top ends as the highest point in the last frame
        // before it was destroyed.
        while (RunFrames(1), view) {
            top = -1e9f;
            for (const auto& part : view->GetComponentsInChildren<MeshRenderer>()) {
                top = std::max(top, part->WorldBounds().Max.y);
            }
        }
        EXPECT_LT(top, 0) << modelId;
    }
}

TEST_F(ShipLife, AnEnemySunkWhileRisingSinksWhereItWas) {
    const Ref<ShipController> ship = LaunchShip("enemy_patrol", {30, 0, 0});
    const Ref<SceneObject> view = ship->ShipView->Object();
    view->GetComponent<EntitySpawnAnimator>()->SetScale(Vec3(1));
    RunFor(0.5);
    ship->SetHealth(0);
    RunFor(2);
    // The rise ends at local position zero. If it went on after the ship was gone, it would draw
    // the view towards the world's origin, away from x = 30.
    EXPECT_NEAR(view->Position().x, 30, 0.1f);
    EXPECT_LT(view->Position().y, -2.5f);
}

TEST_F(ShipLife, ABossHoldsItsPointFromBeforeItAppearsUntilASecondAfter) {
    const EnemyWaveDef& def =
        *Get<Definitions>().EnemyWaveDefs.FindIf([](const auto& row) { return row.RoleType == WaveRoleType::Boss; });
    const auto state = std::make_shared<EnemyState>(EnemyState{.EnemyDefId = def.Id, .Rank = 2});
    // Asked for before the routine starts, while the point is still free; the routine is expected
    // to choose the same one.
    const Ref<SpawnPoint> point = SpawnSystem::FindFreeSpawnPointDistanceType(def.PointDistanceType);
    Waves().StartRoutine(ShipFactory::SpawnBotShip(
        state, Waves().EnemiesDamageableList, [](auto) {}, 2));

    // The point must be reserved while the boss is still on its way, so that nothing else is
    // placed there.
    RunFor(1.9);
    EXPECT_TRUE(point->Taken);
    EXPECT_FALSE(state->IsSpawned);

    const Ref<ShipController> boss = AwaitEnemy().As<ShipController>();
    EXPECT_EQ(state->PlayerId, boss->UniqueId);
    EXPECT_TRUE(boss->Model.ShipOwner->CommandsBoss());
    EXPECT_EQ(boss->Object().Tag, "Enemy");
    EXPECT_GE(boss->Object().Scale().x, 2 + def.ScaleMin);
    EXPECT_LE(boss->Object().Scale().x, 2 + def.ScaleMax);
    EXPECT_EQ(boss->Model.WeaponControllerList.Count(), 1);

    // A boss sunk during the next second could blur why the point was released.
    MakeUnsinkable(*boss);
    RunFor(1.1);
    EXPECT_FALSE(point->Taken);
}

TEST_F(ShipLife, APlayerWithoutArmourSinksOnlyOnce) {
    Get<ShipModule>().State.ArmorSlots.front().ClearTheSlot();
    Player().SetHealth(0);
    // Dialogs are answered second by second, as they come up, so that the sequence after the
    // sinking can run to its end.
    for (int second = 0; second < 8; ++second) {
        RunFor(1);
        Ui.AnswerAll();
    }
    // However many frames pass at zero health, the generation may be ended only once.
    EXPECT_EQ(Sent<GenerationModule_EndGeneration>(), 1);
    EXPECT_EQ(Player().Health, 1);
}

}  // namespace
}  // namespace ironwake
