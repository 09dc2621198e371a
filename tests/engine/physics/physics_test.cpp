/*
 * Runs the physics simulation and its queries in a small engine and compares them with results
 * worked out by hand. Tests spawn bodies and colliders, advance time by frames or seconds, and
 * read poses back from the scene objects. Physics steps last 0.02 seconds and frames 1/30, so a
 * frame holds one or two steps. Queries don't depend on steps: they must see changes to the scene
 * at once.
 */
#include "engine/physics/physics.h"

#include "engine/assets/templates.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"
#include "support/vector_matchers.h"

namespace ironwake {
namespace {

// Pushes its body in every physics step.
class Pusher final : public Component {
public:
    explicit Pusher(std::function<void(RigidBody&)> push) : _push(std::move(push)) {}

private:
    // The body is looked up in each step, so the object must have a RigidBody by the time physics
    // runs.
    void PhysicsStep() override { _push(*GetComponent<RigidBody>()); }

    std::function<void(RigidBody&)> _push;
};

class PhysicsTest : public EngineTest {
protected:
    static Ref<Collider> AddBox(Vec3 position, Vec3 size = Vec3(2), int layer = 0) {
        const Ref<SceneObject> object = SceneObject::Create("Box");
        object->SetPosition(position);
        object->Layer = layer;
        // With no body on the object, the box stands still and acts as an obstacle.
        return object->AddComponent<BoxCollider>(size);
    }

    // Weightless, 2 wide and 8 long, with its collider on a child.
    static Ref<RigidBody> AddBoat(Vec3 position) {
        const Ref<RigidBody> body = Spawn<RigidBody>("Boat");
        body->Object().SetPosition(position);
        body->Mass = 600;
        body->UseGravity = false;
        // Keeps spin from fading, so that tests can compare angular speeds closely.
        body->AngularDrag = 0;
        SceneObject::Create("Hull", body->Object())->AddComponent<BoxCollider>(Vec3(2, 1, 8));
        return body;
    }
};

TEST_F(PhysicsTest, ABodyFloatsUprightOnAppliedForces) {
    const Ref<RigidBody> boat = AddBoat({0, 3, 0});
    boat->UseGravity = true;
    boat->CenterOfMass = {0, -0.3f, 0};
    boat->Object().SetRotation(FromEuler(10, 0, 30));
    boat->Object().AddComponent<Pusher>([](RigidBody& body) {
        for (Vec3 corner : {Vec3(1, 0, 3), Vec3(-1, 0, 3), Vec3(1, 0, -3), Vec3(-1, 0, -3)}) {
            const Vec3 probe = body.Object().TransformPoint(corner);
            // Twice the weight is shared by four corners and scaled by depth: a corner at height 0
            // gets half its share, which just carries the boat. Deeper corners are pushed harder,
            // which rights it, and the velocity term damps the bobbing.
            const Vec3 lift = -2.0f * Physics::kGravity - 6.0f * body.GetPointVelocity(probe);
            body.AddForceAtPosition(lift * Clamp01(0.5f - probe.y) * body.Mass / 4.0f, probe);
        }
    });
    RunFor(10);
    EXPECT_NEAR(boat->Object().Position().y, 0, 0.01);
    EXPECT_TRUE(IsNear(boat->Object().Up(), kUp, 0.01f));
}

TEST_F(PhysicsTest, EachForceModeGivesItsSpeed) {
    // The push is 600 on a mass of 600. A force acts for one step of 0.02 seconds, giving 600 /
    // 600 * 0.02 = 0.02; an acceleration skips the mass, an impulse skips the time and a velocity
    // change skips both.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.02f},
                                                 {ForceMode::Acceleration, 12},
                                                 {ForceMode::Impulse, 1},
                                                 {ForceMode::VelocityChange, 600}};
    for (auto [mode, speed] : cases) {
        const Ref<RigidBody> boat = AddBoat(Vec3(0));
        boat->AddForce(kForward * 600.0f, mode);
        RunFrames(3);
        EXPECT_TRUE(IsNear(boat->Velocity, kForward * speed));
        // A force that is not a number is refused at the call, before it can spread through the
        // simulation.
        EXPECT_THROW(boat->AddForce(Vec3(NAN), mode), std::invalid_argument);
        // The next boat starts at the same place and would collide with one left behind.
        boat->Object().DestroyImmediate();
    }
}

TEST_F(PhysicsTest, InertiaFollowsTheScale) {
    const Ref<RigidBody> boat = AddBoat(Vec3(0));
    for (auto [scale, spin] : {std::pair(1.0f, 1.0f), std::pair(2.0f, 0.25f)}) {
        boat->Object().SetLocalScale(Vec3(scale));
        boat->AngularVelocity = Vec3(0);
        // About the up axis the inertia is 600 / 12 * (2² + 8²) = 3400, so this impulse gives a
        // spin of 1. Doubling the size makes the inertia four times as large with the mass
        // unchanged.
        boat->AddTorque(kUp * 3400.0f, ForceMode::Impulse);
        RunFrames(1);
        EXPECT_TRUE(IsNear(boat->AngularVelocity, kUp * spin));
    }
    EXPECT_GT(boat->Object().Forward().x, 0) << "a torque about up turns to starboard";
}

TEST_F(PhysicsTest, FrozenAxesHoldThroughACollisionAndLetGoAgain) {
    // Overlaps only the upper right of the hull's path, so the blow pushes down and twists the
    // boat about several axes.
    AddBox({1.5f, 1.2f, 10});
    const Ref<RigidBody> boat = AddBoat(Vec3(0));
    boat->UseGravity = true;
    boat->FreezePosition = {.Y = true};
    boat->FreezeRotation = {.X = true, .Z = true};
    // The upward part must come to nothing, as that axis is frozen.
    boat->Velocity = {0, 5, 5};
    RunFor(2);
    EXPECT_LT(boat->Velocity.z, 4.5f);
    EXPECT_NEAR(boat->Object().Position().y, 0, 1e-3);
    EXPECT_TRUE(IsNear(boat->Object().Up(), kUp));

    boat->FreezePosition = {};
    RunFor(1);
    // Free again, it falls about 4.9 units in a second.
    EXPECT_LT(boat->Object().Position().y, -3);
}

TEST_F(PhysicsTest, SolidCollidersStopABodyAndQueryOnlyOnesDoNot) {
    AddBox({0, 0, 10})->QueryOnly = true;
    const Ref<Collider> wall = AddBox({100, 0, 0}, {40, 10, 2});
    const Ref<RigidBody> boat = AddBoat(Vec3(0));
    // Setting the speed in each step keeps the boat pressing against the wall instead of coming to
    // rest.
    boat->Object().AddComponent<Pusher>([](RigidBody& body) { body.Velocity = kForward * 5.0f; });
    RunFrames(1);
    // Moved only after a frame has run, so the simulation must follow a collider it already knows.
    wall->Object().SetPosition({0, 0, 25});
    RunFor(6);
    // The wall's near face is at 24 and the hull reaches 4 ahead of its centre. Unhindered, the
    // boat would have come to about 30.
    EXPECT_NEAR(boat->Object().Position().z, 20, 0.3);

    wall->Object().Destroy();
    RunFor(1);
    EXPECT_GT(boat->Object().Position().z, 24);
}

TEST_F(PhysicsTest, ABodyMovesEvenlyFromFrameToFrameAndIsTeleportedByItsObject) {
    const Ref<RigidBody> boat = AddBoat(Vec3(0));
    boat->Velocity = kForward * 30.0f;
    // Lets the motion get going before single frames are compared.
    RunFrames(2);
    for (int frame = 0; frame < 6; ++frame) {
        const Vec3 before = boat->Object().Position();
        RunFrames(1);
        // A frame at speed 30 covers exactly 1 unit, although it doesn't hold a whole number of
        // steps. The shown position must therefore be smoothed between steps.
        EXPECT_TRUE(IsNear(boat->Object().Position(), before + kForward));
    }

    // A teleport must show even while time stands still. With time running the boat also sails on,
    // hence the tolerance.
    for (float timeScale : {0.0f, 1.0f}) {
        Time::SetScale(timeScale);
        const Vec3 harbour(50 + timeScale, 0, 0);
        boat->Object().SetPosition(harbour);
        RunFrames(1);
        EXPECT_TRUE(IsNear(boat->Object().Position(), harbour, 1.3f * timeScale));
    }
}

TEST_F(PhysicsTest, APileUpRepeatsExactly) {
    const auto play = [this] {
        Restart();
        std::vector<Ref<RigidBody>> boats;
        for (int i = 0; i < 12; ++i) {
            boats.push_back(AddBoat(FromEuler(0, 30.0f * static_cast<float>(i), 0) * kForward * 30.0f));
            // Every boat heads for the centre at a quarter of its distance per second, so they
            // meet after about 4 of the 8 seconds. The random part breaks the symmetry.
            boats.back()->Velocity = Random::InsideUnitSphere() * 0.1f - boats.back()->Object().Position() / 4.0f;
        }
        RunFor(8);
        std::vector<Vec3> positions;
        for (const Ref<RigidBody>& boat : boats) positions.push_back(boat->Object().Position());
        // Only a collision can set a boat spinning, so this proves that they met.
        EXPECT_NE(boats[0]->AngularVelocity, Vec3(0));
        return positions;
    };
    // Compared without tolerance: a repeat must match to the last bit.
    EXPECT_EQ(play(), play());
}

TEST_F(PhysicsTest, CastsIgnoreTheShapeTheyStartInAndOtherLayers) {
    const Ref<Collider> far = AddBox({0, 0, 20});
    const Ref<Collider> near = AddBox({0, 0, 10}, Vec3(2), 15);
    AddBox(Vec3(0));
    // The direction is not of unit length on purpose; distances must still be in world units.
    const Ray ray{Vec3(0), kForward * 3.0f};

    EXPECT_EQ(Physics::Raycast(ray, kInfinity)->Collider, near);
    EXPECT_EQ(Physics::Raycast(ray, 100, LayerMask::Of(0))->Collider, far);
    // The near box begins at 9, just out of reach.
    EXPECT_FALSE(Physics::Raycast(ray, 8.9f));
    EXPECT_FALSE(Physics::Raycast({Vec3(0), Vec3(0)}, 100));

    const auto hits = Physics::SphereCastAll({{1.4f, 0, 0}, kForward}, 0.5f, 100);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].Collider, near);
    // The sphere passes 0.4 beside the box and touches its edge sqrt(0.5² - 0.4²) = 0.3 before the
    // face at 19. The box at the origin is left out because the sphere already touches it at the
    // start.
    EXPECT_NEAR(hits[1].Distance, 18.7, 0.01);
}

TEST_F(PhysicsTest, QueriesSeeACopiedMovedScaledOrDisabledColliderAtOnce) {
    Assets.Write("Drone.json", R"({"RigidBody": {"isKinematic": true},
        "children": {"Shield": {"SphereCollider": {"radius": 1, "queryOnly": true}}}})");
    const Ref<SceneObject> drone = Instantiate(RequireTemplate("Drone"));
    const Ref<SceneObject> shield = drone->Find("Shield");
    drone->SetPosition({0, 0, 10});
    drone->SetLocalScale(Vec3(3));

    const RaycastHit hit = Physics::Raycast({Vec3(0), kForward}, 100).value();
    // The scale of the parent makes the radius 3, so the surface is at 10 - 3 = 7, before any
    // frame has run.
    EXPECT_TRUE(IsNear(hit.Point, {0, 0, 7}));
    // A hit names the object that has the body, while its collider is the one on the child.
    EXPECT_EQ(hit.Object, drone);
    EXPECT_EQ(&hit.Collider->Object(), shield.Get());

    RunFor(1);
    // The sphere reaches to 7.1, just past the surface at 7.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 6}, 1.1f).size(), 1);
    shield->SetActive(false);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 6}, 1.1f).empty());
}

TEST_F(PhysicsTest, AModelsCollisionMeshIsHitFromEverySide) {
    const Ref<SceneObject> ship = Instantiate(RequireTemplate("Models/Ships/ship_constellation/ship_constellation"));
    const Ref<MeshCollider> hull = ship->GetComponentInChildren<MeshCollider>();
    for (int i = 0; i < 500; ++i) {
        const Vec3 away = Random::OnUnitSphere();
        // Starts well outside and aims at the middle of the bounds, so each ray must meet the
        // hull.
        const auto hit = Physics::Raycast({hull->WorldBounds().Center() + away * 50.0f, -away}, 100);
        ASSERT_TRUE(hit) << i;
        // A little further along the ray must be inside and a little before it outside, which
        // shows that the hit lies on the surface and on the near side.
        ASSERT_TRUE(hull->Contains(hit->Point - away * 0.1f)) << i;
        ASSERT_FALSE(hull->Contains(hit->Point + away * 0.1f)) << i;
    }
}

TEST_F(PhysicsTest, AColliderWithoutAShapeIsReportedOnceAndLeftOut) {
    Spawn<MeshCollider>();
    EXPECT_FALSE(Physics::Raycast({-kForward, kForward}, 10));
    // Exactly one error is expected.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("mesh or points")));
}

}  // namespace
}  // namespace ironwake
